#pragma once

#include "platform/failure.h"

#include <QByteArrayList>

#include <chrono>
#include <functional>
#include <memory>

namespace fenro {

struct FtpServer {
    QString address;
    int port = 21;
    QString user;
    QString password;
    /// How long the server may stay silent.
    std::chrono::seconds patience{20};
};

/// The server answered with an error.
struct FtpRefusal : Failure {
    FtpRefusal(int code, const QString& reply) : Failure(reply), code(code) {}

    int code;
};

/// One logged-in connection; all transfers are binary. Every operation throws a Failure when it does not succeed.
/// A remote path is in the server's own bytes, and starts from the login folder unless it begins with "/".
class FtpConnection {
public:
    /// Who opens the data connections: the server (active), or we.
    enum class Mode { Active, Passive };

    /// `waiting` is called often during every operation.
    FtpConnection(const FtpServer& server, Mode mode, std::function<void()> waiting = {});
    ~FtpConnection();

    /// Names are UTF-8 on a server that says so, and in the ANSI code page on any other.
    QByteArray encoded(const QString& name) const;
    QString decoded(const QByteArray& name) const;

    /// The names of the files and folders in `folder`; none when it does not exist.
    QByteArrayList list(const QByteArray& folder);
    bool is_folder(const QByteArray& path);

    void upload(const QString& local_file, const QByteArray& path);
    void download(const QByteArray& path, const QString& local_file);
    void remove(const QByteArray& path);

private:
    class Session;

    std::unique_ptr<Session> session_;
    bool speaks_utf8_ = false;
};

} // namespace fenro
