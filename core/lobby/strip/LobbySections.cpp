/*
 * Picks the games for the special sections, builds their tiles over several frames and then hands
 * the whole catalogue to the grid. Setup runs section by section, then the carousel, then the
 * grid. After that a category button leads to ApplyCategoryFilter, which keeps the indicators, the
 * grid and the empty notice in step.
 */
#include "core/lobby/strip/LobbySections.h"

namespace Platform::Core {
namespace {

constexpr std::size_t smallSectionSize = 4;

// Keeps the catalogue's order and ignores case. The source list is not changed, so a picked game
// also stays in the list that goes to the grid.
GameList FirstWith(const GameList& games, std::string PlatformGameData::* field, std::string_view value,
                   std::size_t most) {
    GameList found;
    for (const GameEntry& game : games)
        if (found.size() < most && EqualsIgnoreCase((*game).*field, value)) found.push_back(game);
    return found;
}

} // namespace

void LobbySections::Awake() {
    for (const CategoryBinding& category : parts.categories)
        category.button->onClick.Add(this, [this, filter = category.filter] { ApplyCategoryFilter(filter, true); });
}

Routine LobbySections::SetupVirtualizedGamesRoutine(GameList games) {
    using enum VirtualItemType;
    constexpr auto type = &PlatformGameData::type;
    std::vector<Section> sections{
        {HotGames, parts.hotGamesSection, FirstWith(games, type, "HOT", smallSectionSize)},
        {VipAccess, parts.vipGamesSection, FirstWith(games, type, "VIP", smallSectionSize)},
        {Lottery, parts.lotteryGamesSection,
         FirstWith(games, &PlatformGameData::category, "Lottery", smallSectionSize)},
    };
    // The task works on its own copy of the section, so the result has to be stored back or the
    // cards would be lost.
    for (Section& section : sections) section = co_await PopulateGridSectionTimeSliced(section);

    const GameList special = FirstWith(games, type, "SPECIAL", SpecialZoneVerticalCarousel::ItemCount);
    // The carousel picks games by remainder of the list's size, so an empty list must not reach
    // it.
    if (!special.empty()) co_await parts.specialZoneCarousel->InitializeRoutine(special, GameTileItem::smallSize);
    sections.push_back({SpecialZone, parts.specialZoneSection, special});
    parts.grid->SetGames(std::move(games), std::move(sections));
}

Task<LobbySections::Section> LobbySections::PopulateGridSectionTimeSliced(Section section) {
    // Two to a column; a block of one column is that much narrower, and a lone game takes all of its height.
    const int count = int(section.games.size());
    const Vec2 pitch = sectionTileSize + sectionTileGap;
    const int columns = count > 2 ? 2 : 1;
    // Taken off the current width, so a second run on the same block would narrow it again.
    if (columns == 1) section.block->SetWidth(section.block->Size().x - pitch.x);
    // Offset of the first tile from the middle. The pitch is 384 by 306, so three games start at
    // (-192, 153), followed by (192, 153) and (-192, -153). Two games stand at (0, 153) and (0,
    // -153); a lone one sits at (0, 0), 596 high.
    const Vec2 first = Vec2(1 - columns, count > 1 ? 1 : 0) * pitch / 2.0f;
    const Vec2 size = sectionTileSize + Vec2(0, count == 1 ? pitch.y : 0);

    for (int i = 0; i < count; ++i) {
        const GameEntry& game = section.games[i];
        const Place place{.at = first + Vec2(i % columns, -(i / columns)) * pitch, .size = size};
        GameTileItem& tile =
            GameTileItem::Create((*section.block)["GameArea"], fmt::format("GridGame_{}_{}", game->slug, i), place);
        tile.SetData(game);
        tile.SetVisibleInViewport(true);
        section.cards.emplace_back(tile);
        gridSpawnedItems.emplace_back(tile);
        co_await NextFrame();
    }
    co_return section;
}

void LobbySections::ApplyCategoryFilter(GameCategoryFilter filter, bool resetScroll) {
    currentCategoryFilter = filter;
    for (const CategoryBinding& category : parts.categories)
        category.selectedIndicator->SetActive(category.filter == filter);
    parts.grid->ApplyFilter(filter, resetScroll);
    // Asked after the filter is applied, since the answer depends on it.
    parts.emptyNotice->SetActive(parts.grid->IsEmpty());
}

// Favorites is the one category refreshed here, and the scroll position is kept; in the others
// this does nothing.
void LobbySections::RefreshCurrentCategoryFilter() {
    if (currentCategoryFilter == GameCategoryFilter::Favorites) ApplyCategoryFilter(currentCategoryFilter, false);
}

std::vector<Ref<GameTileItem>> LobbySections::ForemostTiles() const {
    std::vector<Ref<GameTileItem>> tiles = gridSpawnedItems;
    std::ranges::copy(parts.specialZoneCarousel->SpawnedItems(), std::back_inserter(tiles));
    std::ranges::copy(parts.grid->BoundTiles(), std::back_inserter(tiles));
    return tiles;
}

} // namespace Platform::Core
