#pragma once

#include "platform/database.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The print table D_D5, which every analysis and statistics report is drawn from. It keeps the rows of the last one.
namespace fenro {

/// A row of the print table. What its values mean is up to the report; one that is never set is stored as NULL.
struct PrintRow {
    static constexpr int first_value_field = 4;
    static constexpr int last_value_field = 18;

    int position = 0; ///< D_F0
    QString car;      ///< D_F1
    QString driver;   ///< D_F2
    QString day;      ///< D_F3
    std::array<std::optional<QString>, last_value_field - first_value_field + 1> values;

    // By the number of the field: 4 is D_F4.
    void set(int field, const QString& text) { values.at(field - first_value_field) = text; }
    QString text(int field) const { return values.at(field - first_value_field).value_or(QString()); }
};

using PrintRows = std::vector<PrintRow>;

void Tmp_DB_Clear(Database& database);
void add_print_row(Database& database, const PrintRow& row);
/// What stores the row, in the order of the table's columns.
SqlValues print_row_values(const PrintRow& row);
/// The insertion of a row, to be run for many: it takes the values in the order of the table's columns.
RepeatedStatement print_row_insertion(Database& database);
/// Puts the rows in the order of their cars and drivers. The rows of one pair keep theirs.
void sort_print_table_by_codes(Database& database);

/// Empties the table and lets `fill` add the rows of a report, as one transaction. False when it added none.
bool rebuild_print_table(Database& database, const std::function<void()>& fill);

/// Visits the rows in their order, holding only one at a time.
void for_each_print_row(Database& database, const std::function<void(const PrintRow&)>& visit);
PrintRows read_print_table(Database& database);

} // namespace fenro
