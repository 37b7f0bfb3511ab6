#pragma once

#include "platform/widgets/column_combo.h"
#include "platform/widgets/date_boxes.h"

#include <optional>
#include <variant>

namespace fenro {

/// Turns one form of a field's text into another.
using Conversion = QString (*)(const QString&);

/// A box of a register window and the field that it edits. A box speaks in the texts that are usually stored: a date
/// is YYYYMMDD, a time hhmm, a choice the number of its item.
struct Entry {
    /// As `initial` or `if_absent` of a date or time box: the present date or time.
    static constexpr const char* now = "now";

    int field;
    QString caption;
    std::variant<TextBox*, NumberBox*, DateBox*, TimeBox*, ColumnCombo*, ChoiceBox*> box;
    /// What a new record starts with. Without a value, the box keeps what it holds.
    std::optional<QString> initial = QString();
    /// What is shown for an empty field. It is not stored unless the user enters it.
    QString if_absent;
    /// A label behind the box.
    QString unit;
    /// The message that refuses an empty box; without one the box may stay empty.
    QString demand;
    /// The demand holds for a new record only.
    bool may_be_cleared = false;
    bool enter_moves_on = true;
    /// For a field that is not stored as its box gives it.
    Conversion to_stored = nullptr;
    Conversion from_stored = nullptr;

    QWidget* widget() const;
    /// What the box gives.
    QString text() const;
    void set_text(const QString& text) const;

    /// What is to be stored. An empty number, date or time has no value.
    std::optional<QString> stored_value() const;
    void show_stored(const QString& stored) const;

    /// The box holds digits that make no date or time.
    bool is_unreadable() const;
    /// The user has typed into the box since it was filled, if only what it held already.
    bool was_typed_in() const;
};

/// YYMMDD or YYYYMMDD as a date box shows it, for a list.
QString listed_date(const QString& date);

} // namespace fenro
