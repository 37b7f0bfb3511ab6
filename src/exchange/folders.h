#pragma once

#include "common/program_folder.h"

#include <QStringList>

// The folders through which data come and go, and the kinds of file that wait in them.
namespace fenro {

/// Day files and archives of them.
inline constexpr const char* receive_folder = "recieve";
/// Exported databases and archives of them.
inline constexpr const char* exp_folder = "exp";
/// Files to upload.
inline constexpr const char* send_folder = "new";

enum class FileKind { Archive, DayFile, ExportedDatabase, Other };

/// By its ending, which is all in small or all in capital letters. The export template is of no kind.
FileKind kind_of(const QString& path);

/// The files of the exchange folder `name`, by their names. Those that came under one name are in the order of their
/// coming.
QStringList waiting_files(const ProgramFolder& folder, const QString& name);
/// Those of one kind, without this installation's own exports.
QStringList waiting_files(const ProgramFolder& folder, const QString& name, FileKind kind);

/// Whether the automatic import would find the file.
bool lies_in_exchange_folder(const ProgramFolder& folder, const QString& path);

/// Moves the file into the folder "failed" beside it, and gives its new path.
QString set_aside(const QString& path);

} // namespace fenro
