#pragma once

#include "platform/database.h"

#include <QStringList>

namespace fenro {

// S_D16: the months, YYMM, whose monthly file the server has yet to get.

void mark_month_for_upload(Database& database, const QString& month);
void mark_month_uploaded(Database& database, const QString& month);
/// Oldest first.
QStringList months_to_upload(Database& database);

} // namespace fenro
