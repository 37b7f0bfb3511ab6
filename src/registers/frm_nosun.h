#pragma once

#include "common/child_window.h"
#include "platform/widgets/boxes.h"
#include "platform/widgets/column_combo.h"
#include "platform/widgets/picture_button.h"
#include "registers/car_list_box.h"

namespace fenro {

/// The route register: groups cars into routes and sets each route's standard speed.
class frm_Nosun : public ChildWindow {
public:
    explicit frm_Nosun(Program& app);

private:
    enum Filter { AllCars, CarsWithoutRoute };

    QLayout* make_filters();
    QWidget* make_movers();

    void Form_Load() override;
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Option1_Click(Filter filter);
    void List1_DblClick(const QListWidgetItem* car);
    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand3_Click();
    void SSCommand4_Click();

    void Edit_Mode_Set(bool editing);
    bool Route_Save();
    void Route_List_Clear();
    void Route_Car_Remove(const QStringList& cars);
    void move_into_route(const QStringList& cars);
    bool require_route();

    ColumnCombo* route_;
    PictureButton* look_up_;
    CarListBox* all_cars_;
    CarListBox* route_cars_;
    QWidget* movers_;
    TextBox* speed_;
    PictureButton* edit_or_save_;
    PictureButton* delete_or_cancel_;

    bool editing_ = false;
    /// The route that was last looked up or saved, whatever has been typed into the drop-down since.
    QString listed_route_;
};

} // namespace fenro
