#pragma once

#include "core/launch/catalogue/IGameCatalogueRepository.h"

#include <span>

namespace Platform::Core {

enum class VirtualItemType { RegularGame, SmallGamePair, Announcement, HotGames, VipAccess, Lottery, SpecialZone };

/// A tall card, a column of two small ones, or a section's block.
struct VirtualScrollItem {
    float XMax() const { return XMin + Width; }
    float CenterX() const { return XMin + Width / 2; }

    VirtualItemType Type;
    /// The tall card's game, or the column's upper and (when there is one) lower game.
    GameEntry GameData, SecondaryGameData;
    float XMin, Width;
};

/// Where everything stands along the lobby's strip. It knows no nodes, so a catalogue of any length is only a list.
class StripLayout {
public:
    static constexpr float cardWidth = 400;
    static constexpr float itemSpacing = 20;
    static constexpr float padding = 20;

    /// Games that `expand` stand alone, and the others two to a column, in order but for a small game that fills the
    /// column before a tall one. Only the last column of a call may hold one game; no column spans two calls.
    void AddGames(std::span<const GameEntry> run);
    void AddBlock(VirtualItemType type, float width) { Add(type, width, nullptr); }

    const std::vector<VirtualScrollItem>& Items() const { return items; }
    float Width() const { return (items.empty() ? padding : items.back().XMax()) + padding; }

    struct Window {
        bool Contains(int index) const { return index >= first && index < end; }
        int first = 0, end = 0;
    };
    /// The items that touch the stretch from `left` to `right`.
    Window Between(float left, float right) const;

private:
    void Add(VirtualItemType type, float width, GameEntry game);

    std::vector<VirtualScrollItem> items;
};

} // namespace Platform::Core
