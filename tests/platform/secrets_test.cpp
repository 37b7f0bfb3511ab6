/*
 * Checks password hashes, which can be compared but not opened, and sealed secrets, which open
 * with the key file they were sealed with. Sealing creates a missing key file; opening reports
 * failure by an empty optional.
 */
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/secrets.h"
#include "support/testing.h"

#include <QFile>
#include <QTemporaryDir>

namespace fenro {
namespace {

TEST(Secrets, OnlyTheRightPasswordMatchesItsSaltedHash)
{
    const QString hash = hash_password("비밀 1");
    EXPECT_TRUE(hash.startsWith("$argon2id$"));
    // A fresh salt makes two hashes of one password differ.
    EXPECT_NE(hash, hash_password("비밀 1"));
    EXPECT_TRUE(password_matches(hash, "비밀 1"));
    EXPECT_FALSE(password_matches(hash, "비밀 2"));
    EXPECT_FALSE(password_matches("", ""));
    EXPECT_FALSE(password_matches("plain", "plain"));
}

TEST(Secrets, OpenOnlyUnalteredAndWithTheirOwnPrivateKey)
{
    const QTemporaryDir folder;
    const QString key = folder.filePath("keys/own"), other_key = folder.filePath("other");
    const QString sealed = seal_secret("비밀", key);
    EXPECT_NE(sealed, seal_secret("비밀", key));
    EXPECT_EQ(open_secret(sealed, key), "비밀");
    // An empty secret is a result and must not look like a failure.
    EXPECT_EQ(open_secret(seal_secret("", key), key), "");
    EXPECT_EQ(list_files(folder.filePath("keys")), QStringList{key});
    EXPECT_FALSE(QFile::permissions(key) & (QFile::ReadGroup | QFile::ReadOther));

    EXPECT_FALSE(open_secret(sealed, other_key));
    // Sealing creates the other key, so the next check meets a wrong key where the last met a
    // missing one.
    seal_secret("x", other_key);
    EXPECT_FALSE(open_secret(sealed, other_key));
    EXPECT_FALSE(open_secret(sealed.chopped(4), key));
    EXPECT_FALSE(open_secret("", key));
}

TEST(Secrets, ADamagedKeyIsNotOverwritten)
{
    const QTemporaryDir folder;
    const QString key = folder.filePath("key");
    // Overwriting a damaged key would make earlier secrets unreadable for good.
    write_file(key, "short");
    EXPECT_THROW(seal_secret("x", key), Failure);
    EXPECT_STREQ(read_file(key).constData(), "short");
}

} // namespace
} // namespace fenro
