#pragma once

#include "core/lobby/strip/StripLayout.h"
#include "core/lobby/tile/GameTileItem.h"

namespace Platform::Core {

/// A fixed number of tall cards, or of columns, that take turns in showing the strip's items of their type. Those that
/// show none are parked far to the left. When all are taken, an item stays empty.
class CardPool {
public:
    struct Slot {
        Ref<Node> node;
        /// `bottomCard` is a column's, and `vacancy` stands in for it when the column has only one game.
        Ref<GameTileItem> card, bottomCard;
        Ref<Node> vacancy;
        /// Into the layout's items; -1 while it is free.
        int boundVirtualIndex = -1;
    };

    /// `type` is `RegularGame` or `SmallGamePair`.
    CardPool(Node& content, VirtualItemType type, int size);

    /// Frees the slots whose items have left the window, and binds those that have entered it.
    void Follow(const StripLayout& layout, StripLayout::Window window);
    void FreeAll();
    /// Adds the tiles that show a game.
    void CollectBound(std::vector<Ref<GameTileItem>>& tiles) const;

private:
    static void Bind(Slot& slot, int index, const VirtualScrollItem& item);
    static void Free(Slot& slot);

    VirtualItemType type;
    std::vector<Slot> slots;
};

} // namespace Platform::Core
