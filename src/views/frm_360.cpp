/*
 * Shows the stops of the chosen date and opens the graph of the one whose link is clicked. A
 * change of date refills the list, with the stop's stored text as the key of each row. A click
 * turns that key, the car and the driver into the program's selected report, from which the graph
 * window is opened.
 */
#include "views/frm_360.h"

#include "graph/graph_search.h"
#include "platform/drawing/style.h"
#include "platform/widgets/date_boxes.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/text_grid.h"
#include "texts/standard.h"
#include "views/frm_report_sec_operation.h"
#include "views/selected_day.h"

namespace fenro {
namespace {

enum Column { Sequence, CarCode, DriverCode, StopTime, Link };

/// YYMMDDhhmmss as YY-MM-DD hh:mm:ss.
QString stop_text(QString stop)
{
    // The separators go in from the back, so that each position still counts in the bare digits:
    // 240315083059 becomes 24-03-15 08:30:59.
    return stop.insert(10, ':').insert(8, ':').insert(6, ' ').insert(4, '-').insert(2, '-');
}

} // namespace

Frm_360::Frm_360(Program& app)
    : ChildWindow(app, "Frm_360", "정밀운행상황분석"), date_(new DateBox("TDBDate1")),
      stops_(new TextGrid("VSFlexGrid1", {Text::Sequence, Text::CarCode, Text::DriverCode, Text::FinalDrivingTime,
                                          Text::ViewStopGraph}))
{
    auto* exit = exit_button("Command3");
    stops_->set_link_column(Link);
    stops_->set_back_colour(Link, to_qcolor(0xC0FFFF));
    setLayout(column({row({Text::Date, date_, stretch}), {stops_, 1}, row({stretch, exit})}));
    order_tabs(this);
    prefer_size(680, 480);

    on(date_, &DateBox::changed, &Frm_360::TDBDate1_Change);
    on(stops_, &TextGrid::cell_activated, &Frm_360::VSFlexGrid1_OnCellClick);
}

void Frm_360::Form_Load()
{
    date_->set_date(QDate::currentDate());
}

void Frm_360::TDBDate1_Change()
{
    stops_->clear_rows();
    QList<QStringList> rows;
    QStringList stops;
    for (const StopKey& key : list_stops(app_.database(), date_->ymd6())) {
        // The stop is added before its row is made, so the size of the list is already the row's
        // number, counted from 1.
        stops << key.stop;
        rows << QStringList{QString::number(stops.size()), key.car, key.driver, stop_text(key.stop),
                            Text::ViewStopGraph};
    }
    stops_->set_rows(rows, stops);
}

void Frm_360::VSFlexGrid1_OnCellClick(int row, int column)
{
    if (column != Link)
        return;
    // The selection is set before the graph is opened, since open_second_graph is given nothing
    // but the program. It uses the row's key, because the visible time has separators in it.
    app_.Obj_Report =
        selection_of(app_.database(), stops_->text(row, CarCode), stops_->text(row, DriverCode), stops_->key(row));
    open_second_graph(app_);
}

} // namespace fenro
