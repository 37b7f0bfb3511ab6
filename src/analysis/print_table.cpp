/*
 * Keeps the rows of the current report in table D_D5 and reads them back. A report is rebuilt by
 * clearing, filling and committing in one transaction. The rows carry no sort column of their own,
 * so rowid stands for their order in writing, sorting and reading.
 */
#include "analysis/print_table.h"

namespace fenro {

void Tmp_DB_Clear(Database& database)
{
    database.execute("DELETE FROM D_D5");
}

SqlValues print_row_values(const PrintRow& row)
{
    // Four leading columns and 15 values make 19, one for each placeholder of the insertion.
    SqlValues values = {row.position, row.car, row.driver, row.day};
    values.insert(values.end(), row.values.begin(), row.values.end());
    return values;
}

namespace {

// One placeholder and 18 repeated ones cover D_F0 to D_F18.
const QString insert_print_row =
    "INSERT INTO D_D5 VALUES (?" + QString(", ?").repeated(PrintRow::last_value_field) + ')';

} // namespace

void add_print_row(Database& database, const PrintRow& row)
{
    database.execute(insert_print_row, print_row_values(row));
}

RepeatedStatement print_row_insertion(Database& database)
{
    return database.repeated(insert_print_row);
}

void sort_print_table_by_codes(Database& database)
{
    // The order of the table is that of its row numbers, so the sorted rows go behind the others and replace them.
    const int last_unsorted = database.value("SELECT max(rowid) FROM D_D5").value_or("0").toInt();
    // Sorting by rowid last keeps rows of the same car and driver in their earlier order. Rows 1
    // to 3 are copied to 4 to 6, and then those up to 3 are deleted. Between the two statements
    // the table holds each row twice.
    database.execute("INSERT INTO D_D5 SELECT * FROM D_D5 ORDER BY D_F1, D_F2, rowid");
    database.execute("DELETE FROM D_D5 WHERE rowid <= ?", {last_unsorted});
}

bool rebuild_print_table(Database& database, const std::function<void()>& fill)
{
    Transaction transaction(database);
    Tmp_DB_Clear(database);
    fill();
    // If `fill` throws, this commit is not reached.
    transaction.commit();
    return database.exists("SELECT 1 FROM D_D5");
}

void for_each_print_row(Database& database, const std::function<void(const PrintRow&)>& visit)
{
    for (Recordset stored = database.query("SELECT * FROM D_D5 ORDER BY rowid"); stored.next();) {
        PrintRow row{stored.integer(0), stored.text(1), stored.text(2), stored.text(3)};
        // The field number moves along with the slot, so column 4 lands in the first one. A NULL
        // comes back as an unset value and not as an empty text.
        for (int field = PrintRow::first_value_field; std::optional<QString> & value : row.values)
            value = stored.optional_text(field++);
        visit(row);
    }
}

PrintRows read_print_table(Database& database)
{
    PrintRows rows;
    for_each_print_row(database, [&](const PrintRow& row) { rows.push_back(row); });
    return rows;
}

} // namespace fenro
