/*
 * Turns a reported failure into one warning in the log, taking the place from the caller's
 * function signature.
 */
#include "common/errors.h"

#include <QDebug>

namespace fenro {
namespace {

/// "Cls_DB - DB_RSet_D_D" from "fenro::Recordset fenro::Cls_DB::DB_RSet_D_D(const QString&)".
QString location_text(const QString& signature)
{
    // What precedes the first "(" loses the parameters, and its last piece after a blank loses the
    // return type.
    QString name = signature.section('(', 0, 0).section(' ', -1);
    return name.remove("fenro::").remove("{anonymous}::").replace("::", " - ");
}

} // namespace

void Error_Location(int location, const QString& description, std::source_location caller)
{
    qWarning().noquote().nospace() << "error " << location << " in " << location_text(caller.function_name()) << ": "
                                   << description;
}

} // namespace fenro
