#pragma once

#include "registers/register_window.h"

namespace fenro {

/// The register of the names that are offered for the day and night shifts, S_DR.
class frm_registername : public RegisterWindow {
public:
    explicit frm_registername(Program& app);
};

} // namespace fenro
