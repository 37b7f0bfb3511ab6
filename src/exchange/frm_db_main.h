#pragma once

#include "common/child_window.h"
#include "platform/widgets/boxes.h"
#include "platform/widgets/picture_button.h"

namespace fenro {

/// Compacts the database, or imports a chosen file into it.
class frmDB_Main : public ChildWindow {
public:
    enum class Type { Compaction = 0, Import = 2 };

    explicit frmDB_Main(Program& app);

    /// Shows the window, laid out for that type of work.
    static frmDB_Main& open(Program& app, Type type);

private:
    void set_DB_Type(Type type);
    void Command1_Click();
    void Command2_Click();
    void compact();
    void import_chosen_file();

    Type DB_Type = Type::Compaction;
    ValueBox* size_before_ = new ValueBox("size_before", 22);
    ValueBox* size_after_ = new ValueBox("size_after", 22);
    TextBox* file_name_ = new TextBox("TDBText4");
    PictureButton* run_;
    QWidget* compaction_panel_;
    QWidget* import_panel_;
};

} // namespace fenro
