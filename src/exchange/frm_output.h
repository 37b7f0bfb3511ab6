#pragma once

#include "exchange/folder_window.h"

namespace fenro {

/// Data transmission: uploads every file that waits in the send folder.
class frm_output : public FolderWindow {
public:
    explicit frm_output(Program& app);

private:
    bool process(const QString& path) override;
    QString complaint(const QString& folder, const QString& names) const override;
};

} // namespace fenro
