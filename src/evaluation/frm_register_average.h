#pragma once

#include "registers/register_window.h"

namespace fenro {

/// The register of evaluation criteria, S_D10. Its newest row comes into force at Exit.
class frmRegister_Average : public RegisterWindow {
public:
    explicit frmRegister_Average(Program& app);

private:
    /// A figure outside the range that it is read in is refused, naming its box.
    std::optional<Refusal> objection() const override;
    void before_exit() override;
    void Command3_Click();

    /// The entries of the fourteen figures.
    std::vector<Entry> figures_;
};

} // namespace fenro
