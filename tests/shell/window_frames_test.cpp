#include "exchange/form_change.h"
#include "exchange/frm_pack_check.h"
#include "fuel/frm_consume.h"
#include "fuel/frm_dayfuel_input.h"
#include "fuel/frm_fuel_search.h"
#include "fuel/frm_fuelexcell.h"
#include "main_window_test.h"
#include "pack/frm_pack_detail_view.h"
#include "reader/reader_simulator.h"
#include "shell/navigation.h"
#include "views/frm_dayreport.h"
#include "views/frm_daystatus.h"
#include "views/frm_report_avg_day.h"
#include "views/frm_report_day_avg.h"
#include "views/frm_report_drive_day1.h"
#include "views/frm_report_operation.h"
#include "views/frm_report_quick_brake.h"
#include "views/frm_report_sec_operation.h"

#include <QMdiSubWindow>

namespace fenro {
namespace {

/// A drag at the lower right corner of the frame, by `by`.
void drag_corner(QMdiSubWindow& frame, QPoint by)
{
    const QPoint corner(frame.width() - 2, frame.height() - 2);
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, frame.mapToGlobal(QPointF(at)), button, buttons, {});
        QApplication::sendEvent(&frame, &event);
    };
    send(QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, corner + by, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, corner + by, Qt::LeftButton, Qt::NoButton);
}

/// No minimise or maximise button, and no drag changes its size.
bool has_fixed_frame(ChildWindow& window)
{
    auto& frame = static_cast<QMdiSubWindow&>(*window.parentWidget());
    if (frame.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        return false;
    const QSize size = frame.size();
    drag_corner(frame, {60, 40});
    drag_corner(frame, {-60, -40});
    return frame.size() == size;
}

template <class... Windows>
void show_each(ChildWindows& windows, const std::function<void(const std::function<void()>&)>& look)
{
    (look([&] { windows.show<Windows>(); }), ...);
}

TEST_F(MainWindowTest, TheWindowsOfAFixedSizeHaveAFrameThatKeepsIt)
{
    // Every window whose frame is fixed, by subsystem, and no other.
    const QStringList fixed_size =
        QString("frmPack_Read frmPack_Write "
                "frmReport_Operation frmReport_DriveDay1 frmReport_QuickBrake frmReport_DayAVG frmReport_AvgDay "
                "frmReport_Main frmReport_Reference "
                "frmRegister_Car frmRegister_Driver frm_Nosun frm_registername Frm_drivername "
                "frmRegister_Average frm_CarCondition frm_overspeed "
                "Frm_fuel Frm_fuel_search Frm_dayfuel_input frm_fuelexcell frm_fuelexcell2 Frm_consume "
                "frm_Inspection1 frm_Equipment frm_DayEquipmentSearch frm_EquipmentSearch "
                "frmPack_export frmPack_delete frmPack_Read2 "
                "frm_output frm_input frm_Pack_check frmDB_Main")
            .split(' ');
    name_only_port(app.folder(), scratch.filePath("no-reader"));
    dialogs.chosen_paths.assign(10, QString());

    std::map<QString, bool> fixed;
    const auto look_at_front = [&](const std::function<void()>& open) {
        open();
        QApplication::processEvents();
        if (ChildWindow* window = app.windows().active()) {
            fixed[window->objectName()] = has_fixed_frame(*window);
            window->close();
        }
        messages();
    };
    for (QTreeWidgetItemIterator item(&tree()); *item; ++item)
        if ((*item)->parent())
            look_at_front([&] { click_entry(*item); });
    for (int place = 0; place <= static_cast<int>(ToolButton::SSCommand7); ++place)
        look_at_front([&] { click(main_window, control_name(static_cast<ToolButton>(place))); });

    show_each<frmReport_Operation, frmReport_DriveDay1, frmReport_QuickBrake, frmReport_DayAVG, frmReport_AvgDay,
              frmReport_SecOperation, frm_dayreport, frm_daystatus, frmPack_DetailView, frm_Pack_check, Frm_fuel_search,
              Frm_dayfuel_input, frm_fuelexcell, Frm_consume, Form_change>(app.windows(), look_at_front);

    for (const QString& name : fixed_size)
        EXPECT_TRUE(fixed.contains(name)) << name.toStdString() << " was not seen";
    for (const auto& [name, is_fixed] : fixed)
        EXPECT_EQ(is_fixed, fixed_size.contains(name)) << name.toStdString();
}

} // namespace
} // namespace fenro
