#pragma once

#include "platform/widgets/boxes.h"

namespace fenro {

/// Hides what is typed.
class PasswordBox : public TextBox {
public:
    explicit PasswordBox(const QString& name) : TextBox(name) { setEchoMode(Password); }
};

} // namespace fenro
