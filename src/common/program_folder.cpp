/*
 * Settles which folder is the program's root, reads single values from its configuration file and
 * creates what is missing in it. The root is made absolute once, so later paths do not depend on
 * the working directory.
 */
#include "common/program_folder.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace fenro {

ProgramFolder::ProgramFolder(const QString& root) : root_(QDir(root).absolutePath()) {}

ProgramFolder ProgramFolder::locate()
{
    if (const QString home = qEnvironmentVariable("FENRO_HOME"); !home.isEmpty())
        return ProgramFolder(home);
    if (const ProgramFolder beside(QCoreApplication::applicationDirPath()); QFile::exists(beside.configuration_file()))
        return beside;
    return ProgramFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/fenro");
}

QString ProgramFolder::configured(const QString& section, const QString& key) const
{
    const QSettings file(configuration_file(), QSettings::IniFormat);
    // QSettings names a value "section/key", here "MAIN/MAIN NUMBER". Going through all the names
    // lets the case differ.
    for (const QString& name : file.allKeys())
        if (name.compare(section + '/' + key, Qt::CaseInsensitive) == 0)
            return file.value(name).toString().trimmed();
    return {};
}

void ProgramFolder::complete() const
{
    // What lies in the folder is private through it.
    make_private_folder(root_);
    // "." is the root itself, so it is tested for writing like its subfolders.
    for (const char* name : {".", "db", "Dat", "exp", "new", "recieve", "qdx", "fuelxls", "report"}) {
        make_folder(path(name));
        if (!QFileInfo(path(name)).isWritable())
            throw Failure(path(name) + ": " + qt_error_string(EACCES));
    }
    // Only a missing file is written; existing settings are left alone.
    if (!QFile::exists(configuration_file()))
        write_file(configuration_file(), "[MAIN]\nMAIN SERVER=FENRO\nMAIN NUMBER=00000000\n");
}

} // namespace fenro
