#include "core/lobby/strip/StripLayout.h"

#include <algorithm>
#include <optional>

namespace Platform::Core {

void StripLayout::Add(VirtualItemType type, float width, GameEntry game) {
    const float x = items.empty() ? padding : items.back().XMax() + itemSpacing;
    items.push_back({type, std::move(game), nullptr, x, width});
}

void StripLayout::AddGames(std::span<const GameEntry> run) {
    // A column keeps its place while tall cards pass it, and the next small game fills it, so that no column stands
    // half empty in the middle of the strip: only the run's last column may have one game.
    std::vector<std::pair<GameEntry, GameEntry>> columns;
    std::optional<std::size_t> open;
    for (const GameEntry& game : run) {
        if (game->expand) {
            columns.emplace_back(game, nullptr);
        } else if (open) {
            columns[*std::exchange(open, std::nullopt)].second = game;
        } else {
            open = columns.size();
            columns.emplace_back(game, nullptr);
        }
    }
    if (open)
        std::rotate(columns.begin() + std::ptrdiff_t(*open), columns.begin() + std::ptrdiff_t(*open) + 1,
                    columns.end());
    for (auto& [top, bottom] : columns) {
        Add(top->expand ? VirtualItemType::RegularGame : VirtualItemType::SmallGamePair, cardWidth, top);
        items.back().SecondaryGameData = std::move(bottom);
    }
}

StripLayout::Window StripLayout::Between(float left, float right) const {
    const auto first = std::ranges::lower_bound(items, left, {}, &VirtualScrollItem::XMax);
    const auto end = std::ranges::upper_bound(items, right, {}, &VirtualScrollItem::XMin);
    return {int(first - items.begin()), int(end - items.begin())};
}

} // namespace Platform::Core
