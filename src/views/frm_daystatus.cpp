/*
 * One window serves two lists: the days of a car with the drivers, or the days of a driver with
 * the cars. list_car and list_driver differ in the captions alone and share set_list for the
 * contents. The export reads captions, headings and rows back from the widgets, so it follows
 * whichever list was set last.
 */
#include "views/frm_daystatus.h"

#include "common/excel.h"
#include "platform/widgets/boxes.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/text_grid.h"
#include "texts/standard.h"

namespace fenro {

frm_daystatus::frm_daystatus(Program& app)
    : ChildWindow(app, "frm_daystatus", Text::DailyOperationStatus), code_caption_(label("Label1")),
      code_(new ValueBox("Text1", 6)), month_caption_(label("Label2", Text::Operation.str() + Text::Period.str())),
      month_(new ValueBox("Text2")), grid_(new TextGrid("VSFlexGrid1"))
{
    auto* spreadsheet = new PictureButton("Command5", Icon::Spreadsheet, "Excel" + Text::PrintGroup.str());
    auto* exit = exit_button("Command3");
    // The grid is created without headings. It gets those of the car list here, until an opener
    // calls list_car or list_driver.
    set_captions(Text::CarCode, Text::DriverCode);

    setLayout(column({
        row({code_caption_, code_, month_caption_, month_, stretch}),
        {grid_, 1},
        row({stretch, spreadsheet, exit}),
    }));
    order_tabs(this);
    prefer_size(900, 560);

    on_click(spreadsheet, &frm_daystatus::Excel_Print);
}

void frm_daystatus::Form_Load()
{
    grid_->setFocus();
}

void frm_daystatus::list_car(const QString& code, const QString& month, const QList<QStringList>& days)
{
    // Set on every call, because an earlier list_driver may have left the two codes the other way
    // round.
    set_captions(Text::CarCode, Text::DriverCode);
    set_list(code, month, days);
}

void frm_daystatus::list_driver(const QString& code, const QString& month, const QList<QStringList>& days)
{
    set_captions(Text::DriverCode, Text::CarCode);
    set_list(code, month, days);
}

// The code that the list belongs to is named above the grid, and the code that changes from day to
// day heads the second column.
void frm_daystatus::set_captions(TextId own_code, TextId other_code)
{
    code_caption_->setText(own_code);
    grid_->set_headings({Text::DateColumn, other_code, Text::OverspeedCount, Text::QuickAccelerationCount,
                         Text::QuickBrakeCount, Text::LongOverspeedCount, Text::EngineOverRotation, Text::Marks});
    // Counted from 0: the date is column 0 and the other code column 1, so columns 2 to 7, the
    // counts and the mark, are aligned right.
    constexpr int first_figure = 2;
    grid_->align_right_from(first_figure);
}

void frm_daystatus::set_list(const QString& code, const QString& month, const QList<QStringList>& days)
{
    code_->setText(code);
    month_->setText(month);
    grid_->set_rows(days);
}

void frm_daystatus::Excel_Print()
{
    // The kinds follow the heading order of set_captions: date, code, then figures. A column put
    // in before the counts there needs its kind here too.
    Workbook book({.name = "daystatus",
                   .title = windowTitle(),
                   .labels = {{"A3", code_caption_->text()}, {"C3", month_caption_->text()}},
                   .columns = sheet_columns(grid_->headings(), {CellKind::Date, CellKind::Text, CellKind::Number}),
                   .active_cell = "A5"});
    book.set("B3", code_->text());
    book.set("D3", month_->text());
    book.append_list(grid_->all_texts());
    Excel_Open(app_, book);
}

} // namespace fenro
