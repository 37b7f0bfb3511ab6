#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace fenro {

/// By the file's first bytes.
bool is_jet_database(const QString& path);

/// Writes the given columns of the given tables of a Jet 4 file into a new SQLite file, as texts and in the order of
/// their rows. An empty text becomes NULL. Throws a Failure when the file is damaged or lacks one of them.
void convert_jet_database(const QString& path, const std::map<QString, QStringList>& tables, const QString& target,
                          const std::function<void()>& waiting = {});

} // namespace fenro
