#pragma once

#include "common/program.h"
#include "pack/serial_reader.h"

namespace fenro {

/// How a pack operation ended. No check gives the two old-format states or MemoryError: their marks are not known.
enum class PackResult {
    Done = 0,
    FileError = 4,
    StampNotWritten = 5,
    ReadFailed = 7,
    BadPack = 8,
    CheckFailed = 9,
    InitialState = 11,
    NormalPack = 12,
    OldInitialState = 13,
    NormalOldPack = 14,
    DateError = 15,
    WrongSecondByte = 16,
    WrongFirstByte = 17,
    MemoryError = 18,
    NoPack = 19,
    PackError = 20,
    ReaderGone = 21,
};

/// The link to the pack.
struct Cls_IO {
    SerialReader reader;
    /// Packs are reached through `reader`, and not through the device library. Only "Connect Analyzer" sets it.
    bool Serial_Reader_Found = false;

    /// The first and the last day of a range read, YYMMDD.
    QString m_Sel_SDate;
    QString m_Sel_EDate;

    /// Told how far a read of many blocks has come.
    std::function<void(qint64 done, qint64 total)> on_progress;

    void report_progress(qint64 done, qint64 total) const
    {
        if (on_progress)
            on_progress(done, total);
    }
};

inline Cls_IO& Obj_IO(Program& app)
{
    return app.service<Cls_IO>();
}

} // namespace fenro
