#pragma once

#include "common/program.h"

namespace fenro {

/// Completes the program folder, reads FENRO.INI, opens the database and makes the program-wide objects.
/// When the program cannot run, the user is told why, the result is null, and no file has been overwritten.
std::unique_ptr<Program> Main_Start(const ProgramFolder& folder, Dialogs& dialogs);

} // namespace fenro
