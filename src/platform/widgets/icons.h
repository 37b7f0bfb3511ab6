#pragma once

#include <QIcon>

namespace fenro {

/// The program's pictures, drawn in resources/icons.
enum class Icon {
    Application,
    New,
    Edit,
    Save,
    Delete,
    Cancel,
    Ok,
    Exit,
    Print,
    Preview,
    Spreadsheet,
    Search,
    Read,
    Write,
    Import,
    Export,
    Upload,
    Download,
    Folder,
    Compact,
    Check,
    Calculate,
    Connect,
    Pack,
    Usb,
    Graph,
    StopGraph,
    DailyReport,
    DailyStatus,
    MonthlyStatus,
    Overspeed,
    Brake,
    Fuel,
    TripReport,
    Maintenance,
    Car,
    Driver,
    Route,
    Statistics,
    Settings,
    Input,
    Help,
    Calendar
};

/// Sharp at any size and pixel density; pale grey on a disabled control.
QIcon icon(Icon which);

} // namespace fenro
