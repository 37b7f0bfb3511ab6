#pragma once

#include <QStringList>

namespace fenro {

/// The selection that a window hands to the graph windows and the printouts. Whoever opens a report writes it.
struct Cls_Report {
    QString car_code;
    QString Driver_Code;
    /// A day with shift drivers replaces it with "day shift/night shift".
    QString Driver_Name;
    /// The car's management number.
    QString Car_Government;
    /// YYYYMMDD or YYMMDD; for the hour before a stop, YYMMDDhhmmss.
    QString Start_Date;
    QString Start_Time;
    QString End_Date;
    QString End_Time;

    /// The refuellings of the extended daily form, each "station,quantity,time,km per litre".
    QStringList m_C_Oil;
    /// The percentage texts of the eleven consumables on the daily form.
    QStringList m_Maintenance;
};

} // namespace fenro
