#pragma once

#include "platform/database.h"

#include <functional>

namespace fenro {

struct RecordImport {
    qint64 records = 0;
    /// The file ends in the middle of a record, which was left out.
    bool cut = false;
};

/// Stores the days of an export record file (.exp), as one transaction. A record is the day's rows of the five day
/// tables, in fixed-width ANSI fields that are stored as they are.
RecordImport import_record_file(Database& database, const QString& path, const std::function<void()>& working = {});

} // namespace fenro
