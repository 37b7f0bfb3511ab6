#include "platform/widgets/layout.h"

#include "platform/widgets/theme.h"

#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>

namespace fenro {
namespace {

void add(QBoxLayout& box, const Placed& member)
{
    if (const auto* widget = std::get_if<QWidget*>(&member.content))
        box.addWidget(*widget, member.factor);
    else if (const auto* layout = std::get_if<QLayout*>(&member.content))
        box.addLayout(*layout, member.factor);
    else
        box.addStretch(member.factor);
}

template <class Box>
Box* box_of(const std::vector<Placed>& members)
{
    auto* box = new Box;
    for (const Placed& member : members)
        add(*box, member);
    return box;
}

void collect_tab_stops(QWidget* widget, QWidgetList& stops);

void collect_tab_stops(const QLayout& layout, QWidgetList& stops)
{
    for (int place = 0; place < layout.count(); ++place) {
        QLayoutItem* item = layout.itemAt(place);
        if (item->widget())
            collect_tab_stops(item->widget(), stops);
        else if (item->layout())
            collect_tab_stops(*item->layout(), stops);
    }
}

void collect_tab_stops(QWidget* widget, QWidgetList& stops)
{
    if (widget->focusPolicy() != Qt::NoFocus)
        stops.append(widget);

    if (widget->layout()) {
        collect_tab_stops(*widget->layout(), stops);
    } else if (const auto* splitter = qobject_cast<QSplitter*>(widget)) {
        for (int place = 0; place < splitter->count(); ++place)
            collect_tab_stops(splitter->widget(place), stops);
    } else if (const auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int place = 0; place < tabs->count(); ++place)
            collect_tab_stops(tabs->widget(place), stops);
    } else if (const auto* area = qobject_cast<QScrollArea*>(widget); area && area->widget()) {
        collect_tab_stops(area->widget(), stops);
    }
}

void add(QGridLayout& grid, const FormField& field, int line, int place)
{
    auto* caption = label({}, field.caption);
    grid.addWidget(caption, line, place);
    grid.setColumnStretch(place + 1, 1);

    QWidgetList stops;
    if (const auto* widget = std::get_if<QWidget*>(&field.entry.content)) {
        grid.addWidget(*widget, line, place + 1);
        collect_tab_stops(*widget, stops);
    } else if (const auto* layout = std::get_if<QLayout*>(&field.entry.content)) {
        grid.addLayout(*layout, line, place + 1);
        collect_tab_stops(**layout, stops);
    }
    if (!stops.isEmpty()) {
        caption->setText(QString(field.caption).replace('&', "&&")); // with a buddy, "&" would mark a shortcut
        caption->setBuddy(stops.first());
    }
}

} // namespace

Placed::Placed(const QString& text) : Placed(label({}, text)) {}

QHBoxLayout* row(const std::vector<Placed>& members)
{
    return box_of<QHBoxLayout>(members);
}

QVBoxLayout* column(const std::vector<Placed>& members)
{
    return box_of<QVBoxLayout>(members);
}

QGridLayout* form(const std::vector<FormField>& fields, int columns)
{
    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignTop);
    for (int number = 0; const FormField& field : fields) {
        add(*grid, field, number / columns, number % columns * 2);
        ++number;
    }
    return grid;
}

QGroupBox* group(const QString& title, QLayout* content)
{
    auto* box = new QGroupBox(QString(title).replace('&', "&&"));
    box->setLayout(content);
    return box;
}

QWidget* panel(const QString& name, QLayout* content)
{
    auto* widget = new QWidget;
    widget->setObjectName(name);
    widget->setLayout(content);
    content->setContentsMargins({});
    return widget;
}

QLabel* label(const QString& name, const QString& text)
{
    auto* widget = new QLabel;
    widget->setObjectName(name);
    widget->setTextFormat(Qt::PlainText);
    widget->setText(text);
    return widget;
}

QLabel* heading(const QString& name, const QString& text)
{
    QLabel* widget = label(name, text);
    QFont font = widget->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 3);
    widget->setFont(font);
    QPalette palette;
    palette.setColor(QPalette::WindowText, Theme::accent);
    widget->setPalette(palette);
    return widget;
}

void order_tabs(QWidget* window)
{
    QWidgetList stops;
    collect_tab_stops(window, stops);
    for (int place = 1; place < stops.size(); ++place)
        QWidget::setTabOrder(stops[place - 1], stops[place]);
}

} // namespace fenro
