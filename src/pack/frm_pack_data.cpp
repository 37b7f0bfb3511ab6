/*
 * Shows the system page of the pack in a form of read values. One table drives both halves: the
 * constructor makes a box for each entry, and Form_Load reads the page through with_pack and fills
 * the same boxes from Obj_DB(app_).pack. The window also watches the key releases of its controls
 * for the shortcut to the block viewer.
 */
#include "pack/frm_pack_data.h"

#include "common/numbers.h"
#include "pack/pack_commands.h"
#include "pack/pack_system.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/standard.h"
#include "tripdb/cls_db.h"

#include <QKeyEvent>

namespace fenro {
namespace {

QString as_is(const QString& value)
{
    return value;
}

// A text with anything but digits in it gives an empty box instead of stray characters.
QString digits_only(const QString& value)
{
    return is_digits(value) ? value : QString();
}

// The pack counts tenths, hence the division: 12340 is shown as 1,234.00 with the suffix behind
// it.
QString distance_text(const QString& tenths_km)
{
    return is_digits(tenths_km) ? format_number(number_of(tenths_km) / 10, "##,##0.00") + " Km/h" : QString();
}

QString count_text(const QString& count)
{
    return is_digits(count) ? format_number(number_of(count), "##,##0") : QString();
}

/// Two to a line; `box` is the number in the name of the control.
const struct {
    // The order of the entries sets the place on the form, while this number sets the box's name
    // and its index in boxes_. So 7 may stand before 5, but numbers must be unique and stay within
    // 0 to 7, the size of that array.
    int box;
    TextId caption;
    QString PackSystem::*value;
    QString (*shown)(const QString&);
} fields[] = {
    {0, Text::CarCode, &PackSystem::SysCarCode, as_is},
    {1, Text::DriverCode, &PackSystem::SysDriveCode, as_is},
    {2, Text::PackSerialNumber, &PackSystem::SysSerialNumber, digits_only},
    {3, Text::PackInsertedTime, &PackSystem::SysPackInsert, stamp_text},
    {4, Text::LastRecordedTime, &PackSystem::SysPackLastWrite, stamp_text},
    {7, Text::LastSavedToDatabase, &PackSystem::SysDBWriteDate, stamp_text},
    {5, Text::TotalOperatingDistance, &PackSystem::SysTotalDistance, distance_text},
    {6, Text::TotalEngineRevolutions, &PackSystem::SysTotalEngin, count_text},
};

} // namespace

frmPack_Data::frmPack_Data(Program& app) : ChildWindow(app, "frmPack_Data", Text::ViewPackInfo)
{
    std::vector<FormField> entries;
    for (const auto& field : fields) {
        boxes_[field.box] = new ValueBox("TDBTxt_Car_" + QString::number(field.box), 18);
        entries.push_back({field.caption, boxes_[field.box]});
    }
    auto* exit = exit_button("Command1", &frmPack_Data::Command1_Click);

    setLayout(column({heading("Title", Text::ViewPackInfo), form(entries, 2), stretch, row({stretch, exit})}));
    order_tabs(this);

    // Comes after setLayout, because controls become children of the window when they are laid out
    // and could be missed by findChildren before that.
    for (QWidget* control : findChildren<QWidget*>()) // the boxes keep their keys to themselves
        control->installEventFilter(this);
}

void frmPack_Data::Form_Load()
{
    if (!require_reader(app_))
        return;
    // After any result but Done the boxes stay empty. A lost reader gets its own message first and
    // then the general alarm as well.
    const PackResult result = with_pack(app_, Pack_SysReads);
    if (result == PackResult::ReaderGone)
        tell_reader_missing(app_, MessageIcon::Critical);
    if (result != PackResult::Done)
        return app_.dialogs().alarm(Text::AbnormalPack);
    for (const auto& field : fields)
        boxes_[field.box]->setText(field.shown(Obj_DB(app_).pack.*field.value));
}

void frmPack_Data::Form_KeyUp(const QKeyEvent& key)
{
    // The modifiers must be Ctrl alone, so Ctrl+Shift+A does nothing here.
    if (key.key() == Qt::Key_A && key.modifiers() == Qt::ControlModifier)
        Pack_Select(app_, PackCommand::BlockViewer);
}

bool frmPack_Data::eventFilter(QObject*, QEvent* event)
{
    // The cast is valid only because the type was tested first. The filter just listens: it
    // returns false, so the control still gets its key.
    if (event->type() == QEvent::KeyRelease)
        app_.attempt(1024, [&] { Form_KeyUp(static_cast<QKeyEvent&>(*event)); });
    return false;
}

} // namespace fenro
