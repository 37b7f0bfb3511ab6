#pragma once

#include "registers/register_window.h"

namespace fenro {

/// The register of evaluation criteria, S_D10. Its newest row comes into force at Exit.
class frmRegister_Average : public RegisterWindow {
public:
    explicit frmRegister_Average(Program& app);

private:
    void before_exit() override;
    void Command3_Click();
};

} // namespace fenro
