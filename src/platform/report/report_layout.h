#pragma once

#include "platform/drawing/document.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

// A report's layout is a file resources/layouts/<name>.json that serves all three languages:
//
//     {
//       "title": 711,
//       "orientation": "landscape",
//       "header": [{"left": [1062, " : {Start_Date} ~ {End_Date}"], "right": "{Company_Name}"}],
//       "columns": [
//         {"heading": 837, "field": "date", "width": 2},
//         {"heading": 840, "under": 838, "field": "km", "format": "#,##0.0"},
//         {"heading": 861, "under": 838, "field": "minutes", "format": "h:mm"}
//       ],
//       "summaries": [{"label": 867, "sum": ["km", "minutes"]}]
//     }
//
// Only "title", "columns" and each column's "field" are required.
//
// wording      Every title, header text, heading and label: a text number, a literal, or a list of them to be joined.
//              {Name} stands for the report's value of that name.
// orientation  "portrait" (the default) or "landscape".
// header       Lines below the title. They repeat on each page, like the title and the column headings.
// two_line_headings  With true, a column heading that is wider than its column breaks at a blank.
// width        A share of the page's width, 1 by default.
// under        A heading that spans the neighbouring columns which name it.
// align        "left", "centre" or "right". The default is right with a format, else centre.
// format       "0", "0.0", "#,##0.00" and the like, or "h:mm" for minutes. What is no number is shown as it is.
// summaries    Closing rows with the sums of the unrounded numbers. The label takes the columns before the first
// figure.
namespace fenro {

/// The format of a column of minutes.
inline constexpr const char* minutes_format = "h:mm";

struct ReportHeaderLine {
    QString left;
    QString right;
};

struct ReportColumn {
    QString heading;
    QString under;
    QString field;
    QString format;
    double width = 1;
    Anchor anchor = anchor::centre;
};

struct SummaryLayout {
    QString label;
    QStringList summed;
};

/// A layout with its wordings in the current language.
struct ReportLayout {
    QString title;
    Orientation orientation = Orientation::Portrait;
    std::vector<ReportHeaderLine> header;
    std::vector<ReportColumn> columns;
    bool two_line_headings = false;
    std::vector<SummaryLayout> summaries;
};

/// Reads resources/layouts/<name>.json. Throws a Failure when it is missing or malformed.
ReportLayout load_report_layout(const QString& name);
ReportLayout parse_report_layout(const QByteArray& json);

} // namespace fenro
