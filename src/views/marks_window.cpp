/*
 * Holds the trend of marks that a window shows and brings that window up. A trend without days is
 * refused before any window is loaded, so one already open keeps its contents.
 */
#include "views/marks_window.h"

#include "common/numbers.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/standard.h"

namespace fenro {

MarksWindow::MarksWindow(Program& app, const QString& name, const QString& title)
    : GraphWindow(app, name, title, {.scale = {11775, 5775}, .print_index = 0})
{
}

void MarksWindow::arrange_values(const std::vector<ValueField>& fields, int columns)
{
    arrange(column({{picture_, 1}, value_form(fields, columns), row({stretch, print_, exit_})}));
}

QString MarksWindow::average_text(double marks)
{
    return format_number(marks, "###,##0.0");
}

bool MarksWindow::has_days(Program& app, const MarksTrend& trend)
{
    if (trend.Date_Count == 0)
        app.dialogs().inform(Text::NoData);
    return trend.Date_Count > 0;
}

void MarksWindow::present(MarksTrend trend)
{
    // The trend and the selection are stored before drawing and filling, which work from them; the
    // window is shown last, when it is complete.
    trend_ = std::move(trend);
    selection_ = app_.Obj_Report;
    redraw();
    AVG_View();
    app_.windows().Child_Show(*this);
}

} // namespace fenro
