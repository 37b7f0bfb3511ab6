#pragma once

#include "support/archive.h"
#include "support/program_test.h"

namespace fenro {

/// One installation that exchanges data.
struct Site : TestProgram {
    QString path(const QString& relative) const { return app.folder().path(relative); }
    /// The names of the files in a folder of the program, hidden ones included.
    QStringList files_in(const QString& folder) const;

    /// Exports through the window, and gives the archive's path. The dates are days of March 2024.
    QString export_days(int first, int last, const QString& car = "ALL");
    /// Every row of the tables that an export carries.
    QStringList period_rows();
};

struct SiteTest : testing::Test, Site {};

} // namespace fenro
