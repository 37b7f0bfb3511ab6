/*
 * Makes the controls that the monthly windows share, and fills their lists from the database.
 */
#include "evaluation/controls.h"

#include "evaluation/month.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"

namespace fenro {

ChoiceBox* open_list(const QString& name, const QStringList& items)
{
    auto* list = new ChoiceBox(name, items);
    // Without items there is no text to take a width from.
    if (items.isEmpty())
        list->setMinimumContentsLength(7);
    list->accept_typed_text();
    return list;
}

void offer_months_and_routes(ChoiceBox& months, ChoiceBox& routes, Database& database)
{
    routes.set_items(route_choices(database));
    months.set_items(recorded_months(database));
    // Qt selects the first item when an empty combo box is filled, so the choice is cleared
    // afterwards.
    months.setCurrentIndex(-1);
}

PictureButton* query_button()
{
    return new PictureButton("SSCommand1", Icon::Search, Text::Statistics);
}

} // namespace fenro
