#pragma once

#include "platform/database.h"
#include "platform/widgets/boxes.h"
#include "platform/widgets/picture_button.h"

// What the two monthly windows have in common.
namespace fenro {

/// A drop-down list that also takes a typed text.
ChoiceBox* open_list(const QString& name, const QStringList& items = {});

/// Leaves no month chosen, and all routes.
void offer_months_and_routes(ChoiceBox& months, ChoiceBox& routes, Database& database);

PictureButton* query_button();

} // namespace fenro
