#pragma once

#include "common/config.h"
#include "platform/text.h"

#include <optional>

// The one login of an installation.
namespace fenro {

bool has_account(const Cls_Config& config);
bool login_matches(const Cls_Config& config, const QString& name, const QString& password);

/// Puts the account into `config`, or gives the reason why not. An empty password keeps an existing one.
std::optional<TextId> set_account(Cls_Config& config, const QString& name, const QString& password,
                                  const QString& password_again);

} // namespace fenro
