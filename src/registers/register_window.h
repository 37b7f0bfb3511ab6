#pragma once

#include "common/child_window.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/text_grid.h"
#include "registers/entry.h"
#include "registers/register_table.h"

#include <optional>
#include <vector>

namespace fenro {

struct ListColumn {
    int field;
    QString caption;
    Conversion from_stored = nullptr;
    Qt::Alignment alignment = Qt::AlignHCenter;
};

/// What tells one register window from another.
struct RegisterScheme {
    RegisterTable table;
    int load_location;
    int button_location;

    std::vector<ListColumn> columns;
    QString list_title;
    /// For a table that is listed one date at a time: the date above the list. It starts on today.
    std::optional<Entry> listed_date;

    std::vector<Entry> entries;
    QString entries_title;
    /// The boxes in an arrangement of the window's own, in place of a form of the entries.
    QLayout* arrangement = nullptr;

    /// The first box is the key box: it must be filled, is coloured, and is locked while a row is edited.
    bool has_key_box = true;
    /// The key of a new record.
    QString (*key_of)(const Record&) = [](const Record& record) { return record.key(); };
    /// Delete takes the listed row whose key the entries form, not the highlighted one, and no row at all when none
    /// has that key.
    bool deletes_entered_key = false;
    /// Delete takes the first listed row whose field of this number holds what its box holds, and no row at all when
    /// none does. Without a key box, Delete then needs a row that was copied into the boxes.
    std::optional<int> deletes_by_field;
    /// The opening copies the first listed row into the boxes. Else they hold the values of a new record until the
    /// user moves in the list or clicks a row.
    bool opening_shows_row = true;
    MessageIcon duplicate_icon = MessageIcon::Critical;
    bool enter_moves_on = true;
    /// Rows are never edited or deleted, and a new one must be saved or cancelled before Exit.
    bool adds_only = false;
    /// They stand above Exit. The window connects them itself.
    std::vector<QWidget*> extra_buttons;
};

/// A window that keeps the rows of one table: their list, a box for each field, and the buttons Register, Edit or
/// Save, Delete or Cancel, and Exit. A subclass calls `build` in its constructor.
class RegisterWindow : public ChildWindow {
protected:
    /// Why the entries cannot be saved, and the box that gets the focus.
    struct Refusal {
        QWidget* box;
        Message message;
    };

    using ChildWindow::ChildWindow;

    void build(RegisterScheme scheme);

    /// Runs before the rows are listed.
    virtual void load_choices() {}
    /// A test of the window's own, made before the test for a duplicate key.
    virtual std::optional<Refusal> objection() const { return std::nullopt; }
    /// Runs when Exit is pressed, but not when the window is closed otherwise. A failure keeps the window open.
    virtual void before_exit() {}

private:
    enum class State { Browse, New, Edit };
    enum Button { NewButton = 0, EditOrSave = 1, DeleteOrCancel = 2, ExitButton = 4 };

    QLayout* list_part();
    QLayout* entry_part() const;
    QLayout* button_part();
    PictureButton* make_button(Button button, Icon picture, const QString& caption);

    void Form_Load() final;
    void Date_Rows_Load();
    void TDBGrid1_OnRowChange();
    void row_clicked();
    void Command1_Click(Button button);
    void begin(State state);
    void save();
    void cancel();
    void ButtonState();

    void Field_Clear();
    void Grid_To_Field();
    bool is_touched(std::size_t entry) const;
    Record entered_record() const;
    /// The key that the entries form as they stand.
    QString entered_key() const;
    /// The first listed row whose field holds what its box holds, or -1; an empty box names no row.
    int listed_row_by_field(int field) const;
    std::optional<Refusal> refusal() const;
    bool Find_Code(const QString& key) const;
    bool Record_Save();
    /// The message that tells how it went.
    TextId Record_Delete();

    QStringList cells_of(const Record& record) const;
    QString current_key() const { return list_->key(list_->current_row()); }
    const Entry& first_entry() const { return scheme_.entries.front(); }

    RegisterScheme scheme_;
    State state_ = State::Browse;
    /// The row that Cancel returns to.
    QString kept_key_;
    /// What the boxes gave when they were last filled from a row.
    QStringList shown_texts_;
    /// The key of the row last copied into the boxes; empty until one is copied.
    QString shown_key_;
    bool opening_ = false;

    TextGrid* list_ = nullptr;
    PictureButton* new_ = nullptr;
    PictureButton* edit_or_save_ = nullptr;
    PictureButton* delete_or_cancel_ = nullptr;
    PictureButton* exit_ = nullptr;
};

} // namespace fenro
