#pragma once

#include <QString>

namespace fenro {

/// The one writable folder that holds everything the program keeps.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& root);

    /// $FENRO_HOME when set, else the executable's folder when FENRO.INI lies there, else fenro/ in the user's data.
    static ProgramFolder locate();

    const QString& root() const { return root_; }
    QString path(const QString& relative) const { return root_ + '/' + relative; }

    QString configuration_file() const { return path("FENRO.INI"); }
    QString database_file() const { return path("db/fenro.mdb"); }
    /// The key of the stored secrets.
    QString key_file() const { return path("fenro.key"); }
    QString export_template() const { return path("exp/exp.mdb"); }

    /// A value of FENRO.INI, as in `configured("MAIN", "MAIN NUMBER")`; empty when it has none.
    QString configured(const QString& section, const QString& key) const;

    /// Creates the folders and the configuration file where they are missing; the folder itself, when it is made here,
    /// is its owner's alone. Throws when it cannot be written to.
    void complete() const;

private:
    QString root_;
};

} // namespace fenro
