#pragma once

#include "common/program_folder.h"

#include <functional>

// The open database is never replaced. A compacted copy waits beside it, and takes its place at the next start.
// Both steps throw a Failure when they cannot do their work, and may be killed at any moment.
namespace fenro {

QString waiting_copy(const ProgramFolder& folder);

/// Makes the waiting copy, which appears only when it is complete. The database is only read.
void CompactADODB(const ProgramFolder& folder, const std::function<void()>& working = {});

/// Puts the waiting copy in the place of the database, which must not be open. A copy that is damaged, or lacks what
/// was written after it was made, is deleted instead, and the result is false.
bool swap_in_waiting_copy(const ProgramFolder& folder, const std::function<void()>& working = {});

} // namespace fenro
