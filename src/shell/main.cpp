#include "common/errors.h"
#include "platform/database.h"
#include "platform/desktop_dialogs.h"
#include "platform/text.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/theme.h"
#include "shell/frm_splash.h"
#include "shell/mdiform_main.h"
#include "shell/start_up.h"

#include <QApplication>

int main(int argc, char** argv)
{
    using namespace fenro;

    // Before anything opens a database. Should SQLite have started already, it works as well, only slower: the failure
    // is logged and the program goes on.
    trap(unnumbered_location, start_sqlite);
    QApplication application(argc, argv);
    QApplication::setApplicationName("fenro");
    QApplication::setApplicationDisplayName("Fenro");
    QApplication::setDesktopFileName("fenro");
    QApplication::setWindowIcon(icon(Icon::Application));
    install_language(language_of(QLocale(QLocale::system().uiLanguages().value(0))));
    apply_theme(application);

    DesktopDialogs dialogs;
    const std::unique_ptr<Program> app = Main_Start(ProgramFolder::locate(), dialogs);
    if (!app)
        return EXIT_FAILURE;
    if (frm_Splash(*app).exec() != QDialog::Accepted)
        return EXIT_SUCCESS;

    MDIForm_Main main_window(*app);
    main_window.showMaximized();
    return QApplication::exec();
}
