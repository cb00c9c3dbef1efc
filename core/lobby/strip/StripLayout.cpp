#include "core/lobby/strip/StripLayout.h"

#include <algorithm>

namespace Platform::Core {

void StripLayout::Add(VirtualItemType type, float width, GameEntry game) {
    const float x = items.empty() ? padding : items.back().XMax() + itemSpacing;
    items.push_back({type, std::move(game), nullptr, x, width});
}

void StripLayout::AddGames(std::span<const GameEntry> run) {
    bool columnHasRoom = false;
    for (const GameEntry& game : run) {
        const bool joinsColumn = columnHasRoom && !game->expand;
        if (joinsColumn) items.back().SecondaryGameData = game;
        else Add(game->expand ? VirtualItemType::RegularGame : VirtualItemType::SmallGamePair, cardWidth, game);
        columnHasRoom = !joinsColumn && !game->expand;
    }
}

StripLayout::Window StripLayout::Between(float left, float right) const {
    const auto first = std::ranges::lower_bound(items, left, {}, &VirtualScrollItem::XMax);
    const auto end = std::ranges::upper_bound(items, right, {}, &VirtualScrollItem::XMin);
    return {int(first - items.begin()), int(end - items.begin())};
}

} // namespace Platform::Core
