#pragma once

#include "common/child_window.h"

namespace fenro {

/// The user guide in the current language.
class frmHelp : public ChildWindow {
public:
    explicit frmHelp(Program& app);
};

} // namespace fenro
