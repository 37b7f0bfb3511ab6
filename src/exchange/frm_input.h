#pragma once

#include "exchange/folder_window.h"

namespace fenro {

/// Data reception: hands every file of the receive folder to the day decoder.
class frm_input : public FolderWindow {
public:
    explicit frm_input(Program& app);

private:
    bool process(const QString& path) override;
    QString complaint(const QString& folder, const QString& names) const override;
};

} // namespace fenro
