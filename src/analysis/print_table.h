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
/// In the order in which they were added.
PrintRows read_print_table(Database& database);

/// Empties the table and lets `fill` add the rows of a report, as one transaction; gives what the table then holds.
PrintRows rebuild_print_table(Database& database, const std::function<void()>& fill);

} // namespace fenro
