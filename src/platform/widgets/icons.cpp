#include "platform/widgets/icons.h"

#include <array>

namespace fenro {
namespace {

/// In the order of `Icon`.
constexpr std::array file_names{
    "fenro",  "new",         "edit",        "save",         "delete",       "cancel",         "ok",         "exit",
    "print",  "preview",     "spreadsheet", "search",       "read",         "write",          "import",     "export",
    "upload", "download",    "folder",      "compact",      "check",        "calculate",      "connect",    "pack",
    "usb",    "graph",       "stop_graph",  "daily_report", "daily_status", "monthly_status", "overspeed",  "brake",
    "fuel",   "trip_report", "maintenance", "car",          "driver",       "route",          "statistics", "settings",
    "input",  "help",        "calendar"};
static_assert(file_names.size() == static_cast<size_t>(Icon::Calendar) + 1);

} // namespace

QIcon icon(Icon which)
{
    return QIcon(QString(":/icons/%1.svg").arg(file_names.at(static_cast<size_t>(which))));
}

} // namespace fenro
