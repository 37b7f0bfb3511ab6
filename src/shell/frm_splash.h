#pragma once

#include "common/program.h"
#include "shell/password_box.h"

#include <QDialog>

namespace fenro {

/// The login window. While there is no account it asks for a new one. It is accepted when the user is logged in,
/// and rejected on Cancel and at the third failure.
class frm_Splash : public QDialog {
public:
    explicit frm_Splash(Program& app);

private:
    void confirm();
    void log_in();
    void create_account();

    Program& app_;
    int failures_ = 0;

    TextBox* name_ = new TextBox("user_name");
    PasswordBox* password_ = new PasswordBox("password");
    PasswordBox* password_again_ = nullptr;
};

} // namespace fenro
