#pragma once

#include "platform/database.h"

#include <array>
#include <functional>

namespace fenro {

/// In the order in which they are merged.
inline constexpr std::array merged_tables = {"D_D1", "D_D2", "D_D3", "D_D7", "D_D8", "S_D1", "S_D2", "D_S1"};

/// Adds every row of an exported database, an SQLite or a Jet 4 file, or writes it over the row with its key. That is
/// one transaction; a file that is damaged or lacks a table throws a Failure and changes nothing.
/// `working` is called often, with the number of tables done.
void merge_database(
    Database& database, const QString& path, const std::function<void(int)>& working = [](int) {});

} // namespace fenro
