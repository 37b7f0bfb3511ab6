#include "shell/frm_config.h"

#include "common/numbers.h"
#include "platform/secrets.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "shell/account.h"
#include "texts/shell.h"
#include "texts/standard.h"

namespace fenro {

frmConfig::frmConfig(Program& app)
    : ChildWindow(app, "frmConfig", Text::Configuration), rpm_sensor_(check_box("rpm_sensor", Text::RpmSensorFitted)),
      maintenance_on_report_(check_box("maintenance_on_report", Text::MaintenanceOnReport)),
      recompute_marks_(check_box("recompute_marks", Text::RecomputeMarks))
{
    auto* browse = new PictureButton("browse", Icon::Folder, Text::Browse);
    auto* save = new PictureButton("save", Icon::Save, Text::Save);
    auto* exit = exit_button("exit");
    on_click(browse, &frmConfig::choose_pack_folder);
    on_click(save, &frmConfig::save);

    auto* firm = group(Text::Firm, form({{Text::FirmName, firm_name_},
                                         {Text::CompanyCode, company_code_},
                                         {Text::PackFolder, row({{pack_folder_, 1}, browse})},
                                         {Text::CardReaderPort, reader_port_}}));
    auto* login = group(
        Text::Login,
        form({{Text::UserName, login_name_}, {Text::NewPassword, password_}, {Text::PasswordAgain, password_again_}}));
    auto* server = group(Text::TransferServer, form({{Text::ServerAddress, server_address_},
                                                     {Text::ServerPort, server_port_},
                                                     {Text::UserName, server_user_},
                                                     {Text::Password, server_password_}}));
    auto* options = group(Text::Options, column({rpm_sensor_, maintenance_on_report_, recompute_marks_}));
    auto* graphs = group(Text::Graphs, form({{Text::SpeedAxisTop, max_speed_},
                                             {Text::RpmAxisTop, max_rpm_},
                                             {Text::RpmGridLines, rpm_lines_},
                                             {Text::NonDrivingMinutes, non_driving_minutes_}}));

    setLayout(column(
        {firm, row({{login, 1}, {server, 1}}), row({{options, 1}, {graphs, 1}}), stretch, row({stretch, save, exit})}));
    order_tabs(this);
    prefer_size(720, 0);
}

void frmConfig::Form_Load()
{
    const Cls_Config& config = app_.Obj_Config;
    firm_name_->setText(config.U_Name);
    company_code_->setText(config.S_CompanyCode);
    pack_folder_->setText(config.U_PackDir);
    pack_folder_->setPlaceholderText(app_.pack_folder());
    reader_port_->setText(config.U_Port);
    login_name_->setText(config.login_name);
    server_address_->setText(config.S_IP);
    server_port_->setText(config.S_Port);
    server_user_->setText(config.S_User);
    rpm_sensor_->setChecked(config.C_RPM);
    maintenance_on_report_->setChecked(config.C_Oil);
    recompute_marks_->setChecked(config.C_VAL);
    max_speed_->set_value(config.Graph_Max_Speed);
    max_rpm_->set_value(config.Graph_Max_Rpm);
    rpm_lines_->set_value(config.Rpm_Line_Count_X10 / 10);
    non_driving_minutes_->set_value(config.NonDrive_Minutes);

    for (PasswordBox* box : {password_, password_again_, server_password_})
        box->clear();
    password_->setPlaceholderText(Text::Unchanged);
    server_password_->setPlaceholderText(config.S_Password.isEmpty() ? QString() : Text::Unchanged.str());
}

void frmConfig::choose_pack_folder()
{
    const QString folder = app_.dialogs().choose_folder({Text::FolderSelection, app_.pack_folder()});
    if (!folder.isEmpty())
        pack_folder_->setText(folder);
}

std::optional<Cls_Config> frmConfig::typed_settings()
{
    for (NumberBox* figure : {max_speed_, max_rpm_, rpm_lines_, non_driving_minutes_})
        if (figure->value().value_or(0) < 1) {
            figure->setFocus();
            return std::nullopt;
        }

    Cls_Config config = app_.Obj_Config;
    config.U_Name = firm_name_->text().trimmed();
    config.U_PackDir = pack_folder_->text().trimmed();
    config.U_Port = reader_port_->text().trimmed();
    config.S_IP = server_address_->text().trimmed();
    config.S_Port = server_port_->text();
    config.S_User = server_user_->text().trimmed();
    config.C_RPM = rpm_sensor_->isChecked();
    config.C_Oil = maintenance_on_report_->isChecked();
    config.C_VAL = recompute_marks_->isChecked();
    config.Graph_Max_Speed = integer_of(max_speed_->text());
    config.Graph_Max_Rpm = integer_of(max_rpm_->text());
    config.Rpm_Line_Count_X10 = integer_of(rpm_lines_->text()) * 10;
    config.NonDrive_Minutes = integer_of(non_driving_minutes_->text());
    return config;
}

void frmConfig::save()
{
    std::optional<Cls_Config> config = typed_settings();
    if (!config)
        return app_.dialogs().warn(Text::NoInputValue);
    if (const auto refusal = set_account(*config, login_name_->text(), password_->text(), password_again_->text()))
        return app_.dialogs().warn(*refusal);

    const auto store = [&] {
        if (!server_password_->text().isEmpty())
            config->S_Password = seal_secret(server_password_->text(), app_.folder().key_file());
        config->DB_Edit(app_.database());
    };
    if (!app_.attempt(unnumbered_location, store, Text::SaveFailed))
        return;

    app_.Obj_Config = *config;
    app_.set_status(StatusPanel::Firm, config->U_Name);
    Form_Load();
    app_.dialogs().inform(Text::Saved);
}

} // namespace fenro
