// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// How a page's drop-down list stands for a type of the game: one table per
// list, in the list's order, from which both the value of a position and the
// position of a value are read. The rules library never sees a position.

#include "core/errors/InternalError.h"
#include "tabs/Choices.h"

#include <QComboBox>

#include <cstddef>
#include <span>
#include <string>

namespace talvex::app {

using tabs::ListItem;

template <typename Value>
struct ListTable {
    const char* list; // the drop-down's objectName
    std::span<const ListItem<Value>> items;

    // The value of list position `position`; any position outside the table
    // (none picked is -1) throws InternalError.
    Value valueAt(int position) const
    {
        return items[CheckedPosition(list, "list position", position, 0, static_cast<std::int64_t>(items.size()) - 1)]
            .value;
    }

    // The position of `value`; a value the list does not hold throws InternalError.
    int positionOf(Value value) const
    {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].value == value)
                return static_cast<int>(i);
        }
        throw InternalError(std::string(list) + ": no list item stands for value "
                            + std::to_string(static_cast<long long>(value)));
    }

    // The value the drop-down shows.
    Value chosen(const QComboBox* box) const { return valueAt(box->currentIndex()); }
    // Selects the item of `value`, as code does: no pick action runs.
    void choose(QComboBox* box, Value value) const { box->setCurrentIndex(positionOf(value)); }
};

} // namespace talvex::app
