#pragma once

#include "common/child_window.h"
#include "platform/widgets/progress.h"

namespace fenro {

/// A window that is nothing but a progress bar.
class frm_Pack_check : public ChildWindow {
public:
    explicit frm_Pack_check(Program& app);

    ProgressBar* const ProgressBar1 = new ProgressBar("ProgressBar1");
};

} // namespace fenro
