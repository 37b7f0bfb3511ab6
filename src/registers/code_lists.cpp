/*
 * Fills the drop-down lists with the rows of a register. Each offer function reads its table and
 * passes the records with a column table to offer(), which picks the fields by the wanted detail.
 * The entry functions describe the boxes in which such a code must be chosen.
 */
#include "registers/code_lists.h"

#include "registers/register_table.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"

#include <span>

namespace fenro {
namespace {

// `detail` is the lowest level at which the column is shown.
struct CodeColumn {
    int field;
    TextId caption;
    Detail detail = Detail::Main;
};

constexpr CodeColumn car_columns[] = {
    {1, Text::CarCode},
    {2, Text::ManagementNumber},
    {3, Text::VehicleNumber},
    {4, Text::CarDeliveryDate, Detail::Full},
    {5, Text::LoadingTonnage},
    {6, Text::VehicleKind},
    {7, Text::CarOwner},
    {8, Text::EmptyConsumptionRate, Detail::Full},
    {9, Text::LoadedConsumptionRate, Detail::Full},
    {10, Text::FuelExpense},
};

constexpr CodeColumn driver_columns[] = {
    {1, Text::DriverCode},
    {2, Text::DriverFullName},
    {3, Text::EmployeeNumber},
    {4, Text::RegistrationNumber},
    {5, Text::LicenseNumber},
    {6, Text::PhoneNumber},
    {7, Text::MobilePhoneNumber, Detail::Full},
    {8, Text::Birthday, Detail::Full},
    {9, Text::PostalCode, Detail::Full},
    {10, Text::Address, Detail::Full},
};

constexpr CodeColumn non_operation_columns[] = {{1, Text::NonOperationCode}, {2, Text::NonOperationName}};

// Captions and row texts are added in the same pass, so the caption at a position always belongs
// to the text at that position in each row.
void offer(ColumnCombo& combo, const std::vector<Record>& records, std::span<const CodeColumn> columns, Detail detail)
{
    QStringList captions;
    QList<QStringList> rows(records.size());
    for (const CodeColumn& column : columns) {
        // Main orders before Full, so Main skips the Full columns and Full skips none: the car
        // list has seven columns or ten.
        if (column.detail > detail)
            continue;
        captions << column.caption;
        for (int row = 0; row < rows.size(); ++row)
            rows[row] << records[row].text(column.field);
    }
    combo.set_captions(captions);
    combo.set_rows(rows);
}

} // namespace

void offer_car_register(ColumnCombo& combo, Database& database, Detail detail)
{
    offer(combo, RegisterTable{"S_D1"}.rows(database), car_columns, detail);
}

void offer_driver_register(ColumnCombo& combo, Database& database, Detail detail)
{
    offer(combo, RegisterTable{"S_D2"}.rows(database), driver_columns, detail);
}

// Its columns are all Main, so the detail passed here hides nothing.
void offer_non_operation_codes(ColumnCombo& combo, Database& database)
{
    offer(combo, RegisterTable{non_operation_table()}.rows(database), non_operation_columns, Detail::Full);
}

Entry car_entry(int field, ColumnCombo* box)
{
    return {.field = field, .caption = Text::CarCode, .box = box, .demand = Text::ChooseCar};
}

Entry driver_entry(int field, ColumnCombo* box)
{
    return {.field = field, .caption = Text::DriverCode, .box = box, .demand = Text::ChooseDriver};
}

} // namespace fenro
