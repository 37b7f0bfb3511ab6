#pragma once

#include "common/program.h"

#include <chrono>

// The transfers with the server of the settings. Each opens connections of its own and tells the user its outcome.
namespace fenro {

/// What the settings do not decide. In particular their port takes no part.
struct TransferRules {
    int port = 7666;
    std::chrono::seconds patience{20};
};

/// Uploads a file under its name. False after a refusal, which is shown, and after a failure, which is only noted.
bool Send_File(Program& app, const QString& path);

/// Uploads the monthly file of every month that is marked in S_D16, and clears the marks of those that went.
void Send_Data(Program& app);

/// The receive: moves the files of the firm's remote folder into the exp folder, and merges them.
void SSCommand12_Click(Program& app);

} // namespace fenro
