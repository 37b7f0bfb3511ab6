/*
 * Plays a pack reader on a pseudo-terminal from a dump file. The command line is turned into a
 * ReaderBehaviour, the simulator is built from it and the dump, and the port is printed as lines
 * for the INI file before the event loop runs.
 */
#include "pack/reader_protocol.h"
#include "reader/reader_simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace fenro {
namespace {

using Fault = ReaderBehaviour::Fault;

// Both the options offered and the behaviour read back come from this table, so a new fault needs
// only a row here.
const struct {
    const char* option;
    const char* description;
    Fault fault;
} faults[] = {
    {"cut", "Cut the reply for this block short, once.", Fault::CutReply},
    {"garble", "Garble the reply for this block, once.", Fault::GarbledReply},
    {"silent", "Fall silent when this block is asked for.", Fault::FallSilent},
    {"unplug", "Disappear while this block is sent.", Fault::Unplug},
};

ReaderBehaviour behaviour_of(const QCommandLineParser& parser)
{
    ReaderBehaviour behaviour;
    behaviour.baud = parser.isSet("fast") ? 0 : reader_baud;
    behaviour.split_pause = std::chrono::milliseconds(parser.value("split").toInt());
    behaviour.pack_inserted = !parser.isSet("no-pack");
    // There is room for one fault: if several are given, the last in table order wins. "2/5"
    // becomes page 2, block 5; a missing or unreadable number becomes 0.
    for (const auto& fault : faults)
        if (const QString place = parser.value(fault.option); !place.isEmpty()) {
            behaviour.fault = fault.fault;
            behaviour.faulty_block = {place.section('/', 0, 0).toInt(), place.section('/', 1).toInt()};
        }
    return behaviour;
}

int run(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays the serial pack reader on a pseudo-terminal. The dump is never changed.");
    parser.addHelpOption();
    parser.addPositionalArgument("dump", "The pack in the reader, as `fenro-sample dump` writes it.");
    parser.addOptions({{"fast", "Do not keep to the speed of the line."},
                       {"split", "Pause in the middle of each reply.", "ms"},
                       {"no-pack", "Report that no pack is inserted."}});
    for (const auto& fault : faults)
        parser.addOption({fault.option, fault.description, "page/block"});
    parser.process(application);
    // showHelp() ends the process, so the index below always has its argument.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const ReaderSimulator reader(PackDump::load(parser.positionalArguments()[0]), behaviour_of(parser));
    // std::endl flushes, so a program reading this through a pipe gets the port before exec()
    // blocks.
    std::cout << "; for FENRO.INI\n[READER]\nCOM1=" << reader.device().toStdString() << std::endl;
    return application.exec();
}

} // namespace
} // namespace fenro

// The try covers the whole body, so a failure to load the dump ends in a message and exit code 1.
int main(int argc, char** argv)
try {
    return fenro::run(QCoreApplication(argc, argv));
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
