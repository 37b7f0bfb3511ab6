/*
 * Declares a child window that edits the program's settings. Its text and number boxes are created
 * together with the object, so they exist before Form_Load() can run, and typed_settings() gathers
 * what they hold into one Cls_Config or returns nothing.
 */
#pragma once

#include "common/child_window.h"
#include "shell/password_box.h"

#include <QCheckBox>

namespace fenro {

/// The settings window.
class frmConfig : public ChildWindow {
public:
    explicit frmConfig(Program& app);

private:
    void Form_Load() override;
    void choose_pack_folder();
    void save();

    /// The settings in force with what the boxes hold, passwords aside; nothing when a figure is missing.
    std::optional<Cls_Config> typed_settings();

    // No box gets a parent here; Qt deletes them with the window once a layout has placed them in
    // it.
    TextBox* firm_name_ = new TextBox("firm_name");
    ValueBox* company_code_ = new ValueBox("company_code");
    TextBox* pack_folder_ = new TextBox("pack_folder");
    TextBox* reader_port_ = new TextBox("reader_port", 10);

    TextBox* login_name_ = new TextBox("login_name");
    PasswordBox* password_ = new PasswordBox("password");
    PasswordBox* password_again_ = new PasswordBox("password_again");

    TextBox* server_address_ = new TextBox("server_address");
    NumberBox* server_port_ = new NumberBox("server_port", 5);
    TextBox* server_user_ = new TextBox("server_user");
    PasswordBox* server_password_ = new PasswordBox("server_password");

    // These pointers have no initial value, so the constructor has to set them before anything
    // reads them.
    QCheckBox* rpm_sensor_;
    QCheckBox* maintenance_on_report_;
    QCheckBox* recompute_marks_;

    NumberBox* max_speed_ = new NumberBox("max_speed", 3);
    NumberBox* max_rpm_ = new NumberBox("max_rpm", 5);
    NumberBox* rpm_lines_ = new NumberBox("rpm_lines", 1);
    NumberBox* non_driving_minutes_ = new NumberBox("non_driving_minutes", 3);
};

} // namespace fenro
