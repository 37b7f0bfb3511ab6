/*
 * Packs a single file into a new archive and unpacks whole archives with libzip. Both ways write
 * into a hidden work folder beside the goal first and move files to their final place only once
 * they are complete. Extraction checks the number and stated sizes of the entries before it writes
 * anything, and holds each entry to its stated size while unpacking.
 */
#include "platform/zip.h"

#include "platform/code_page.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <QDir>
#include <QScopeGuard>
#include <QStorageInfo>

#include <zip.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace fenro {
namespace {

/// Sample strings shrink to a third at this level; the usual one gains little more and takes five times as long.
constexpr int compression_level = 1;

constexpr qint64 most_entries = 100'000;
// The cast comes before the shift because 16 << 30 does not fit an int.
constexpr quint64 largest_content = quint64(16) << 30;
/// A database of idle days shrinks a hundredfold, a run of zeros a thousandfold. A small archive may do either.
constexpr quint64 greatest_ratio = 400;
constexpr quint64 harmless_content = 16 << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The index names the entry in the archive and also its temporary file. The size is what the
// archive claims; unpack() enforces it.
struct Entry {
    zip_uint64_t index;
    QString name;
    quint64 size;
};

Failure zip_failure(const QString& reason)
{
    return Failure("zip: " + reason);
}

// Names the full disk itself rather than relying on errno, which need not be set here.
DiskFull disk_full()
{
    return DiskFull("zip: " + qt_error_string(ENOSPC));
}

// The archive is held with zip_discard, so leaving early by an exception drops all pending
// changes.
Archive open_archive(const QString& path, int flags)
{
    int code = 0;
    if (zip_t* archive = zip_open(QFile::encodeName(path), flags, &code))
        return {archive, zip_discard};
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before that is released.
    const QString reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw zip_failure(reason);
}

/// The files, without the folders.
std::vector<Entry> entries_of(zip_t* archive)
{
    const qint64 count = zip_get_num_entries(archive, 0);
    if (count > most_entries)
        throw zip_failure("too many files");
    std::vector<Entry> entries;
    for (qint64 index = 0; index < count; ++index) {
        zip_stat_t facts;
        // Raw names keep libzip from converting them by its own guess; the decoding happens below.
        if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &facts) != 0 || !facts.name)
            throw zip_failure(zip_strerror(archive));
        // Older programs write names in the ANSI code page.
        if (const QString name = from_utf8_or_ansi(facts.name); !name.endsWith('/') && !name.endsWith('\\'))
            entries.push_back({facts.index, name, facts.size});
    }
    return entries;
}

void require_sane_size(const std::vector<Entry>& entries, quint64 packed_size, const QString& folder)
{
    // An archive of 10,000 bytes would get 4,000,000 and is raised to 16 MiB, one of 1,000,000
    // bytes gets 400,000,000, and one of 100,000,000 is held to 16 GiB.
    const quint64 most = std::clamp(packed_size * greatest_ratio, harmless_content, largest_content);
    quint64 total = 0;
    for (const Entry& entry : entries) {
        // The total never exceeds the limit, so this subtraction cannot wrap, while adding a huge
        // claimed size first could.
        if (entry.size > most - total)
            throw zip_failure("the content is too large");
        total += entry.size;
    }
    // A negative answer means that the free space is unknown, and the check is left out.
    if (const qint64 available = QStorageInfo(folder).bytesAvailable(); available >= 0 && total > quint64(available))
        throw disk_full();
}

void unpack(zip_t* archive, const Entry& entry, const QString& path, const std::function<void()>& working)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> packed(zip_fopen_index(archive, entry.index, 0),
                                                                    zip_fclose);
    if (!packed)
        throw zip_failure(zip_strerror(archive));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw zip_failure(file.errorString());

    // Reading on to the end is what verifies the checksum.
    QByteArray block(1 << 18, Qt::Uninitialized);
    // Zero ends the loop; an error is negative and so still enters it.
    while (const qint64 size = zip_fread(packed.get(), block.data(), block.size())) {
        if (size < 0)
            throw zip_failure(zip_file_strerror(packed.get()));
        // The position is what has been written so far. Testing before the write keeps the entry
        // within the size that require_sane_size() counted.
        if (static_cast<quint64>(file.pos() + size) > entry.size)
            throw zip_failure(entry.name + " is larger than the archive says");
        if (file.write(block.data(), size) != size) {
            if (file.error() == QFile::ResourceError)
                throw disk_full();
            throw zip_failure(file.errorString());
        }
        if (working)
            working();
    }
}

void add_file(zip_t* archive, const QString& file)
{
    // libzip reads the file only when the archive is closed, so it must stay in place until then.
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(file), 0, -1);
    const qint64 index = source ? zip_file_add(archive, QFileInfo(file).fileName().toUtf8(), source, 0) : -1;
    // The archive owns the source once it is added; after a failure it is still ours to free.
    if (index < 0)
        zip_source_free(source);
    if (index < 0 || zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, compression_level) != 0)
        throw zip_failure(zip_strerror(archive));
}

/// A hidden folder inside `folder` for files that are not complete yet. A run that was killed may have left it.
class Workplace {
public:
    // Clears whatever is there, so only one workplace may exist for a folder at a time.
    explicit Workplace(const QString& folder) : path_(folder + "/.unfinished")
    {
        QDir(path_).removeRecursively();
        make_folder(path_);
    }
    // A copy would delete the folder while the first object still uses it.
    Workplace(const Workplace&) = delete;
    ~Workplace() { QDir(path_).removeRecursively(); }

    // Numbers instead of entry names, so equal names or names with folders in them cannot collide
    // or lead elsewhere.
    QString file(quint64 number) const { return path_ + '/' + QString::number(number); }

private:
    QString path_;
};

} // namespace

void make_zip(const QString& archive, const QString& file, const QString& comment, const std::function<void()>& working)
{
    const Workplace workplace(QFileInfo(archive).absolutePath());
    Archive zip = open_archive(workplace.file(0), ZIP_CREATE);
    add_file(zip.get(), file);

    // The callback takes a plain void pointer, hence a copy that is not const. It has to live
    // until zip_close(), which does the packing and reports progress.
    std::function<void()> listener = working;
    const auto report = [](zip_t*, double, void* state) { (*static_cast<std::function<void()>*>(state))(); };
    if (listener)
        zip_register_progress_callback_with_state(zip.get(), 0.0005, report, nullptr, &listener);

    const QByteArray note = comment.toUtf8();
    // If closing fails, the archive is still open: its error can be read, and the pointer discards
    // it.
    if (zip_set_archive_comment(zip.get(), note, note.size()) != 0 || zip_close(zip.get()) != 0)
        throw zip_failure(zip_strerror(zip.get()));
    zip.release(); // closing has freed it
    replace_file(workplace.file(0), archive);
}

QStringList extract_zip(const QString& archive, const QString& folder, const std::function<void()>& working)
{
    const Archive zip = open_archive(archive, ZIP_RDONLY);
    const std::vector<Entry> entries = entries_of(zip.get());
    require_sane_size(entries, QFileInfo(archive).size(), folder);

    const Workplace workplace(folder);
    // Everything is unpacked before anything moves, so a damaged entry leaves no files of this
    // archive in the folder proper.
    for (const Entry& entry : entries)
        unpack(zip.get(), entry, workplace.file(entry.index), working);

    QStringList paths;
    // If a move or the listener throws, the files already moved are removed again.
    auto take_back = qScopeGuard([&] {
        for (const QString& path : paths)
            QFile::remove(path);
    });
    FolderFilling filling(folder);
    for (const Entry& entry : entries) {
        paths << filling.move_into(entry.name, workplace.file(entry.index));
        if (working)
            working();
    }
    take_back.dismiss();
    return paths;
}

// An archive that cannot be opened gives an empty text, not a Failure, just like one without a
// comment.
QString zip_comment(const QString& archive)
{
    const Archive zip(zip_open(QFile::encodeName(archive), ZIP_RDONLY, nullptr), zip_discard);
    return zip ? QString::fromUtf8(zip_get_archive_comment(zip.get(), nullptr, 0)) : QString();
}

} // namespace fenro
