/*
 * Turns the JSON description of a report into a ReportLayout. `load_report_layout` reads it from
 * the program's resources and hands it to `parse_report_layout`, which builds the parts with the
 * small readers above it. Absent keys get defaults, while broken JSON, an absent list of columns
 * or an unknown choice word throws a Failure.
 */
#include "platform/report/report_layout.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fenro {
namespace {

// A number stands for the text with that id, a string for itself, and a list for its pieces joined
// without a separator, so blanks must be in the pieces. Anything else, also an absent key, gives
// an empty text.
QString wording(const QJsonValue& value)
{
    if (value.isDouble())
        return TextId{value.toInt()};
    QString joined = value.toString();
    for (const QJsonValue& piece : value.toArray())
        joined += wording(piece);
    return joined;
}

// An absent key gives an empty list; the order of the items is kept.
template <class Item>
std::vector<Item> list_of(const QJsonValue& list, Item (*read)(const QJsonValue&))
{
    std::vector<Item> items;
    for (const QJsonValue& value : list.toArray())
        items.push_back(read(value));
    return items;
}

template <class Choice>
Choice choice(const QString& word, const QMap<QString, Choice>& choices)
{
    if (!choices.contains(word))
        throw Failure("Report layout: unknown word " + word);
    return choices[word];
}

ReportHeaderLine read_header_line(const QJsonValue& line)
{
    return {wording(line["left"]), wording(line["right"])};
}

// A column without `align` is set right when it has a format and centred when it has none. The
// default width of 1 gives equal shares.
ReportColumn read_column(const QJsonValue& column)
{
    const QString format = column["format"].toString();
    return {.heading = wording(column["heading"]),
            .under = wording(column["under"]),
            .field = column["field"].toString(),
            .format = format,
            .width = column["width"].toDouble(1),
            .anchor = choice<Anchor>(
                column["align"].toString(format.isEmpty() ? "centre" : "right"),
                {{"left", anchor::middle_left}, {"centre", anchor::centre}, {"right", anchor::middle_right}})};
}

// `sum` may be a single string or a list of them: the conversion makes a list of one.
SummaryLayout read_summary(const QJsonValue& summary)
{
    return {wording(summary["label"]), summary["sum"].toVariant().toStringList()};
}

} // namespace

ReportLayout load_report_layout(const QString& name)
{
    return parse_report_layout(read_file(":/layouts/" + name + ".json"));
}

ReportLayout parse_report_layout(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument layout = QJsonDocument::fromJson(json, &error);
    if (layout.isNull())
        throw Failure(QString("Report layout: %1 at byte %2").arg(error.errorString()).arg(error.offset));
    // Also catches a document whose outermost value is a list, since looking up a key in it finds
    // nothing.
    if (layout["columns"].toArray().isEmpty())
        throw Failure("Report layout: no columns");
    return {.title = wording(layout["title"]),
            .orientation =
                choice<Orientation>(layout["orientation"].toString("portrait"),
                                    {{"portrait", Orientation::Portrait}, {"landscape", Orientation::Landscape}}),
            .header = list_of(layout["header"], read_header_line),
            .columns = list_of(layout["columns"], read_column),
            .two_line_headings = layout["two_line_headings"].toBool(),
            .summaries = list_of(layout["summaries"], read_summary)};
}

} // namespace fenro
