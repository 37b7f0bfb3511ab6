/*
 * Runs the login dialog, which either checks a name and password against the stored account or,
 * while there is none, creates the account. The constructor and confirm() both ask has_account():
 * the first uses it to add the second password box, and the second to reach create_account(),
 * which reads that box. Success ends in accept() both ways.
 */
#include "shell/frm_splash.h"

#include "platform/widgets/keys.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "shell/account.h"
#include "texts/shell.h"
#include "texts/standard.h"

namespace fenro {
namespace {

constexpr int most_failures = 3;

QLayout* banner()
{
    auto* logo = new QLabel;
    logo->setPixmap(icon(Icon::Application).pixmap(QSize(56, 56), logo->devicePixelRatio()));
    return row({logo, column({heading("program_name", "Fenro"), Text::ProgramPurpose}), stretch});
}

} // namespace

frm_Splash::frm_Splash(Program& app) : app_(app)
{
    setObjectName("frm_Splash");
    setWindowTitle(Text::Login);

    auto* ok = new PictureButton("ok", Icon::Ok, Text::Ok);
    auto* cancel = new PictureButton("cancel", Icon::Cancel, Text::Cancel);
    ok->setDefault(true);
    // In a dialog a focused button with auto-default takes over Enter, so this keeps Enter with
    // OK.
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &frm_Splash::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    std::vector<Placed> parts = {banner()};
    std::vector<FormField> boxes = {{Text::UserName, name_}, {Text::Password, password_}};
    enter_moves_on(name_);
    if (!has_account(app.Obj_Config)) {
        password_again_ = new PasswordBox("password_again");
        parts.emplace_back(Text::SetUpAccount);
        boxes.push_back({Text::PasswordAgain, password_again_});
        enter_moves_on(password_);
    }
    parts.insert(parts.end(), {form(boxes), row({stretch, ok, cancel})});

    setLayout(column(parts));
    layout()->setContentsMargins(24, 20, 24, 20);
    layout()->setSpacing(14);
    // The window follows the size of its layout and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    order_tabs(this);
    name_->setFocus();
}

void frm_Splash::confirm()
{
    app_.attempt(1002, [this] { has_account(app_.Obj_Config) ? log_in() : create_account(); });
}

void frm_Splash::log_in()
{
    if (login_matches(app_.Obj_Config, name_->text(), password_->text()))
        return accept();

    // The count rises before the test: failures 1 and 2 warn and empty the password box, and
    // failure 3 closes the dialog.
    if (++failures_ == most_failures) {
        app_.dialogs().alarm(Text::LoginFailedThrice);
        return reject();
    }
    app_.dialogs().warn(Text::WrongLogin);
    password_->clear();
    password_->setFocus();
}

void frm_Splash::create_account()
{
    // Work goes on in a copy. When the input is refused, or DB_Edit() throws, Obj_Config still has
    // no account, so the next press of OK comes here again.
    Cls_Config config = app_.Obj_Config;
    if (const auto refusal = set_account(config, name_->text(), password_->text(), password_again_->text()))
        return app_.dialogs().warn(*refusal);

    config.DB_Edit(app_.database());
    app_.Obj_Config = config;
    accept();
}

} // namespace fenro
