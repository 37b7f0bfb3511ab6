#pragma once

#include <QString>

#include <optional>

namespace fenro {

/// A salted Argon2id hash, as ASCII text of under 128 characters. It takes about a tenth of a second on purpose.
QString hash_password(const QString& password);

/// False also when `hash` is empty or no hash at all.
bool password_matches(const QString& hash, const QString& password);

/// Encrypts a secret that the program must be able to read again, as ASCII text. The key file is created on first
/// use, readable by the user only, and never overwritten. Throws a Failure when it cannot be made or is damaged.
QString seal_secret(const QString& secret, const QString& key_file);

/// Nothing when the key file is missing, or is not the one that `sealed` was made with, or `sealed` was altered.
std::optional<QString> open_secret(const QString& sealed, const QString& key_file);

} // namespace fenro
