#include "exchange/site.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/zip.h"

#include <QDir>
#include <QElapsedTimer>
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

    const QStringList files = extract_zip(archive, path("exp"));
    EXPECT_THAT(QStringList(files).replaceInStrings(path("exp/"), ""),
                ElementsAre("fenro.mdb", "FENRO.INI", "exp (2).mdb", "_.", "fenro (2).mdb", "운행.vkq"));
    for (int number = 1; const QString& file : files)
        EXPECT_EQ(read_file(file).toInt(), number++);
    EXPECT_TRUE(read_file(path("exp/exp.mdb")) == export_template);
}

TEST_F(Zip, ManyFilesOfOneNameTakeNoLongerThanAsManyOfTheirOwnNames)
{
    const auto seconds_to_unpack = [&](const QString& name, bool one_name) {
        ZipEntries entries;
        for (int number = 0; number < 5000; ++number)
            entries.push_back({one_name ? "day.vkq" : QString("%1.vkq").arg(number), {}});
        const QString archive = scratch.filePath(name + ".zip");
        write_archive(archive, entries);
        make_folder(path(name));
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(extract_zip(archive, path(name)).size(), 5000) << name;
        return timer.elapsed() / 1000.0;
    };
    const double own_names = seconds_to_unpack("own", false);
    EXPECT_LT(seconds_to_unpack("one", true), 4 * own_names + 0.5);
    EXPECT_TRUE(QFile::exists(path("one/day (5000).vkq")));
}

TEST_F(Zip, ADamagedOrAbsurdArchiveYieldsNothing)
{
    const QString archive = scratch.filePath("a.zip");
    write_archive(archive, {{"sound", "1"}, {"zeros", QByteArray(20 << 20, '\0')}});
    const QByteArray bomb = read_file(archive);
    write_archive(archive, {{"sound", "1"}, {"second", QByteArray(5000, 'x')}});
    const QByteArray sound = read_file(archive);

    const auto with_last_entry_field = [](QByteArray zip, int offset, quint32 value) {
        qToLittleEndian(value, zip.data() + zip.lastIndexOf("PK\1\2") + offset);
        return zip;
    };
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
