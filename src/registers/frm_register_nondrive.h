#pragma once

#include "registers/register_window.h"

namespace fenro {

/// The register of the reasons for which a car is not operated, in the table of the current language.
class frmRegister_NonDrive : public RegisterWindow {
public:
    explicit frmRegister_NonDrive(Program& app);
};

} // namespace fenro
