// Lists that grow from the first row of their template.
#pragma once

#include <vector>

#include "engine/templates/Templates.h"

namespace Tolva {

// Shows the first `count` rows, appending copies of the first row where some are lacking, and hides the rest.
template <class Row>
void ShowRows(std::vector<Ref<Row>>& rows, size_t count) {
    while (rows.size() < count) rows.push_back(Clone(rows.at(0)));
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetActive(i < count);
}

}  // namespace Tolva
