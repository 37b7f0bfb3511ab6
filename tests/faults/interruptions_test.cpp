/*
 * Interrupts operations at many of their disk changes and checks that the stored data is either as
 * before or complete. SetUp prepares a site, keeps a copy of it, and runs the operation once
 * undisturbed to learn the expected result and the number of points. For each point tried, the
 * site is put back from the copy, the operation is cut off there, the program is started again,
 * and the operation is repeated. The runs are separate processes, so preparing and performing
 * share nothing but files.
 */
#include "cardio/frm_pack_read1.h"
#include "common/child_windows.h"
#include "evaluation/frm_register_average.h"
#include "exchange/frm_db_main.h"
#include "exchange/importing.h"
#include "faults/fixtures.h"
#include "faults/interruption.h"
#include "pack/pack_commands.h"
#include "platform/files.h"
#include "reader/reader_simulator.h"
#include "sample/sample_card.h"
#include "sample/sample_pack.h"
#include "support/archive.h"
#include "support/controls.h"
#include "support/testing.h"
#include "texts/standard.h"
#include "tripdb/schema.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLabel>
#include <QRegularExpression>

#include <filesystem>
#include <iostream>
#include <map>

namespace fenro {
namespace {

/// What an operation stores whole or not at all.
enum class Unit { Everything, Day };

struct Operation {
    const char* name;
    Unit unit;
    /// Adds to a program folder that holds 8 to 10 March of two cars.
    void (*prepare)(Run&);
    void (*perform)(Run&);
    /// How its message of success begins.
    QString (*success)();
};

void insert_card(Run& run)
{
    sample::card(4, 3, march(12)).write(run.start().pack_folder());
}

void read_card(Run& run)
{
    click(run.start().windows().show<frmPack_Read1>(), "Cmd_Save");
}

void insert_pack(Run& run)
{
    sample::pack(0, 2, march(12)).save(run.outside("pack.Bad"));
}

void read_pack(Run& run)
{
    const auto reader = std::make_shared<ReaderSimulator>(PackDump::load(run.outside("pack.Bad")));
    // The reader's state lives in pack.Bad between runs. This is set before the start, so even a
    // kill at the first point saves what the reader then holds.
    run.at_end = [reader, path = run.outside("pack.Bad")] { reader->pack().save(path); };
    name_only_port(run.folder, reader->device());
    Program& app = run.start();
    SSCommand9_Click(app);
    // Drops what was shown so far, so that only the messages of the reading itself are judged.
    run.dialogs.take_messages();
    Pack_Select(app, PackCommand::ReadNewDays);
}

void receive_day_files(Run& run)
{
    write_file(run.folder.path("recieve/a.vkq"), sample::day_file(0, march(11)));
    write_archive(run.folder.path("recieve/b.zip"), {{"b.vkq", sample::day_file(2, march(11))}});
}

void receive_export(Run& run)
{
    write_archive(run.folder.path("exp/a.zip"), {{"a.mdb", exported_database({3, 3, march(12)})}});
}

void import_waiting_files(Run& run)
{
    // Serves both Reception and Merge; what gets imported depends on the files that the
    // preparation left.
    MDIForm_Activate(run.start());
}

void change_criteria(Run& run)
{
    run.start().database().execute("UPDATE S_D10 SET D_F2 = '500'");
}

void rescore(Run& run)
{
    click(run.start().windows().show<frmRegister_Average>(), "Command3");
}

void free_pages(Run& run)
{
    // contents_of counts free pages, and the pages freed here make a compaction visible there.
    run.start().database().execute("DELETE FROM D_D7");
}

void compact_and_restart(Run& run)
{
    click(frmDB_Main::open(run.start(), frmDB_Main::Type::Compaction), "Command1_0");
    run.start();
}

QString operation_success()
{
    return Text::OperationSuccess;
}

const Operation operations[] = {
    {"CardImport", Unit::Everything, insert_card, read_card, [] { return QString("데이터 읽기 완료"); }},
    {"PackRead", Unit::Day, insert_pack, read_pack, [] { return Text::PackReadComplete.str(); }},
    {"Reception", Unit::Day, receive_day_files, import_waiting_files, operation_success},
    {"Merge", Unit::Everything, receive_export, import_waiting_files, operation_success},
    {"Rescoring", Unit::Everything, change_criteria, rescore, operation_success},
    {"Compaction", Unit::Everything, free_pages, compact_and_restart, [] { return QString("최적화가 완료"); }},
};

// The text becomes part of the test's name, so it may hold only letters, digits and underscores.
void PrintTo(const Operation& operation, std::ostream* out)
{
    *out << operation.name;
}

/// Digests, by the name of what they stand for.
using Digests = std::map<QString, QString>;

QString digest(const QByteArray& content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex().left(8);
}

struct Contents {
    Digests tables;
    Digests days;
};

Contents contents_of(const ProgramFolder& folder)
{
    const std::unique_ptr<Database> database = open_trip_database(folder.database_file());
    EXPECT_TRUE(database->is_sound());
    Contents contents;
    contents.tables["free pages"] = *database->value("PRAGMA freelist_count");
    for (const QString& table : database->column("SELECT name FROM sqlite_schema WHERE type = 'table'"))
        contents.tables[table] = digest(rows_of(*database, table).join('\n').toUtf8());
    // A row starts with its quoted key, so the text between the first two quotation marks is the
    // day. The digests from all day tables are strung together under it, so a day missing from one
    // table differs from a whole one.
    for (const char* table : day_tables)
        for (const QString& row : rows_of(*database, table))
            contents.days[row.section('\'', 1, 1)] += digest(row.toUtf8());
    return contents;
}

// By the last part of the pattern, "a.vkq.QwErTy" is passed over while "a.mdb.origin" is kept. The
// database is listed without a digest, since contents_of compares its rows.
Digests files_in(const ProgramFolder& folder)
{
    // The work files, the port's name, and what a kill leaves of a file that was about to replace another.
    static const QRegularExpression passing(R"(^Dat/|^FENRO\.INI$|\.\w+\.[A-Za-z]{6}$(?<!\.origin))");
    Digests files;
    for (QDirIterator entries(folder.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString path = entries.next();
        if (const QString name = QDir(folder.root()).relativeFilePath(path); !name.contains(passing))
            files[name] = path == folder.database_file() ? QString() : digest(read_file(path));
    }
    return files;
}

/// Runs the operation undisturbed, and then interrupted at one point after another.
class Interrupted : public testing::TestWithParam<Operation> {
protected:
    void SetUp() override
    {
        QLabel("a가").sizeHint(); // loads the fonts once, for all runs
        sample::create_fleet_folder(folder_, {2, 3, march(10)});
        Run::of(folder_, operation_.prepare);
        // An extra start, so that whatever starting alone changes is already in the state before.
        Run::of(folder_, &Run::start);
        before_ = contents_of(folder_);
        // The whole site is copied, with the files beside the program folder, such as pack.Bad.
        std::filesystem::copy(site_, prepared_, std::filesystem::copy_options::recursive);

        undisturbed_ = Run::of(folder_, operation_.perform);
        after_ = contents_of(folder_);
        files_after_ = files_in(folder_);
        ASSERT_TRUE(shows_success(undisturbed_)) << undisturbed_.messages.join('\n');
        ASSERT_NE(after_.tables, before_.tables);
        ASSERT_GE(undisturbed_.points, 10);
    }

    /// At evenly spaced points, no more than $FENRO_FAULT_POINTS.
    void interrupt_by(Fault fault)
    {
        const int count = std::min(qEnvironmentVariable("FENRO_FAULT_POINTS", "40").toInt(), undisturbed_.points);
        std::cout << count << " of " << undisturbed_.points << " points\n";
        for (int i = 1; i <= count && !HasFailure(); ++i) {
            // With 100 points and 40 tries this gives 2, 5, 7 and so on up to 100, so the last
            // point is among them. count is never above the number of points, so no point comes
            // twice.
            const int point = i * undisturbed_.points / count;
            std::filesystem::remove_all(site_);
            std::filesystem::copy(prepared_, site_, std::filesystem::copy_options::recursive);
            const RunOutcome outcome = Run::of(folder_, operation_.perform, {fault, point});
            SCOPED_TRACE(QString("point %1 of %2, which showed: %3")
                             .arg(point)
                             .arg(undisturbed_.points)
                             .arg(outcome.messages.join(" | ")));
            // A killed run saves its count as it dies, and DiskWatch stops counting once the disk
            // is full, so both end at exactly this point. A lower number means that the run did
            // not get as far as the undisturbed one.
            ASSERT_EQ(outcome.points, point);
            check_next_start(outcome, fault);
            check_second_run();
        }
    }

private:
    bool shows_success(const RunOutcome& outcome) const
    {
        return std::ranges::any_of(outcome.messages,
                                   [&](const QString& text) { return text.startsWith(operation_.success()); });
    }

    void check_next_start(const RunOutcome& interrupted, Fault fault)
    {
        EXPECT_THAT(Run::of(folder_, &Run::start).messages, testing::IsEmpty());
        Contents now = contents_of(folder_);
        // Once success was shown, the result must be complete, even if the fault came later.
        // Without it, a full disk must bring at least one message that the undisturbed run does
        // not show, so silence fails too. A kill may end without a word.
        if (shows_success(interrupted)) {
            EXPECT_EQ(now.tables, after_.tables);
        } else if (fault == Fault::FullDisk) {
            EXPECT_THAT(interrupted.messages, testing::Not(testing::IsSubsetOf(undisturbed_.messages)))
                << "no complaint";
        }
        if (operation_.unit == Unit::Everything) {
            EXPECT_THAT(now.tables, testing::AnyOf(before_.tables, after_.tables));
        }

        // A day that was not there before has an empty text in before_, so it may be absent until
        // an earlier point has found it whole. This relies on trying the points in rising order.
        for (const auto& [day, whole] : after_.days) {
            // What an earlier point found committed, a later one must find too.
            EXPECT_THAT(now.days[day], testing::AnyOf(whole, before_.days[day])) << day;
            before_.days[day] = now.days[day];
        }
    }

    /// It has only what the first left, so a source that was lost shows here.
    void check_second_run()
    {
        Run::of(folder_, operation_.perform);
        EXPECT_EQ(contents_of(folder_).tables, after_.tables);
        EXPECT_EQ(files_in(folder_), files_after_);
    }

    const Operation& operation_ = GetParam();
    const QTemporaryDir scratch_;
    // DiskWatch compares the start of paths, and those of open files come from /proc with links
    // resolved. With a symbolic link left in this path, writes to the folder would go unseen.
    const std::filesystem::path site_ = std::filesystem::canonical(scratch_.path().toStdString()) / "site";
    const std::filesystem::path prepared_ = site_.parent_path() / "prepared";
    const ProgramFolder folder_{QString::fromStdString(site_ / "program")};
    Contents before_;
    Contents after_;
    Digests files_after_;
    RunOutcome undisturbed_;
};

TEST_P(Interrupted, ByAKillLosesNothingAndIsFinishedByASecondRun)
{
    interrupt_by(Fault::Kill);
}

TEST_P(Interrupted, ByAFullDiskSaysSoLosesNothingAndIsFinishedByASecondRun)
{
    interrupt_by(Fault::FullDisk);
}

INSTANTIATE_TEST_SUITE_P(, Interrupted, testing::ValuesIn(operations), testing::PrintToStringParamName());

} // namespace
} // namespace fenro
