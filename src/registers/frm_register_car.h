#pragma once

#include "registers/register_window.h"

namespace fenro {

/// The car register, S_D1.
class frmRegister_Car : public RegisterWindow {
public:
    explicit frmRegister_Car(Program& app);
};

} // namespace fenro
