#pragma once

#include <map>
#include <vector>

#include "game/common/map/mapElement.h"

/// The elements of one kind, by the number of their look. It only grows, so that scrolling creates nothing once it
/// holds what a screen needs. A `Kind` has `build(int look)`.
template <class Kind>
class ElementPool {
public:
    ElementPool(Group layer, Group holding) : layer_(std::move(layer)), holding_(std::move(holding)) {}

    void prepare(int look, int count) {
        for (int made = 0; made < count; ++made) add(look);
    }

    /// A free element, now in use at the tile. It still shows whatever it showed last.
    Shared<Kind> take(int look, MapTile tile = {}) {
        const auto& list = lists_[look];
        const auto free = std::find_if(list.begin(), list.end(), [](const auto& element) { return !element->isUse; });
        const Shared<Kind> element = free == list.end() ? add(look) : *free;
        element->tile = tile;
        element->setUse();
        return element;
    }

    /// Those in use at the tile.
    std::vector<Shared<Kind>> allAt(MapTile tile) const {
        std::vector<Shared<Kind>> found;
        for (const auto& [look, list] : lists_) {
            for (const auto& element : list) {
                if (element->isUse && element->tile == tile) found.push_back(element);
            }
        }
        return found;
    }

    /// The first of them, passing over the dynamic monsters and forts.
    Shared<Kind> at(MapTile tile) const {
        for (const auto& element : allAt(tile)) {
            if (!element->posData || element->posData->type != enums::worldPointType::DYN_MONSTER) return element;
        }
        return {};
    }

private:
    Shared<Kind> add(int look) {
        const auto element = display::make<Kind>(holding_, look);
        element->setHomes(layer_, holding_);
        return lists_[look].emplace_back(element);
    }

    Group layer_;
    Group holding_;
    std::map<int, std::vector<Shared<Kind>>> lists_;
};
