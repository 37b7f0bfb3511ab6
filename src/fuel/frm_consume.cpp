/*
 * Lists the estimated fuel of each day of one date and passes the same rows to a spreadsheet. The
 * statistics button fills rows_ and listed_date_ together, so an export with rows carries the date
 * they were made for, even after the date box has moved on.
 */
#include "fuel/frm_consume.h"

#include "common/excel.h"
#include "fuel/estimate.h"
#include "fuel/workbooks.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/standard.h"

namespace fenro {

Frm_consume::Frm_consume(Program& app)
    : ChildWindow(app, "Frm_consume", "연료소모량 조회"), grid_(new TextGrid("VSFlexGrid1", estimate_headings()))
{
    fix_frame();
    constexpr int first_figure_column = 3;
    grid_->align_right_from(first_figure_column);
    date_->set_date(QDate::currentDate());
    auto* estimate = new PictureButton("SSCommand1", Icon::Calculate, Text::Statistics);
    auto* print = spreadsheet_button("Command5");
    auto* exit = exit_button("Command3");
    setLayout(column({row({Text::Date, date_, stretch, estimate}), {grid_, 1}, row({stretch, print, exit})}));
    order_tabs(this);
    prefer_size(760, 480);

    on_click(estimate, &Frm_consume::SSCommand1_Click);
    on_click(print, &Frm_consume::Excel_Print);
}

void Frm_consume::SSCommand1_Click()
{
    if (!date_->date())
        return app_.dialogs().warn(Text::DateError);
    rows_ = estimate_rows(app_.database(), *date_->date());
    listed_date_ = *date_->date();
    grid_->set_rows(rows_);
    if (rows_.isEmpty())
        app_.dialogs().say(Text::NoData);
}

void Frm_consume::Excel_Print()
{
    // Without rows the workbook is still made, under the date in the box, or a null QDate if the
    // box holds none.
    Excel_Open(app_, estimate_workbook(rows_.isEmpty() ? date_->date().value_or(QDate()) : listed_date_, rows_));
}

} // namespace fenro
