#pragma once

#include "pack/pack_commands.h"
#include "reader/reader_simulator.h"
#include "sample/sample_pack.h"
#include "support/program_test.h"

namespace fenro {

/// A program that is connected to a simulated reader, whose pack holds 1 to 5 March 2024 of the first sample car.
struct ReaderTest : ProgramTest {
    ReaderTest()
    {
        name_only_port(app.folder(), reader.device());
        SSCommand9_Click(app);
        messages();
        reader.take_commands();
    }

    ~ReaderTest() override { close_port(); }

    void close_port() { Obj_IO(app).reader.connect({}); }

    void change_pack(BlockAddress address, BlockField field, const QString& hex)
    {
        PackDump pack = reader.pack();
        pack[address].put(field, hex);
        reader.insert(pack);
    }

    void set_system(BlockField field, const QString& hex) { change_pack(system_page::address, field, hex); }
    QString in_system(BlockField field) { return reader.pack()[system_page::address][field]; }

    template <class Value, class Given>
    void behave(Value ReaderBehaviour::*trait, Given value)
    {
        ReaderBehaviour behaviour;
        behaviour.*trait = value;
        reader.behave(behaviour);
    }

    void fail_at(BlockAddress block, ReaderBehaviour::Fault fault)
    {
        ReaderBehaviour behaviour;
        behaviour.fault = fault;
        behaviour.faulty_block = block;
        reader.behave(behaviour);
    }

    /// The start dates of the stored days, with blanks between them.
    QString stored_days() { return database.column("SELECT D_F4 FROM D_D1 ORDER BY 1").join(' '); }

    const QDate last_day{2024, 3, 5};
    ReaderSimulator reader{sample::pack(0, 5, last_day)};
};

} // namespace fenro
