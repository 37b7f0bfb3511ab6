#pragma once

#include "common/program.h"

// Taking in files from other sites. A file is deleted only after its data are committed. One that fails is kept and
// named to the user; in an exchange folder it is set aside, so that it is not tried again and again.
namespace fenro {

/// The automatic import of whatever waits in the receive and exp folders. It does nothing while other work runs.
void MDIForm_Activate(Program& app);

/// The same for the exp folder alone, after a download.
void Exp_Merge(Program& app);

/// Merges the databases of a chosen archive, and those that already wait in the exp folder.
void DB_Import_Zip(Program& app, const QString& archive);

/// Imports a chosen export record file, which stays.
void DB_Import_Exp(Program& app, const QString& path);

} // namespace fenro
