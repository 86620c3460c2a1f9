#pragma once

#include <vector>

#include "game/rules/favoriteRecords.h"

/// The changes made to the bookmarks in one opening of their screen, which go to the server together.
class FavoriteEdits {
public:
    void setRemark(const Favorite& favorite, std::string remark);
    void remove(const Favorite& favorite);
    /// Also when nothing has changed.
    void upload() const;

private:
    struct Change {
        Favorite favorite;
        bool isDelete = false;
    };

    Change& changeOf(const Favorite& favorite);

    std::vector<Change> changes_;
};
