#pragma once

#include "common/program_folder.h"
#include "platform/database.h"

#include <functional>

// Handing a period of recorded days, with the car and driver registers, to another installation: first as the period
// file exp/<first><last>.mdb, then as its archive. Each step throws a Failure when it cannot do its work.
namespace fenro {

struct PeriodSelection {
    /// YYMMDD, both included.
    QString first;
    QString last;
    /// Empty for all cars.
    QString car;
};

void Template_Clear(const ProgramFolder& folder);

/// Fills the cleared template and copies it to the period file, whose path it gives.
QString write_period_file(Database& database, const ProgramFolder& folder, const PeriodSelection& period,
                          const std::function<void()>& working = {});

/// Puts the archive in the place of the period file and gives its path. After a failure the period file stays.
QString compress_period_file(const ProgramFolder& folder, const QString& period_file,
                             const std::function<void()>& working = {});

/// Whether this installation made that archive or period file, whatever its name is now.
bool is_own_export(const ProgramFolder& folder, const QString& path);

} // namespace fenro
