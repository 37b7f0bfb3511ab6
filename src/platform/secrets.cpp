/*
 * Hashes passwords one way with Argon2id, and encrypts secrets reversibly with libsodium's
 * secretbox under a key kept in a file. Each public function starts the library first. seal_secret
 * makes the key file when there is none and throws when it cannot use it, while open_secret
 * creates nothing and answers a failure with an empty optional.
 */
#include "platform/secrets.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sodium.h>
#include <unistd.h>

namespace fenro {
namespace {

// A sealed secret is, in Base64: the nonce, the authentication tag, the cipher text.
constexpr qsizetype nonce_size = crypto_secretbox_NONCEBYTES;
constexpr qsizetype tag_size = crypto_secretbox_MACBYTES;
constexpr qsizetype key_size = crypto_secretbox_KEYBYTES;

void start_sodium()
{
    // A repeated call returns 1 and does no harm, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw Failure("Cannot start the encryption library");
}

// Takes a non-const array because data() then detaches it: writing through the pointer cannot
// change another array that shares the bytes.
unsigned char* raw(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray random_bytes(qsizetype size)
{
    QByteArray bytes(size, '\0');
    randombytes_buf(bytes.data(), size);
    return bytes;
}

void create_key(const QString& key_file)
{
    make_folder(QFileInfo(key_file).absolutePath());
    // A temporary file is private from its first moment, and its renaming never replaces another file.
    QTemporaryFile file(key_file);
    // The key has to be on the disk before the file gets its final name. Otherwise a crash could
    // leave an incomplete key under that name.
    const bool written =
        file.open() && file.write(random_bytes(key_size)) == key_size && file.flush() && fsync(file.handle()) == 0;
    // After the renaming, automatic removal would delete the key itself. When another process has
    // put a key file there in the meantime, that one stays and the caller reads it.
    if (written && file.rename(key_file))
        file.setAutoRemove(false);
    else if (!QFile::exists(key_file))
        throw Failure(QString("Cannot write %1: %2").arg(key_file, file.errorString()));
}

std::optional<QByteArray> read_key(const QString& key_file)
{
    QFile file(key_file);
    // A file of any other length is no key, so a truncated one is refused here.
    if (!file.open(QIODevice::ReadOnly) || file.size() != key_size)
        return std::nullopt;
    const QByteArray key = file.read(key_size);
    return key.size() == key_size ? std::optional(key) : std::nullopt;
}

} // namespace

QString hash_password(const QString& password)
{
    start_sodium();
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, bytes.constData(), bytes.size(), crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw Failure("Not enough memory to hash the password");
    // The text contains the salt and the cost settings, so nothing else has to be stored for
    // password_matches.
    return QString::fromLatin1(hash);
}

bool password_matches(const QString& hash, const QString& password)
{
    start_sodium();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_argon2id_str_verify(hash.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

QString seal_secret(const QString& secret, const QString& key_file)
{
    start_sodium();
    if (!QFile::exists(key_file))
        create_key(key_file);
    auto key = read_key(key_file);
    if (!key)
        throw Failure(QString("The key file %1 is unreadable or damaged").arg(key_file));

    QByteArray plain = secret.toUtf8();
    // A fresh nonce for each secret, since the key stays the same and a nonce must not be used
    // twice with it. Sealing one secret twice therefore gives two different texts.
    QByteArray nonce = random_bytes(nonce_size);
    QByteArray box(tag_size + plain.size(), '\0');
    crypto_secretbox_easy(raw(box), raw(plain), plain.size(), raw(nonce), raw(*key));
    return QString::fromLatin1((nonce + box).toBase64());
}

std::optional<QString> open_secret(const QString& sealed, const QString& key_file)
{
    start_sodium();
    auto key = read_key(key_file);
    // The decoding skips characters that are not Base64, so damage shows in the length or in the
    // authentication below.
    QByteArray bytes = QByteArray::fromBase64(sealed.toLatin1());
    // The length is tested before the slicing and the subtraction that rely on it. An empty secret
    // consists of just the nonce and the tag, and passes.
    if (!key || bytes.size() < nonce_size + tag_size)
        return std::nullopt;

    QByteArray box = bytes.sliced(nonce_size);
    QByteArray plain(box.size() - tag_size, '\0');
    // `bytes` begins with the nonce, so its start serves as one. With a wrong key or altered bytes
    // the tag does not match, and nothing is returned.
    if (crypto_secretbox_open_easy(raw(plain), raw(box), box.size(), raw(bytes), raw(*key)) != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace fenro
