#pragma once
// Reading back what a test drew on a page of the engine.

#include <vector>

#include "print/engine/ry_printer.h"

namespace print::testing {

template <typename Item>
std::vector<Item> itemsOf(const TRyPrinter& engine, int page) {
    std::vector<Item> found;
    for (const PageItem& item : engine.pageItems(page))
        if (const Item* typed = std::get_if<Item>(&item))
            found.push_back(*typed);
    return found;
}

}  // namespace print::testing
