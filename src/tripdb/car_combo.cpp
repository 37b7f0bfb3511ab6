/*
 * Builds one row of three texts for each car that list_cars returns, in the order of the captions.
 */
#include "tripdb/car_combo.h"

namespace fenro {

void offer_cars(ColumnCombo& combo, Database& database, const QString& route)
{
    QList<QStringList> rows;
    for (const Car& car : list_cars(database, route))
        rows << QStringList{car.code, car.management_number, car.number_plate};
    combo.set_captions({"car", "manager", "car num"});
    combo.set_rows(rows);
}

} // namespace fenro
