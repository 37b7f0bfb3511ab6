#pragma once

#include "support/controls.h"
#include "support/program_test.h"
#include "texts/standard.h"

namespace fenro {

/// A program with one window open.
struct RegisterTest : ProgramTest {
    static constexpr const char* new_button = "Command1_0";
    static constexpr const char* edit_button = "Command1_1";
    static constexpr const char* save_button = edit_button;
    static constexpr const char* delete_button = "Command1_2";
    static constexpr const char* cancel_button = delete_button;
    static constexpr const char* exit_button = "Command1_4";

    template <class Window>
    void start()
    {
        window = &open<Window>();
    }

    /// Presses a button and gives the messages that it brought.
    QStringList press(const QString& button)
    {
        click(*window, button);
        return messages();
    }

    /// Types into boxes and picks from the drop-down lists that take no typing.
    void enter(std::initializer_list<std::pair<QString, QString>> entries)
    {
        for (const auto& [name, text] : entries) {
            const QVariant editable = control(*window, name).property("editable");
            (editable.isValid() && !editable.toBool() ? choose : type)(*window, name, text);
        }
    }

    QString shown(const QString& name) const { return text_of(*window, name); }
    bool enabled(const QString& name) const { return control(*window, name).isEnabled(); }
    QString focused() const { return window->focusWidget()->objectName(); }
    TextGrid& list(const QString& name = "TDBGrid1") const { return control<TextGrid>(*window, name); }

    /// Each row as its fields joined by "|", with "null" for NULL.
    QStringList stored(const QString& query)
    {
        QStringList rows;
        for (Recordset row = database.query(query); row.next();) {
            QStringList fields;
            for (const QString& name : row.column_names())
                fields << row.optional_text(name).value_or("null");
            rows << fields.join('|');
        }
        return rows;
    }

    QWidget* window = nullptr;
};

/// The messages that are expected, in their order.
inline QStringList said(std::same_as<TextId> auto... texts)
{
    return {texts.str()...};
}

} // namespace fenro
