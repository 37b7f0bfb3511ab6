/*
 * Works widgets through mouse and key events and reads back what they show, throwing
 * std::runtime_error where a step cannot be done. Actions that take a control's name pass through
 * `usable`, which refuses a disabled or hidden control. Typing and choosing then share `type_over`
 * and `pick` with `edit_cell`, which first clicks the cell to get its editor. The reading
 * functions skip the `usable` check, so they also read hidden or disabled controls.
 */
#include "support/controls.h"

#include "platform/widgets/column_combo.h"
#include "platform/widgets/date_boxes.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QTest>

namespace fenro {
namespace {

void require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

template <class Control = QWidget>
Control& usable(const QWidget& window, const QString& name)
{
    auto& found = control<Control>(window, name);
    require(found.isEnabled(), name + " is disabled");
    // Relative to the window, so a control still counts as visible when the window itself has not
    // been shown.
    require(found.isVisibleTo(&window), name + " is hidden");
    return found;
}

void type_over(QWidget& box, const QString& text)
{
    // A widget without this property yields an invalid variant, which counts as false and so as
    // writable.
    require(!box.property("readOnly").toBool(), box.objectName() + " is read-only");
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    // Goes by code point, so a character that takes two UTF-16 units still arrives as one key
    // press.
    for (const char32_t letter : text.toUcs4()) {
        QKeyEvent press(QEvent::KeyPress, letter == '\n' ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier,
                        QString::fromUcs4(&letter, 1));
        QCoreApplication::sendEvent(&box, &press);
    }
}

void pick(QComboBox& list, const QString& text)
{
    const int item = list.findText(text);
    require(item >= 0, list.objectName() + " does not offer " + text);
    // Setting the index does not emit the signals of a user's choice, so both are emitted by hand,
    // even if the item was already current.
    list.setCurrentIndex(item);
    emit list.activated(item);
    emit list.textActivated(text);
}

} // namespace

void click(const QWidget& window, const QString& name)
{
    QWidget& target = usable(window, name);
    // These two take no click in the empty space behind their caption.
    const bool has_mark = qobject_cast<QCheckBox*>(&target) || qobject_cast<QRadioButton*>(&target);
    QTest::mouseClick(&target, Qt::LeftButton, {}, QPoint(has_mark ? 6 : target.width() / 2, target.height() / 2));
}

void type(const QWidget& window, const QString& name, const QString& text)
{
    type_over(usable(window, name), text);
}

void choose(const QWidget& window, const QString& name, const QString& text)
{
    pick(usable<QComboBox>(window, name), text);
}

void click_cell(TextGrid& grid, int row, int column)
{
    const QModelIndex cell = grid.model()->index(row, column);
    require(grid.isEnabled() && cell.isValid() && !grid.isColumnHidden(column),
            QString("%1 offers no cell %2, %3").arg(grid.objectName()).arg(row).arg(column));
    QCoreApplication::processEvents(); // the columns settle
    // A cell outside the viewport would have its centre there too, and the click would miss it.
    grid.scrollTo(cell);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
}

void edit_cell(TextGrid& grid, int row, int column, const QString& text)
{
    click_cell(grid, row, column);
    // This can still be the editor of an earlier edit, hence the test for a hidden one below.
    QWidget* editor = grid.viewport()->focusWidget();
    require(editor && editor->parent() == grid.viewport() && !editor->isHidden(), "the cell is not editable");
    if (auto* list = qobject_cast<QComboBox*>(editor))
        pick(*list, text);
    else
        type_over(*editor, text);
    grid.commit_edit();
}

QString text_of(const QWidget& window, const QString& name)
{
    const QWidget* shown = &control(window, name);
    if (const auto* box = qobject_cast<const DigitsBox*>(shown); box && box->is_blank())
        return {};
    if (const auto* combo = qobject_cast<const ColumnCombo*>(shown))
        return combo->text();
    // A doubled ampersand stands for a literal one: "A && B" reads as "A & B", while the single
    // mark of a shortcut, as in "&Save", stays.
    if (const auto* button = qobject_cast<const QAbstractButton*>(shown))
        return button->text().replace("&&", "&");
    // The first property that the widget has decides, even when its text is empty.
    for (const char* property : {"currentText", "plainText", "text", "title"})
        if (const QVariant text = shown->property(property); text.isValid())
            return text.toString();
    throw std::runtime_error(name.toStdString() + " shows no text");
}

void screenshot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("FENRO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(20); // layouts and column widths settle
    require(QDir().mkpath(folder) && widget.grab().save(folder + '/' + name + ".png"), "cannot write into " + folder);
}

QStringList filled_lines(const QWidget& window, const QString& grid_name)
{
    const auto& grid = control<TextGrid>(window, grid_name);
    QStringList lines;
    // Blank rows are dropped, so an index into the result need not be a grid row. Empty cells
    // within a kept row stay: "", "7", "" gives "|7|".
    for (int row = 0; row < grid.row_count(); ++row)
        if (const QStringList cells = grid.row_texts(row); !cells.join("").isEmpty())
            lines << cells.join('|');
    return lines;
}

} // namespace fenro
