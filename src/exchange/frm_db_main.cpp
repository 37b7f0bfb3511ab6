/*
 * One window does two jobs, and the type set when it is opened decides which panel shows and what
 * the run button does. Compaction only makes a copy that waits beside the database, so the user is
 * told to restart the program. Import picks the reader by the ending of the chosen file. Both jobs
 * run through the program's attempt.
 */
#include "exchange/frm_db_main.h"

#include "common/child_windows.h"
#include "common/numbers.h"
#include "exchange/compaction.h"
#include "exchange/folders.h"
#include "exchange/importing.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/progress.h"
#include "texts/standard.h"

#include <QFileInfo>

namespace fenro {
namespace {

QString size_text(const QString& path)
{
    // A missing file gives a text instead of 0, which would look like the size of an empty file.
    const QFileInfo file(path);
    return file.exists() ? format_number(file.size(), "###,##0") : Text::NoDatabaseFile.str();
}

QString DB_Size_Before(const ProgramFolder& folder)
{
    return size_text(folder.database_file());
}

QString DB_Size_After(const ProgramFolder& folder)
{
    return size_text(waiting_copy(folder));
}

} // namespace

frmDB_Main::frmDB_Main(Program& app)
    : ChildWindow(app, "frmDB_Main", Text::DatabaseManagement),
      run_(new PictureButton("Command1_0", Icon::Compact, Text::Compress))
{
    fix_frame();
    auto* browse = new PictureButton("Command2", Icon::Folder, "File Name");
    auto* exit = exit_button("Command1_1");
    size_before_->setAlignment(Qt::AlignRight);
    size_after_->setAlignment(Qt::AlignRight);
    QLayout* sizes = form({{"Database Before Size", row({{size_before_, 1}, "Byte"})},
                           {"Database After Size", row({{size_after_, 1}, "Byte"})}});
    compaction_panel_ = panel("compaction_panel", column({heading("title", Text::Optimization), sizes}));
    import_panel_ =
        panel("import_panel", column({heading("Label7", Text::DatabaseImport), row({{file_name_, 1}, browse})}));
    // Matches the initial DB_Type, which is Compaction, until set_DB_Type chooses anew.
    import_panel_->hide();
    setLayout(column({compaction_panel_, import_panel_, stretch, row({stretch, run_, exit})}));
    prefer_size(520, 0);
    order_tabs(this);

    on_click(run_, &frmDB_Main::Command1_Click);
    on_click(browse, &frmDB_Main::Command2_Click);
}

frmDB_Main& frmDB_Main::open(Program& app, Type type)
{
    // The type is set before the window is shown, so that it comes up already laid out for its
    // work.
    app.windows().load<frmDB_Main>().set_DB_Type(type);
    return app.windows().show<frmDB_Main>();
}

void frmDB_Main::set_DB_Type(Type type)
{
    DB_Type = type;
    const bool compacts = type == Type::Compaction;
    setWindowTitle(compacts ? Text::Optimization : Text::DatabaseImport);
    // The caption is read back from the window title, so the title has to be set first.
    run_->set_caption(windowTitle());
    run_->set_icon(compacts ? Icon::Compact : Icon::Import);
    compaction_panel_->setVisible(compacts);
    import_panel_->setVisible(!compacts);
    compacts ? run_->setFocus() : file_name_->setFocus();
    size_before_->setText(DB_Size_Before(app_.folder()));
}

void frmDB_Main::Command1_Click()
{
    if (DB_Type == Type::Compaction)
        app_.attempt(1023, [this] { compact(); });
    else
        app_.attempt(1020, [this] { import_chosen_file(); });
}

void frmDB_Main::Command2_Click()
{
    const QString path = app_.dialogs().choose_file(
        {.start = app_.folder().path(exp_folder), .filter = "Export Files (*.zip *.exp *.ZIP *.EXP)"});
    // An empty path means that nothing was chosen; the name already in the box then stays.
    if (!path.isEmpty())
        file_name_->setText(path);
}

void frmDB_Main::compact()
{
    {
        // The block ends the busy state before the message comes up.
        Busy busy;
        CompactADODB(app_.folder(), busy.pumper());
    }
    size_before_->setText(DB_Size_Before(app_.folder()));
    // This is the size of the waiting copy; the database itself keeps its size until the copy
    // takes its place.
    size_after_->setText(DB_Size_After(app_.folder()));
    app_.dialogs().say("최적화가 완료되었읍니다. 프로그램을 종료하신 후 다시 실행하여 주시기 바랍니다!");
}

void frmDB_Main::import_chosen_file()
{
    const QString path = file_name_->text();
    // An empty box has an empty ending and so reaches the last branch, as does a mixed one such as
    // "Zip".
    if (const QString ending = path.right(3); ending == "zip" || ending == "ZIP")
        DB_Import_Zip(app_, path);
    else if (ending == "exp" || ending == "EXP")
        DB_Import_Exp(app_, path);
    else
        app_.dialogs().say(Text::SelectImportFile);
}

} // namespace fenro
