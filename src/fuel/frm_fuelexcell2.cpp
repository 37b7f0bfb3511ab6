/*
 * Works in two steps, each with its own button: trip sheets from the qdx folder are stored in the
 * database, then the stored trips are measured and written as a workbook to the report folder. A
 * sheet that cannot be read does not stop the others, and its file stays in the folder. Each step
 * reports its progress through Busy, and while one is active both buttons do nothing.
 */
#include "fuel/frm_fuelexcell2.h"

#include "fuel/window_parts.h"
#include "fuel/workbooks.h"
#include "platform/files.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/standard.h"

#include <algorithm>
#include <functional>

namespace fenro {
namespace {

constexpr auto instruction = "수신 버튼을 눌러 엑셀파일을 읽으신  후 운행내역 데이터 생성 버튼을 누르세요";
constexpr auto reading_failed = "엑셀 읽기 실패";

// Just these two spellings pass: neither a.Xls nor a.xlsx is a trip sheet here.
bool is_trip_sheet(const QString& path)
{
    return path.endsWith(".xls") || path.endsWith(".XLS");
}

/// Logs the failure, and shows it below `headline`.
void tell_failure(Dialogs& dialogs, const QString& headline, const QString& reason)
{
    Error_Location(unnumbered_location, reason);
    dialogs.warn(headline + '\n' + reason);
}

} // namespace

frm_fuelexcell2::frm_fuelexcell2(Program& app)
    : ChildWindow(app, "frm_fuelexcell2", "보고자료 출력"), status_(label("Label1", instruction))
{
    fix_frame();
    auto* read = new PictureButton("Command4", Icon::Read, Text::Read);
    auto* report = new PictureButton("Command6", Icon::TripReport, "운행내역 데이터 생성");
    setLayout(column({row({read, stretch, report}), status_, progress_}));
    order_tabs(this);
    prefer_size(660, 150);

    on_click(read, &frm_fuelexcell2::Command4_Click);
    on_click(report, &frm_fuelexcell2::Command6_Click);
}

void frm_fuelexcell2::Command4_Click()
{
    if (Busy::active())
        return;
    const QString folder = app_.folder().path("qdx");
    const QStringList files = list_files(folder);
    if (files.isEmpty())
        return app_.dialogs().say("처리할 QDX 데이터가 없읍니다. " + folder + " 폴더에 화일을 저장하신 후 진행하세요");
    if (std::ranges::none_of(files, is_trip_sheet))
        return;

    app_.dialogs().say(Text::NewDataFound);
    try {
        // Ends with the block, before the handler below shows its message.
        Busy busy(progress_);
        import_sheets(files, busy);
    } catch (const Failure& failure) {
        tell_failure(app_.dialogs(), reading_failed, failure.what());
    }
    announce(instruction);
}

void frm_fuelexcell2::import_sheets(const QStringList& files, Busy& busy)
{
    bool any_stored = false;
    for (int number = 0; const QString& path : files) {
        if (!is_trip_sheet(path))
            continue;
        announce(QString("%1/%2 처리중입니다").arg(++number).arg(files.size()) + QString(32, '.'));
        busy.pump();
        // The first sheet that is stored replaces the old trips, not the first one tried. If the
        // first of three fails, the second still replaces them and, once it is stored, the third
        // is added.
        if (Sheet_Read(path, !any_stored, busy)) {
            any_stored = true;
            // Removed only once its trips are stored, and after Sheet_Read has let go of the
            // sheet.
            remove_file(path);
        }
    }
    if (any_stored)
        app_.dialogs().say(sheets_were_read);
}

bool frm_fuelexcell2::Sheet_Read(const QString& path, bool is_first, Busy& busy)
{
    const auto sheet = Excel_Open_Read(app_, path);
    if (!sheet)
        return false;
    try {
        // read_trips() is done before store_trips() begins, so an invalid cell is found while the
        // stored trips are still untouched.
        store_trips(app_.database(), read_trips(*sheet), is_first ? StoredTrips::Replace : StoredTrips::Keep,
                    std::bind_front(&Busy::step, &busy));
        return true;
    } catch (const Failure& failure) {
        // Null for another kind of failure; an invalid cell adds its trip number to the headline.
        const auto* cell = dynamic_cast<const InvalidTripCell*>(&failure);
        tell_failure(app_.dialogs(), reading_failed + (cell ? QString::number(cell->trip_number) : QString()),
                     path + ": " + failure.what());
        return false;
    }
}

void frm_fuelexcell2::Command6_Click()
{
    if (Busy::active())
        return;
    // Declared outside the try block, so it lasts until the function ends, messages included.
    Busy busy(progress_);
    announce("운행기록 보고서를 생성합니다");
    try {
        const std::vector<MeasuredTrip> trips =
            measure_trips(app_.database(), app_.criteria(), std::bind_front(&Busy::step, &busy));
        if (trips.empty())
            app_.dialogs().say("분석할 데이터가 없습니다");
        else
            Report_Excel_Save(trips);
    } catch (const std::exception& failure) {
        tell_failure(app_.dialogs(), "데이터 생성 실패 ", failure.what());
    }
    announce({});
}

void frm_fuelexcell2::Report_Excel_Save(const std::vector<MeasuredTrip>& trips)
{
    announce("운행관리 엑셀파일을 생성하고 있습니다");
    const bool saved = app_.attempt(1062, [&] {
        const Workbook report = trip_report_workbook(trips);
        report.save(app_.folder().path("report/" + report.name() + ".xlsx"));
    });
    if (saved)
        app_.dialogs().say("운행관리 Excell 파일이 report 폴더에 생성되었읍니다");
}

void frm_fuelexcell2::announce(const QString& text)
{
    status_->setText(text);
    // The click handler keeps the event loop waiting, so setText() alone would show only later;
    // repaint() draws at once.
    status_->repaint();
}

} // namespace fenro
