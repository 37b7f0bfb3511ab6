#include "analysis/print_table.h"

namespace fenro {

void Tmp_DB_Clear(Database& database)
{
    database.execute("DELETE FROM D_D5");
}

void add_print_row(Database& database, const PrintRow& row)
{
    static const QString insert =
        "INSERT INTO D_D5 VALUES (?" + QString(", ?").repeated(PrintRow::last_value_field) + ')';
    SqlValues values = {row.position, row.car, row.driver, row.day};
    values.insert(values.end(), row.values.begin(), row.values.end());
    database.execute(insert, values);
}

PrintRows read_print_table(Database& database)
{
    PrintRows rows;
    rows.reserve(database.value("SELECT count(*) FROM D_D5")->toInt());
    for (Recordset stored = database.query("SELECT * FROM D_D5 ORDER BY rowid"); stored.next();) {
        PrintRow row{stored.integer(0), stored.text(1), stored.text(2), stored.text(3)};
        for (int field = PrintRow::first_value_field; std::optional<QString> & value : row.values)
            value = stored.optional_text(field++);
        rows.push_back(std::move(row));
    }
    return rows;
}

PrintRows rebuild_print_table(Database& database, const std::function<void()>& fill)
{
    Transaction transaction(database);
    Tmp_DB_Clear(database);
    fill();
    transaction.commit();
    return read_print_table(database);
}

} // namespace fenro
