#include "shell/account.h"

#include "platform/secrets.h"
#include "texts/shell.h"

namespace fenro {

bool has_account(const Cls_Config& config)
{
    return !config.login_password_hash.isEmpty();
}

bool login_matches(const Cls_Config& config, const QString& name, const QString& password)
{
    // The password comes first, so that the time taken does not give away whether the name is right.
    return password_matches(config.login_password_hash, password) && name.trimmed() == config.login_name;
}

std::optional<TextId> set_account(Cls_Config& config, const QString& name, const QString& password,
                                  const QString& password_again)
{
    if (name.trimmed().isEmpty() || (password.isEmpty() && !has_account(config)))
        return Text::EnterNameAndPassword;
    if (password != password_again)
        return Text::PasswordsDiffer;

    config.login_name = name.trimmed();
    if (!password.isEmpty())
        config.login_password_hash = hash_password(password);
    return std::nullopt;
}

} // namespace fenro
