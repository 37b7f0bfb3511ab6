#include "registers/register_table.h"

#include "platform/failure.h"
#include "tripdb/schema.h"

namespace fenro {
namespace {

std::vector<Record> select(Database& database, const RegisterTable& table, int by_field, const QString& value)
{
    const QString condition = by_field > 0 ? "WHERE " + field(by_field) + " = ?" : QString();
    const QString sql = QString("SELECT * FROM %1 %2 ORDER BY %3").arg(table.name, condition, field(table.order_field));
    const qsizetype field_count = columns_of(table.name).size();

    std::vector<Record> records;
    for (Recordset row = database.query(sql, by_field > 0 ? SqlValues{value} : SqlValues{}); row.next();) {
        Record& record = records.emplace_back();
        for (int number = 1; number <= field_count; ++number)
            record.set(number, row.optional_text(number - 1));
    }
    return records;
}

} // namespace

SqlFields Record::under(const QString& key) const
{
    SqlFields stored = {{field(key_field), key}};
    for (const auto& [number, value] : fields_.asKeyValueRange())
        if (number != key_field)
            stored.push_back({field(number), value});
    return stored;
}

std::vector<Record> RegisterTable::rows(Database& database, const QString& date) const
{
    return select(database, *this, date_field, date);
}

std::optional<Record> RegisterTable::find(Database& database, const QString& key) const
{
    const std::vector<Record> found = select(database, *this, key_field, key);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

void RegisterTable::add(Database& database, const QString& key, const Record& record) const
{
    database.insert(name, record.under(key));
}

void RegisterTable::change(Database& database, const QString& key, const Record& changes) const
{
    const SqlFields fields = changes.under(key);
    const bool row_exists = fields.size() > 1 ? database.update(name, fields) : find(database, key).has_value();
    if (!row_exists)
        throw Failure(QString("%1 has no row %2").arg(name, key));
}

bool RegisterTable::remove(Database& database, const QString& key) const
{
    return database.execute("DELETE FROM " + name + " WHERE D_F1 = ?", {key}) > 0;
}

} // namespace fenro
