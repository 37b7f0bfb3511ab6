#pragma once

#include "common/child_window.h"
#include "platform/widgets/boxes.h"

#include <array>

namespace fenro {

/// Shows the pack's system page. Ctrl+A opens the block viewer.
class frmPack_Data : public ChildWindow {
public:
    explicit frmPack_Data(Program& app);

private:
    void Form_Load() override;
    void Form_KeyUp(const QKeyEvent& key);
    void Command1_Click() { close(); }

    bool eventFilter(QObject* control, QEvent* event) override;

    std::array<ValueBox*, 8> boxes_{};
};

} // namespace fenro
