#pragma once

#include "pack/cls_io.h"
#include "platform/widgets/progress.h"

// The pack operations as the user starts them: with the windows kept painted, and a message for every result.
namespace fenro {

enum class PackCommand {
    Check = 1,
    ReadNewDays = 2,
    WritingWindow = 3,
    DataWindow = 4,
    BlockViewer = 5,
    OpenDayFile = 7,
    /// From `m_Sel_SDate` to `m_Sel_EDate`.
    ReadRange = 8,
};

void Pack_Select(Program& app, PackCommand mode);

/// The "Connect Analyzer" button: looks for the serial reader, and so decides which link is used.
void SSCommand9_Click(Program& app);
/// The pack reading button: opens that window, given a serial reader.
void SSCommand3_Click(Program& app);

/// Whether the serial reader is connected; when it is not, the user is told.
bool require_reader(Program& app);
/// Says that the reader was not found, and which ports could not be tried for lack of permission.
void tell_reader_missing(Program& app, MessageIcon icon);
void show_result(Program& app, PackResult result);

/// Long work on the pack link, for as long as it lives.
class PackWork {
public:
    explicit PackWork(Program& app, QProgressBar* bar = nullptr);
    ~PackWork();

private:
    Cls_IO& io_;
    Busy busy_;
};

/// Runs an operation on the pack link as long work, which has ended when its result is shown.
template <class Operation>
auto with_pack(Program& app, Operation operation, QProgressBar* bar = nullptr)
{
    const PackWork work(app, bar);
    return operation(app);
}

} // namespace fenro
