/*
 * Checks what unpacking leaves in a folder: the names and contents of the files, or nothing at all
 * when the archive is damaged. The tests write an archive, give it to extract_zip, and compare the
 * returned paths with the bytes behind them.
 */
#include "exchange/site.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/zip.h"

#include <QDir>
#include <QtEndian>

namespace fenro {
namespace {

using testing::ElementsAre;
using Zip = SiteTest;

TEST_F(Zip, EntriesStayInTheFolderAndOverwriteNothing)
{
    const QByteArray export_template = read_file(path("exp/exp.mdb"));
    const QString archive = scratch.filePath("a.zip");
    write_archive(archive, {{"../db/fenro.mdb", "1"},
                            {"..\\..\\FENRO.INI", "2"},
                            {"folder/", ""},
                            {"/exp.mdb", "3"},
                            {"folder/..", "4"},
                            {"other/fenro.mdb", "5"},
                            {"운행.vkq", "6"}});

    // Only the last part of an entry's name counts, after either kind of slash. "folder/" gives no
    // file, "exp.mdb" is taken already and becomes "exp (2).mdb", and ".." becomes "_.".
    const QStringList files = extract_zip(archive, path("exp"));
    EXPECT_THAT(QStringList(files).replaceInStrings(path("exp/"), ""),
                ElementsAre("fenro.mdb", "FENRO.INI", "exp (2).mdb", "_.", "fenro (2).mdb", "운행.vkq"));
    // The contents count up in archive order, which ties each returned path to its own entry.
    for (int number = 1; const QString& file : files)
        EXPECT_EQ(read_file(file).toInt(), number++);
    EXPECT_TRUE(read_file(path("exp/exp.mdb")) == export_template);
}

TEST_F(Zip, FilesOfOneNameAreNumberedPastTheFilesAlreadyThere)
{
    make_folder(path("in"));
    for (const char* name : {"in/day.vkq", "in/day (3).vkq"})
        write_file(path(name), "old");
    const QString archive = scratch.filePath("a.zip");
    write_archive(archive, {{"day.vkq", "1"}, {"day.vkq", "2"}, {"x/day.vkq", "3"}, {"other", "4"}, {"day.vkq", "5"}});

    // The 1st entry finds "day.vkq" taken and gets 2; the 2nd finds 2 and 3 taken and gets 4.
    // "x/day.vkq" loses its folder and gets 5.
    const QStringList files = extract_zip(archive, path("in"));
    EXPECT_THAT(QStringList(files).replaceInStrings(path("in/"), ""),
                ElementsAre("day (2).vkq", "day (4).vkq", "day (5).vkq", "other", "day (6).vkq"));
    for (int number = 1; const QString& file : files)
        EXPECT_EQ(read_file(file).toInt(), number++);
    EXPECT_EQ(read_file(path("in/day (3).vkq")), "old");
}

TEST_F(Zip, ADamagedOrAbsurdArchiveYieldsNothing)
{
    const QString archive = scratch.filePath("a.zip");
    write_archive(archive, {{"sound", "1"}, {"zeros", QByteArray(20 << 20, '\0')}});
    const QByteArray bomb = read_file(archive);
    write_archive(archive, {{"sound", "1"}, {"second", QByteArray(5000, 'x')}});
    const QByteArray sound = read_file(archive);

    // PK\1\2 opens an entry's record in the central directory, so the last match is the second
    // entry's. There the CRC-32 stands at offset 16 and the unpacked size at 24.
    const auto with_last_entry_field = [](QByteArray zip, int offset, quint32 value) {
        qToLittleEndian(value, zip.data() + zip.lastIndexOf("PK\1\2") + offset);
        return zip;
    };
    // The first entry is sound in the first three cases, and must not stay behind when the second
    // is refused.
    const std::pair<const char*, QByteArray> cases[] = {{"bomb", bomb},
                                                        {"understated size", with_last_entry_field(bomb, 24, 100)},
                                                        {"wrong checksum", with_last_entry_field(sound, 16, 1)},
                                                        {"cut", sound.chopped(30)}};
    for (const auto& [name, content] : cases) {
        write_file(archive, content);
        EXPECT_THROW(extract_zip(archive, path("new")), Failure) << name;
        EXPECT_TRUE(QDir(path("new")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) << name;
    }
}

} // namespace
} // namespace fenro
