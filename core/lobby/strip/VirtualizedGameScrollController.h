#pragma once

#include "core/lobby/strip/CardPool.h"

namespace Platform::Core {

/// Shows a catalogue of any length as one horizontal strip, with a fixed number of tiles. Under the filter All the
/// announcement leads, and the sections' blocks stand between short runs of games. It sits on its scroll view's node.
class VirtualizedGameScrollController final : public Component {
public:
    struct Section {
        VirtualItemType type;
        /// A child of the content, anchored at its left middle. A section without games is left out.
        Ref<Node> block;
        GameList games = {};
        /// Those that take part in the cards' animation.
        std::vector<Ref<GameTileItem>> cards = {};
    };

    VirtualizedGameScrollController(ScrollView& scrollView, Node& announcement)
        : scrollView(scrollView), announcementObject(announcement) {}

    /// Builds the pools at its first call, and applies the present filter from the strip's start.
    void SetGames(GameList allGames, std::vector<Section> orderedSections);
    void ApplyFilter(GameCategoryFilter filter, bool resetScroll);
    bool IsInitialized() const { return !pools.empty(); }
    bool IsEmpty() const { return layout.Items().empty(); }

    /// Dragged, or gliding.
    bool IsScrolling() const;
    /// True when a drag begins and with every movement while it scrolls; false when a drag ends.
    Event<bool> OnScrollStateChanged;

    /// The pooled tiles that show a game, in or near the viewport.
    std::vector<Ref<GameTileItem>> BoundTiles() const;
    /// Those, and the sections' cards, whose left edge is in view: left to right, then top to bottom.
    std::vector<Ref<GameTileItem>> GetActiveVisibleCardsSorted() const;
    bool IsAnnouncementInView() const;
    void FreezeAllCards();

    int initialRegularGamesCount = 3;
    int regularGamesBetweenSections = 3;

private:
    void Awake() override;
    void LateUpdate() override;

    void LayOutAll();
    void LayOutCategory();
    void AddBlock(VirtualItemType type, Node& block);
    void UpdateVisibleWindow();
    void CollectCards(std::vector<Ref<GameTileItem>>& cards) const;
    /// In the viewport's units, from its left edge.
    Rect BoundsInViewport(const Node& node) const;

    Ref<ScrollView> scrollView;
    Ref<Node> announcementObject;
    GameList games;
    std::vector<Section> sections;
    GameCategoryFilter currentFilter = GameCategoryFilter::All;
    StripLayout layout;
    /// The blocks of the present layout, with their indices in it.
    std::vector<std::pair<int, Ref<Node>>> placedBlocks;
    std::vector<CardPool> pools;
    float lastCheckedPosX = 0;
    float lastViewportWidth = 0;
    /// Kept between frames for its memory.
    std::vector<Ref<GameTileItem>> scratchCards;
};

} // namespace Platform::Core
