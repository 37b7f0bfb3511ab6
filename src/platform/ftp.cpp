/*
 * Runs FTP requests through a single libcurl handle, so that consecutive requests can share one
 * login. FtpConnection turns each operation into a Request; Session::perform sets up the handle
 * from it, runs it and turns a failed result into an exception. File data pass through the sink or
 * the source file, while reply lines gather in `replies_`, which `fail` and the constructor's
 * UTF-8 test read afterwards. The handle holds pointers into its Session, so a Session must stay
 * at one address for as long as it lives.
 */
#include "platform/ftp.h"

#include "platform/code_page.h"

#include <QFile>

#include <curl/curl.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <string>

namespace fenro {
namespace {

// In bytes, 8 MiB. Past it the sink in `list` returns false and the transfer fails, so an endless
// listing cannot fill the memory.
constexpr qsizetype longest_listing = 8 << 20;
// Beyond this number the oldest line goes first, so the newest, which `fail` reads, is still
// there.
constexpr qsizetype most_reply_lines = 200;
/// "File unavailable": what a server says of a file or folder that is not there.
constexpr int unavailable = 550;

/// Takes a block of a transfer; false ends the transfer as failed.
using Sink = std::function<bool(QByteArrayView)>;

struct Request {
    /// A folder ends in "/".
    QByteArray path;
    /// Sent before anything else; one that begins with "*" may be refused.
    QByteArray command;
    /// With neither of these two nothing is transferred.
    Sink sink;
    QFile* source = nullptr;
};

// Serves data blocks and reply lines alike. libcurl passes 1 as the second argument, so the third
// is the length in bytes. Returning another count than that length makes libcurl end the transfer
// with an error. An empty sink accepts everything and drops it.
size_t pass_to_sink(char* bytes, size_t, size_t size, void* sink)
{
    const Sink& take = *static_cast<const Sink*>(sink);
    return !take || take(QByteArrayView(bytes, size)) ? size : 0;
}

// A count of 0 tells libcurl that the file has ended, so a read error, -1, needs the abort code to
// be told apart from it.
size_t read_source(char* bytes, size_t, size_t size, void* file)
{
    const qint64 count = static_cast<QFile*>(file)->read(bytes, size);
    return count < 0 ? CURL_READFUNC_ABORT : count;
}

// libcurl calls this also while no data move. A result other than 0 would abort the transfer.
int report_waiting(void* listener, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    if (const auto& waiting = *static_cast<std::function<void()>*>(listener))
        waiting();
    return 0;
}

/// A numeric address in one form, whichever way it came: an IPv4 address without its IPv6 dress, no zone.
std::string plain_address(std::string_view address)
{
    constexpr std::string_view mapped = "::ffff:";
    if (address.starts_with(mapped) && address.find('.') != std::string_view::npos)
        address.remove_prefix(mapped.size());
    return std::string(address.substr(0, address.find('%')));
}

/// Where the other end of a connected socket is; empty when that cannot be told.
std::string peer_of(curl_socket_t socket)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    char host[NI_MAXHOST] = {};
    const auto* any = reinterpret_cast<sockaddr*>(&address);
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        ::getnameinfo(any, size, host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0)
        return {};
    return plain_address(host);
}

/// A line break in a name would end its command and begin another.
bool has_control_characters(const QByteArray& text)
{
    // Compared as unsigned, because the bytes of a UTF-8 or ANSI name from 0x80 up would be
    // negative as signed characters and be refused.
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
}

QByteArray root_url(const FtpServer& server)
{
    const bool bare_ipv6 = server.address.count(':') > 1 && !server.address.startsWith('[');
    const QByteArray host = server.address.toUtf8().toPercentEncoding("[]:");
    return "ftp://" + (bare_ipv6 ? '[' + host + ']' : host) + ':' + QByteArray::number(server.port) + '/';
}

void open_file(QFile& file, QIODevice::OpenMode mode)
{
    // Unbuffered, so that a write that fails, as on a full disk, shows at once in the count that
    // the download's sink compares.
    if (!file.open(mode | QIODevice::Unbuffered))
        throw Failure(file.fileName() + ": " + file.errorString());
}

} // namespace

/// The library keeps the control connection open from one request to the next.
class FtpConnection::Session {
public:
    Session(const FtpServer& server, Mode mode, std::function<void()> waiting)
        : root_(root_url(server)), waiting_(std::move(waiting))
    {
        if (!curl_)
            throw Failure("file transfer cannot be started");
        set(CURLOPT_PROTOCOLS_STR, "ftp");
        set(CURLOPT_PROXY, "");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_FTPPORT, mode == Mode::Active ? "-" : nullptr);
        set(CURLOPT_FTP_FILEMETHOD, long{CURLFTPMETHOD_SINGLECWD});
        // Without a user name libcurl logs in as anonymous.
        if (!server.user.isEmpty()) {
            set(CURLOPT_USERNAME, to_ansi(server.user).constData());
            set(CURLOPT_PASSWORD, to_ansi(server.password).constData());
        }

        // One patience serves for connecting, for each reply and for a stalled transfer, which is
        // one below 1 byte a second for that long. Waiting for the server to connect in active
        // mode is counted in milliseconds: 20 seconds become 20000.
        const long seconds = server.patience.count();
        for (const CURLoption limit : {CURLOPT_CONNECTTIMEOUT, CURLOPT_SERVER_RESPONSE_TIMEOUT, CURLOPT_LOW_SPEED_TIME})
            set(limit, seconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_ACCEPTTIMEOUT_MS, seconds * 1000);

        set(CURLOPT_WRITEFUNCTION, pass_to_sink);
        set(CURLOPT_READFUNCTION, read_source);
        set(CURLOPT_HEADERFUNCTION, pass_to_sink);
        set(CURLOPT_HEADERDATA, &keep_reply_);
        set(CURLOPT_XFERINFOFUNCTION, report_waiting);
        set(CURLOPT_XFERINFODATA, &waiting_);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_SOCKOPTFUNCTION, accept_only_the_server);
        set(CURLOPT_SOCKOPTDATA, this);
    }

    // The handle keeps its options from one request to the next, so every option that depends on
    // the request is set anew, also to null or 0. Otherwise a download after an upload would still
    // be an upload.
    void perform(const Request& request)
    {
        if (has_control_characters(request.path + request.command))
            throw Failure("a remote name holds a control character");
        // libcurl copies the strings it is given but not this list, which must therefore live
        // until the request has run.
        const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> commands(
            request.command.isEmpty() ? nullptr : curl_slist_append(nullptr, request.command), curl_slist_free_all);

        set(CURLOPT_URL, (root_ + request.path.toPercentEncoding("/")).constData());
        set(CURLOPT_QUOTE, commands.get());
        set(CURLOPT_UPLOAD, long{request.source != nullptr});
        set(CURLOPT_NOBODY, long{!request.sink && !request.source});
        set(CURLOPT_DIRLISTONLY, long{request.sink && request.path.endsWith('/')});
        set(CURLOPT_WRITEDATA, &request.sink);
        set(CURLOPT_READDATA, request.source);
        set(CURLOPT_INFILESIZE_LARGE, curl_off_t{request.source ? request.source->size() : -1});

        // Cleared before the run, so that neither an old reply nor an old stranger can explain a
        // new failure.
        replies_.clear();
        stranger_ = false;
        if (const CURLcode result = curl_easy_perform(curl_.get()); result != CURLE_OK)
            fail(result);
    }

    /// The lines that the server sent during the last request.
    const QByteArrayList& replies() const { return replies_; }

private:
    // The function behind it is variadic and converts nothing: a number must already be a `long`
    // or a `curl_off_t`, as the option demands. Hence the suffixes and the braces at the calls.
    void set(CURLoption option, auto value) { curl_easy_setopt(curl_.get(), option, value); }

    /// In active mode anyone could connect to the port that we offer the server and take or give the file in its
    /// stead: a data connection must come from the address that the control connection reached.
    static int accept_only_the_server(void* session, curl_socket_t socket, curlsocktype purpose)
    {
        // The other sockets are those that we connect ourselves.
        if (purpose != CURLSOCKTYPE_ACCEPT)
            return CURL_SOCKOPT_OK;
        auto& self = *static_cast<Session*>(session);
        const char* server = nullptr;
        curl_easy_getinfo(self.curl_.get(), CURLINFO_PRIMARY_IP, &server);
        const std::string peer = peer_of(socket);
        // An address that cannot be told counts as a stranger's. The flag outlives the callback,
        // because libcurl's result does not give this reason.
        self.stranger_ = peer.empty() || !server || peer != plain_address(server);
        return self.stranger_ ? CURL_SOCKOPT_ERROR : CURL_SOCKOPT_OK;
    }

    [[noreturn]] void fail(CURLcode result) const
    {
        if (stranger_)
            throw Failure("the data connection came from another address than the server");
        // The newest line decides: "550 No such file" becomes an FtpRefusal with code 550, while
        // "150 Opening" or no reply at all leads to libcurl's own message. After a timeout the
        // newest line may belong to an earlier step, so it is not taken as the cause.
        const QByteArray reply = replies_.value(replies_.size() - 1);
        if (const int code = reply.left(3).toInt(); code >= 400 && result != CURLE_OPERATION_TIMEDOUT)
            throw FtpRefusal(code, from_utf8_or_ansi(reply));
        throw Failure(curl_easy_strerror(result));
    }

    QByteArray root_;
    std::function<void()> waiting_;
    QByteArrayList replies_;
    bool stranger_ = false;
    Sink keep_reply_ = [this](QByteArrayView line) {
        if (replies_.size() == most_reply_lines)
            replies_.removeFirst();
        replies_ << line.toByteArray().trimmed();
        return true;
    };
    // Last, because logging out still calls back.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{curl_easy_init(), curl_easy_cleanup};
};

FtpConnection::FtpConnection(const FtpServer& server, Mode mode, std::function<void()> waiting)
    : session_(std::make_unique<Session>(server, mode, std::move(waiting)))
{
    // The first request also connects and logs in, so a wrong address or password already throws
    // here. A server that does not know FEAT may refuse it; then no line equals "UTF8" and names
    // go in the ANSI code page. The lines were trimmed when they were kept, so " UTF8" matches.
    session_->perform({.command = "*FEAT"});
    speaks_utf8_ =
        std::ranges::any_of(session_->replies(), [](const QByteArray& line) { return line.toUpper() == "UTF8"; });
    if (speaks_utf8_)
        session_->perform({.command = "*OPTS UTF8 ON"});
}

// Defined here, where Session is complete, as `unique_ptr` needs for deleting it.
FtpConnection::~FtpConnection() = default;

// Depends on the answer to FEAT, so bytes encoded for one connection need not fit another.
QByteArray FtpConnection::encoded(const QString& name) const
{
    return speaks_utf8_ ? name.toUtf8() : to_ansi(name);
}

QString FtpConnection::decoded(const QByteArray& name) const
{
    return speaks_utf8_ ? QString::fromUtf8(name) : from_ansi(name);
}

// The slash at the end together with a sink makes `perform` ask for bare names. A refusal with
// code 550 gives an empty list; other refusals and failures go on to the caller.
QByteArrayList FtpConnection::list(const QByteArray& folder)
{
    QByteArray listing;
    try {
        session_->perform({.path = folder + '/', .sink = [&](QByteArrayView block) {
                               return listing.append(block).size() <= longest_listing;
                           }});
    } catch (const FtpRefusal& refusal) {
        if (refusal.code != unavailable)
            throw;
    }

    QByteArrayList names;
    // Some servers put the folder before each name: "logs/a.txt" gives "a.txt". Without a slash
    // `lastIndexOf` gives -1 and the whole line is kept. "\r\n" leaves an empty line between two
    // names, which is dropped.
    for (const QByteArray& line : listing.replace('\r', '\n').split('\n'))
        if (const QByteArray name = line.mid(line.lastIndexOf('/') + 1); !name.isEmpty() && name != "." && name != "..")
            names << name;
    return names;
}

// Has the server change into the folder and transfers nothing. Any refusal means no, whatever its
// code, but a lost connection or a timeout still throws.
bool FtpConnection::is_folder(const QByteArray& path)
{
    try {
        session_->perform({.path = path + '/'});
        return true;
    } catch (const FtpRefusal&) {
        return false;
    }
}

void FtpConnection::upload(const QString& local_file, const QByteArray& path)
{
    QFile file(local_file);
    // Opened before the request, so an unreadable local file fails without troubling the server.
    open_file(file, QIODevice::ReadOnly);
    session_->perform({.path = path, .source = &file});
}

// The local file is emptied before the request starts, and after a failure it holds what had
// arrived by then. A short write makes the sink return false, which ends the transfer.
void FtpConnection::download(const QByteArray& path, const QString& local_file)
{
    QFile file(local_file);
    open_file(file, QIODevice::WriteOnly);
    session_->perform({.path = path, .sink = [&](QByteArrayView block) {
                           return file.write(block.data(), block.size()) == block.size();
                       }});
}

void FtpConnection::remove(const QByteArray& path)
{
    session_->perform({.command = "DELE " + path});
}

} // namespace fenro
