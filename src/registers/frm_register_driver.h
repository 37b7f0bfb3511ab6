#pragma once

#include "registers/register_window.h"

namespace fenro {

/// The driver register, S_D2.
class frmRegister_Driver : public RegisterWindow {
public:
    explicit frmRegister_Driver(Program& app);
};

} // namespace fenro
