#pragma once

#include "common/child_window.h"
#include "pack/pack_system.h"
#include "platform/widgets/column_combo.h"

namespace fenro {

/// Writes a driver's code into the pack.
class frmPack_Write : public ChildWindow {
public:
    explicit frmPack_Write(Program& app);

    /// What the window writes.
    PackItem Pack_No = PackItem::DriverCode;

private:
    void Form_Load() override;
    void Cmd_Save_Click();
    void Command1_Click() { close(); }

    ColumnCombo* drivers_;
};

} // namespace fenro
