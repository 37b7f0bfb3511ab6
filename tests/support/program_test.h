#pragma once

#include "common/child_windows.h"
#include "support/scripted_dialogs.h"
#include "support/testing.h"

#include <QTemporaryDir>

namespace fenro {

/// A whole program, without its main window, in a new program folder.
class TestProgram {
public:
    TestProgram();

    /// Opens a window as the navigation would.
    template <class Window>
    Window& open()
    {
        show_area();
        return app.windows().show<Window>();
    }

    /// Shows the area of the child windows with the room that it has on a screen of 1366 x 768.
    void show_area();

    /// Fills the database with the small sample fleet (tools/sample), whose days are 1 to 10 March 2024.
    void add_sample_fleet();

    /// Makes every write to `table` fail from now on.
    void break_writes_to(const QString& table);

    /// The texts of the messages since the last call.
    QStringList messages() { return dialogs.take_messages(); }

    QTemporaryDir scratch;
    ScriptedDialogs dialogs;
    Program app;
    Database& database;
};

struct ProgramTest : testing::Test, TestProgram {};

} // namespace fenro
