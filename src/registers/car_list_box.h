#pragma once

#include <QListWidget>

namespace fenro {

/// A sorted list of car codes, of which several can be selected.
class CarListBox : public QListWidget {
public:
    explicit CarListBox(const QString& name);

    QStringList codes() const;
    QStringList selected_codes() const;

    void set_codes(const QStringList& codes);
    /// Does nothing when the code is listed already.
    void add(const QString& code);
    void remove(const QString& code);
    void deselect_current();
};

} // namespace fenro
