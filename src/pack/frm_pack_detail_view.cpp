/*
 * Reads one block that the user picks by page and number, and shows it as header fields and as a
 * hex listing. Command1_Click clears the block work file, reads the block through with_pack and,
 * when that is done, lets Open_File_Vkq show what the work file holds. view_of decides from the
 * address alone which header is visible and which of its boxes are filled. Command2_Click prints
 * the listing or the part of it that is selected.
 */
#include "pack/frm_pack_detail_view.h"

#include "common/digit_texts.h"
#include "pack/block_listing.h"
#include "pack/pack_commands.h"
#include "pack/pack_link.h"
#include "pack/work_files.h"
#include "platform/drawing/printing.h"
#include "platform/files.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/printing.h"
#include "texts/standard.h"

#include <QFontDatabase>
#include <QTextDocumentFragment>

namespace fenro {
namespace {

// The numbers run from 0 without gaps, so the index of a choice is the number itself, and
// Command1_Click can use it as an address.
QStringList numbers_below(int count)
{
    QStringList numbers;
    for (int number = 0; number < count; ++number)
        numbers << zero_filled(number, 2);
    return numbers;
}

} // namespace

// Keeps each box together with the field it shows, so that Open_File_Vkq can fill any header in
// one loop. The order of the captions sets the names: the first box of TDBText2 is TDBText2_0.
frmPack_DetailView::Header::Header(const QString& name, const std::vector<Caption>& captions)
{
    std::vector<FormField> entries;
    for (const Caption& caption : captions) {
        boxes.emplace_back(new ValueBox(name + '_' + QString::number(boxes.size()), 12), caption.field);
        entries.push_back({caption.text, boxes.back().first});
    }
    frame = panel(name, form(entries, 3));
}

frmPack_DetailView::frmPack_DetailView(Program& app)
    : ChildWindow(app, "frmPack_DetailView", Text::ViewPackDetails),
      page_(new ChoiceBox("Combo_Page", numbers_below(pages_per_pack))),
      block_(new ChoiceBox("Combo_Block", numbers_below(blocks_per_page))),
      system_header_("TDBText2", {{"운전원 코드", any_block::driver},
                                  {"자동차 코드", any_block::car},
                                  {"출고일", system_page::release_date},
                                  {"팩 삽입 시간", system_page::first_insert},
                                  {"팩 기록 마지막 시간", system_page::last_record},
                                  {"총 운행 거리", system_page::total_distance},
                                  {"총엔진 회전수", system_page::total_revolutions},
                                  {"마지막 DB 저장 일", system_page::database_read},
                                  {"Pack Serial No.", system_page::serial_number}}),
      day_header_("TDBText1", {{Text::OperationDate, day_block::start_date},
                               {Text::DriverCode, any_block::driver},
                               {Text::CarCode, any_block::car},
                               {Text::OperationStartTime, day_block::start_time},
                               {Text::OperationEndTime, day_block::end_time},
                               {Text::OperationDistance, day_block::distance},
                               {Text::TotalEngineRevolutions, day_block::revolutions},
                               {Text::QuickAccelerationCount, day_block::accelerations},
                               {Text::QuickBrakeCount, day_block::brakings},
                               {Text::LongOverspeedAnalysis, day_block::long_over_speeds},
                               {Text::RecorderSerialNumber, day_block::machine_number},
                               {Text::VehicleChangeTime, day_block::vehicle_change_time}})
{
    listing_->setObjectName("RichTextBox1");
    listing_->setReadOnly(true);
    // The text cannot be edited, but it can still be selected, which is how a part is chosen for
    // print.
    listing_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Without wrapping, and in the fixed-width font set next, the bytes stay below the offsets in
    // the heading.
    listing_->setLineWrapMode(QPlainTextEdit::NoWrap);
    listing_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* read = new PictureButton("Command1", Icon::Read, Text::PackReading);
    auto* print = new PictureButton("Command2_0", Icon::Print, Text::Print);
    auto* exit = exit_button("Command3", &frmPack_DetailView::Command3_Click);

    setLayout(column({
        row({"Month", page_, "Day", block_, read, stretch}),
        system_header_.frame,
        day_header_.frame,
        {listing_, 1},
        row({stretch, print, exit}),
    }));
    order_tabs(this);
    // Both headers share one place in the window, so only one is visible at a time; the system
    // header is the one at the start.
    day_header_.frame->hide();
    prefer_size(960, 560);

    on_click(read, &frmPack_DetailView::Command1_Click);
    on_click(print, &frmPack_DetailView::Command2_Click);
}

// On the system page only its own block has known fields, and the other blocks there get a listing
// alone. On the distance page block 0 counts as a day block and the rest as minute blocks. Blocks
// of the remaining pages are shown as day blocks.
frmPack_DetailView::View frmPack_DetailView::view_of(BlockAddress address)
{
    if (address.page == system_page::address.page)
        return address == system_page::address ? View::SystemPage : View::ListingOnly;
    return address.page == minute_block::distance_page && address.block != 0 ? View::MinuteBlock : View::DayBlock;
}

void frmPack_DetailView::Command1_Click()
{
    app_.attempt(1025, [&] {
        // Blocks are appended to this file, so one left from an earlier read would stand first and
        // be shown in place of the new one.
        remove_file(block_work_file(app_.folder()));
        const BlockAddress address{page_->currentIndex(), block_->currentIndex()};
        const View view = view_of(address);
        // A block with a listing alone leaves the headers as they stand, with the values of the
        // block shown before.
        if (view != View::ListingOnly) {
            system_header_.frame->setVisible(view == View::SystemPage);
            day_header_.frame->setVisible(view != View::SystemPage);
        }
        const PackResult result = with_pack(app_, [&](Program& app) { return New_Pack_Read(app, address); });
        if (result == PackResult::Done)
            Open_File_Vkq(view);
        else
            show_result(app_, result);
    });
}

void frmPack_DetailView::Command2_Click()
{
    const QTextCursor cursor = listing_->textCursor();
    // The detour over the fragment gives plain line feeds. The cursor's selectedText() would part
    // the lines with U+2029, and listing_printout, which splits at line feeds, would set them all
    // as one line.
    const QString text = cursor.hasSelection() ? cursor.selection().toPlainText() : listing_->toPlainText();
    // Before the first read there is nothing to print, so no print job is started.
    if (text.isEmpty())
        return;
    app_.attempt(
        unnumbered_location, [&] { print_document(listing_printout(windowTitle(), text), app_.dialogs()); },
        Text::PrintoutFailed);
}

void frmPack_DetailView::Open_File_Vkq(View m_Type)
{
    const QByteArray content = read_file(block_work_file(app_.folder()));
    // The listing is set before the view is looked at, so the bytes are shown for all kinds of
    // block.
    listing_->setPlainText(Make_32Line(content));
    if (m_Type == View::ListingOnly)
        return;

    // Takes just the digits of one block, two a byte, and leaves out whatever follows, such as the
    // line end. value() throws when they do not make a block; the call runs inside the attempt of
    // Command1_Click.
    const PackBlock block = PackBlock::from_hex(content.left(2 * bytes_per_block)).value();
    for (const auto& [box, field] : (m_Type == View::SystemPage ? system_header_ : day_header_).boxes) {
        // A minute block shares only the heading with a day block. Boxes whose field starts at or
        // after the heading's size are emptied, or they would show minute data as times and
        // distances.
        const bool absent = m_Type == View::MinuteBlock && field.offset >= day_block::heading.size;
        box->setText(absent ? QString() : block[field]);
    }
}

} // namespace fenro
