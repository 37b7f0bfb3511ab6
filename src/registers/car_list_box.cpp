/*
 * Keeps car codes as the texts of a sorted Qt list, whose items are the only store.
 */
#include "registers/car_list_box.h"

namespace fenro {

CarListBox::CarListBox(const QString& name)
{
    setObjectName(name);
    setSortingEnabled(true);
    setSelectionMode(ExtendedSelection);
}

QStringList CarListBox::codes() const
{
    QStringList listed;
    for (int place = 0; place < count(); ++place)
        listed << item(place)->text();
    return listed;
}

QStringList CarListBox::selected_codes() const
{
    QStringList selected;
    for (const QListWidgetItem* entry : selectedItems())
        selected << entry->text();
    return selected;
}

// Replaces the whole list. Unlike add(), it does not drop duplicates.
void CarListBox::set_codes(const QStringList& codes)
{
    clear();
    addItems(codes);
}

void CarListBox::add(const QString& code)
{
    if (!codes().contains(code))
        addItem(code);
}

// codes() follows the rows, so the index is the row. takeItem() gives up ownership, hence the
// delete; for an unlisted code it returns null, and nothing happens.
void CarListBox::remove(const QString& code)
{
    delete takeItem(codes().indexOf(code));
}

void CarListBox::deselect_current()
{
    if (currentItem())
        currentItem()->setSelected(false);
}

} // namespace fenro
