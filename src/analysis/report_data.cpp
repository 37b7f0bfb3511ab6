/*
 * Converts a scope and its print rows into the named values, fields and rows that a report layout
 * is filled with. speed_band_data builds on print_table_data and adds a total to each row and a
 * summary of shares below them.
 */
#include "analysis/report_data.h"

#include "analysis/analysis_rows.h"
#include "texts/standard.h"
#include "tripdb/schema.h"

namespace fenro {

QMap<QString, QString> report_values(const ReportScope& scope, const Cls_Config& config)
{
    const std::optional<int> limit = known_speed_limit(scope.car.own_limit, config.criteria());
    return {{"Company_Name", config.U_Name},
            {"Start_Date", scope.period.begin.toString(Qt::ISODate)},
            {"End_Date", scope.period.end.toString(Qt::ISODate)},
            {"Car_Code", scope.car.code},
            {"Management_Number", scope.car.management_number},
            {"Driver_Code", scope.driver.code},
            {"Driver_Name", scope.driver.name},
            {"Base_Speed", limit ? QString::number(*limit) : QString()}};
}

ReportData print_table_data(const ReportScope& scope, const Cls_Config& config, const PrintRows& rows)
{
    ReportData data{.values = report_values(scope, config), .fields = columns_of("D_D5")};
    for (const PrintRow& row : rows) {
        // The cells are added in the order D_F0 to D_F18, the order of the field names. Unset
        // values become empty texts so that later cells keep their place.
        ReportRow& cells = data.rows.emplace_back(ReportRow{row.position, row.car, row.driver, row.day});
        for (const std::optional<QString>& value : row.values)
            cells << value.value_or(QString());
    }
    return data;
}

ReportData speed_band_data(const ReportScope& scope, const Cls_Config& config, const PrintRows& rows)
{
    ReportData data = print_table_data(scope, config, rows);
    data.fields << "total";
    // print_table_data makes one data row for each print row, so one index serves both lists. The
    // total goes behind the last cell, just as its name went behind the last field.
    for (size_t index = 0; index < rows.size(); ++index)
        data.rows[index] << band_distances({rows[index]}).total_km();

    // Shares come from the summed distances and are not averaged over days: 10 of 20 km on one day
    // and 0 of 80 km on the next give 10 percent, not 25.
    const BandDistances distances = band_distances(rows);
    ReportSummary shares{Text::Percentage.str() + " (%)"};
    for (int band = 0; band < speed_band_shape.items; ++band)
        shares.cells[field(PrintRow::first_value_field + band)] = distances.share(band);
    data.summaries = {shares};
    return data;
}

} // namespace fenro
