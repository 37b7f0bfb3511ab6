#pragma once

#include <QTableView>

#include <functional>

namespace fenro {

/// Makes single cells of a read-only grid look like headings, for a form that has captions among its values.
void set_label_cells(QTableView& grid, std::function<bool(int row, int column)> is_label);

} // namespace fenro
