#pragma once

#include "common/program.h"
#include "harness/measuring.h"
#include "sample/sample_fleet.h"

#include <QTemporaryDir>

namespace fenro {

/// 73,000 days: 200 cars from 1 January to 31 December 2023.
inline const sample::Fleet large_fleet{200, 365, {2023, 12, 31}};
/// 100 days.
inline const sample::Fleet small_fleet{10, 10, {2023, 12, 31}};
inline const sample::Fleet no_fleet{0, 0, {2023, 12, 31}};

/// Agrees to every question, picks nothing, and keeps what it was told.
class QuietDialogs final : public Dialogs {
public:
    QStringList messages;

    void show(const Message& message) override { messages << message.text; }
    bool ask(const Message&) override { return true; }
    std::optional<QString> ask_text(const Message&, const QString&) override { return std::nullopt; }
    QString choose_file(const FileRequest&) override { return {}; }
    QString choose_new_file(const FileRequest&) override { return {}; }
    QString choose_folder(const FileRequest&) override { return {}; }
    bool choose_printer(QPrinter&) override { return false; }
    bool open_document(const QString&) override { return true; }
};

/// A program on a copy of its own of a sample fleet. Each fleet is generated once and kept in the user's cache folder.
class BenchProgram {
public:
    explicit BenchProgram(const sample::Fleet& fleet = large_fleet);

    /// Shows the area of the child windows with the room that it has on a screen of 1366 x 768.
    void show_area();
    /// A run in which the program had something to say did not do the work that was to be measured.
    void expect_no_message(benchmark::State& state) const;

    QTemporaryDir scratch;
    QuietDialogs dialogs;
    Program app;
};

/// One copy of the large fleet for all benchmarks of an executable, with the area of its windows shown.
BenchProgram& large_program();

} // namespace fenro
