#include "exchange/record_file.h"

#include "common/numbers.h"
#include "platform/code_page.h"
#include "platform/failure.h"
#include "tripdb/day_store.h"
#include "tripdb/schema.h"
#include "tripdb/upload_months.h"

#include <QFile>

#include <span>

namespace fenro {
namespace {

constexpr int record_size = 9807;

// The widths in bytes of D_F1, D_F2, ... of each table, in the order of the record.
constexpr int summary_widths[] = {14, 4, 4, 6, 4, 6, 4, 6, 10, 4, 2, 2, 6, 2,  4, 4,
                                  6,  6, 6, 6, 6, 6, 6, 8, 8,  2, 2, 5, 5, 10, 5};
constexpr int event_widths[] = {14, 100, 480, 50};
constexpr int speed_widths[] = {14, 120, 120, 72, 2880};
constexpr int per_minute_widths[] = {14, 2880};

/// Cuts one row off the front of `record`.
QStringList take_row(QByteArrayView& record, std::span<const int> widths)
{
    QStringList texts;
    for (const int width : widths) {
        texts << from_ansi(record.first(width));
        record = record.sliced(width);
    }
    return texts;
}

void save_row(Database& database, const QString& table, const QStringList& texts)
{
    SqlFields fields;
    for (int number = 1; const QString& text : texts)
        fields.push_back({field(number++), text});
    database.save(table, fields);
}

void import_record(Database& database, QByteArrayView record)
{
    const QStringList summary = take_row(record, summary_widths);
    // A day that was stored before may have been uploaded, so its month must go again.
    if (database.exists("SELECT 1 FROM D_D1 WHERE D_F1 = ?", {summary[0]}))
        mark_month_for_upload(database, summary[3].left(4));
    save_row(database, "D_D1", summary);
    book_stored_day(database, summary[0], summary[0].left(4));
    save_row(database, "D_D2", take_row(record, event_widths));
    save_row(database, "D_D3", take_row(record, speed_widths));
    save_row(database, "D_D7", take_row(record, per_minute_widths));
    // A day without engine speeds has no key there.
    if (const QStringList engine_speeds = take_row(record, per_minute_widths); is_numeric(engine_speeds[0].left(4)))
        save_row(database, "D_D8", engine_speeds);
}

} // namespace

RecordImport import_record_file(Database& database, const QString& path, const std::function<void()>& working)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(file.errorString());
    const RecordImport result{file.size() / record_size, file.size() % record_size != 0};

    Transaction transaction(database);
    for (qint64 i = 0; i < result.records; ++i) {
        const QByteArray record = file.read(record_size);
        if (record.size() != record_size)
            throw Failure(file.errorString());
        import_record(database, record);
        if (working)
            working();
    }
    transaction.commit();
    return result;
}

} // namespace fenro
