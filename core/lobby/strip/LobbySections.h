#pragma once

#include "core/lobby/strip/SpecialZoneVerticalCarousel.h"
#include "core/lobby/strip/VirtualizedGameScrollController.h"

namespace Platform::Core {

/// Deals the catalogue out to the sections and the grid, and runs the category bar.
class LobbySections final : public Component {
public:
    struct CategoryBinding {
        GameCategoryFilter filter;
        Ref<Button> button;
        Ref<Node> selectedIndicator;
    };
    struct Parts {
        Ref<VirtualizedGameScrollController> grid;
        /// Each has a "GameArea" for its tiles.
        Ref<Node> hotGamesSection, vipGamesSection, lotteryGamesSection, specialZoneSection;
        Ref<SpecialZoneVerticalCarousel> specialZoneCarousel;
        std::vector<CategoryBinding> categories;
        /// Shown in place of the strip when a category has no games.
        Ref<Node> emptyNotice;
    };

    static constexpr Vec2 sectionTileSize{368, 290};
    static constexpr float sectionTileGap = 16;

    explicit LobbySections(Parts parts) : parts(std::move(parts)) {}

    /// Once. It builds one tile a frame, as the loading overlay is moving meanwhile.
    Routine SetupVirtualizedGamesRoutine(GameList games);
    void ApplyCategoryFilter(GameCategoryFilter filter, bool resetScroll);
    void RefreshCurrentCategoryFilter();

    /// The sections' tiles, then the grid's in and near the viewport: those that the player sees first.
    std::vector<Ref<GameTileItem>> ForemostTiles() const;
    VirtualizedGameScrollController& Grid() const { return *parts.grid; }

private:
    using Section = VirtualizedGameScrollController::Section;

    void Awake() override;
    Task<Section> PopulateGridSectionTimeSliced(Section section);

    Parts parts;
    std::vector<Ref<GameTileItem>> gridSpawnedItems;
    GameCategoryFilter currentCategoryFilter = GameCategoryFilter::All;
};

} // namespace Platform::Core
