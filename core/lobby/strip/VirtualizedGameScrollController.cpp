/*
 * Lays the games and section blocks out along a strip and keeps pooled tiles bound to the part
 * near the viewport. SetGames stores the data and calls ApplyFilter, which rebuilds the layout and
 * ends in UpdateVisibleWindow. Scrolling and a changed viewport width go straight to that last
 * step, without a new layout. The pools, placedBlocks and the layout belong together, so a new
 * layout begins by freeing what the old one had placed.
 */
#include "core/lobby/strip/VirtualizedGameScrollController.h"

#include "core/launch/catalogue/GameCatalogueRepository.h"
#include "core/services/PlatformLogger.h"

#include <set>

namespace Platform::Core {
namespace {

constexpr int cardPoolSize = 14;
constexpr int smallPairPoolSize = 14;
/// Tiles are bound this far outside the viewport, so that their pictures are there when they come in.
constexpr float windowMargin = 2 * StripLayout::cardWidth;
// Small moves add up, because the distance is measured from lastCheckedPosX, which only
// UpdateVisibleWindow writes.
constexpr float smallestMove = 4;
constexpr float glidingSpeed = 10;
/// A card this far inside the viewport may glow beyond it.
constexpr float leftGlowPadding = 20;

} // namespace

void VirtualizedGameScrollController::Awake() {
    // A fling raises false at the release and true again with the next movement that is faster
    // than glidingSpeed.
    scrollView->onBeginDrag.Add(this, [this] { OnScrollStateChanged.Raise(true); });
    scrollView->onEndDrag.Add(this, [this] { OnScrollStateChanged.Raise(false); });
    scrollView->onValueChanged.Add(this, [this] {
        if (std::abs(scrollView->Content().Position().x - lastCheckedPosX) >= smallestMove) UpdateVisibleWindow();
        if (IsScrolling()) OnScrollStateChanged.Raise(true);
    });
}

void VirtualizedGameScrollController::LateUpdate() {
    // A resize need not move the content, so the width is compared here as well.
    // UpdateVisibleWindow stores the new width, which ends the repetition.
    if (scrollView->Viewport().Size().x != lastViewportWidth) UpdateVisibleWindow();
}

bool VirtualizedGameScrollController::IsScrolling() const {
    return scrollView->IsDragging() || std::abs(scrollView->velocity.x) > glidingSpeed;
}

void VirtualizedGameScrollController::SetGames(GameList allGames, std::vector<Section> orderedSections) {
    games = std::move(allGames);
    sections = std::move(orderedSections);
    // The pools outlive later calls. They must exist before ApplyFilter, which otherwise only
    // remembers the filter and returns.
    if (!IsInitialized()) {
        pools.emplace_back(scrollView->Content(), VirtualItemType::RegularGame, cardPoolSize);
        pools.emplace_back(scrollView->Content(), VirtualItemType::SmallGamePair, smallPairPoolSize);
        PlatformLogger::Log("VirtualizedGameScrollController",
                            fmt::format("Initialized pool of {} expanded cards and {} small-pair containers.",
                                        cardPoolSize, smallPairPoolSize));
    }
    ApplyFilter(currentFilter, true);
}

void VirtualizedGameScrollController::ApplyFilter(GameCategoryFilter filter, bool resetScroll) {
    currentFilter = filter;
    if (!IsInitialized()) return;
    for (CardPool& pool : pools) pool.FreeAll();
    // UpdateVisibleWindow switches only the blocks in placedBlocks, so one that the new layout
    // leaves out has to be hidden here.
    for (const auto& [index, block] : std::exchange(placedBlocks, {})) block->SetActive(false);
    layout = {};
    if (filter == GameCategoryFilter::All) LayOutAll();
    else LayOutCategory();

    Node& content = scrollView->Content();
    content.SetWidth(layout.Width());
    // A strip of 3000 in a viewport of 1200 gives 1800, so x stays between -1800 and 0. A strip
    // narrower than the viewport gives 0, which also keeps the clamp's bounds in order.
    const float farthest = std::max(0.0f, layout.Width() - scrollView->Viewport().Size().x);
    content.SetX(resetScroll ? 0 : std::clamp(content.Position().x, -farthest, 0.0f));
    if (resetScroll) scrollView->StopMovement();
    // Called directly, since the new layout needs binding even if the content has not moved by
    // smallestMove.
    UpdateVisibleWindow();
}

void VirtualizedGameScrollController::LayOutCategory() {
    const auto catalogue = GameCatalogueRepository::Instance();
    // A copy is thinned out, so that the next filter again starts from all games.
    GameList listed = games;
    std::erase_if(listed,
                  [&](const GameEntry& game) { return !catalogue->ShouldShowGameInFilter(*game, currentFilter); });
    layout.AddGames(listed);
}

void VirtualizedGameScrollController::LayOutAll() {
    // Games of a section are taken out of the regular runs, so that they do not appear twice.
    // Slugs are compared in lower case.
    std::set<std::string> specialSlugs;
    for (const Section& section : sections)
        for (const GameEntry& game : section.games) specialSlugs.insert(ToLower(game->slug));
    GameList regular = games;
    std::erase_if(regular, [&](const GameEntry& game) { return specialSlugs.contains(ToLower(game->slug)); });

    AddBlock(VirtualItemType::Announcement, *announcementObject);
    // A block keeps its place among the games, and a section without games shows none: the games on either side of
    // its place stand in one run, without a half-empty column between them.
    const std::span<const GameEntry> all = regular;
    // With runs of 3, ten games and sections A, B (empty) and C: A follows games 0 to 2, B only
    // moves placed to 6, C follows games 3 to 8, and game 9 goes in after the loop. The min keeps
    // the spans valid when the games run out early.
    std::size_t runStart = 0;
    std::size_t placed = 0;
    std::size_t runLength = initialRegularGamesCount;
    for (const Section& section : sections) {
        placed = std::min(placed + runLength, all.size());
        runLength = regularGamesBetweenSections;
        if (section.games.empty()) continue;
        layout.AddGames(all.subspan(runStart, placed - runStart));
        runStart = placed;
        AddBlock(section.type, *section.block);
    }
    layout.AddGames(all.subspan(runStart));
}

void VirtualizedGameScrollController::AddBlock(VirtualItemType type, Node& block) {
    // The item count before the insertion is the index the block is about to get, so this line
    // must precede layout.AddBlock.
    placedBlocks.emplace_back(int(layout.Items().size()), block);
    layout.AddBlock(type, block.Size().x);
    block.SetX(layout.Items().back().CenterX());
}

void VirtualizedGameScrollController::UpdateVisibleWindow() {
    // The content's x falls as the strip scrolls, so its negative is the viewport's left edge in
    // strip units. At x = -500 and a width of 1200, the window is 500 to 1700, widened by the
    // margin at both ends.
    lastCheckedPosX = scrollView->Content().Position().x;
    lastViewportWidth = scrollView->Viewport().Size().x;
    const auto window =
        layout.Between(-lastCheckedPosX - windowMargin, lastViewportWidth - lastCheckedPosX + windowMargin);
    // Blocks are switched before CollectCards runs, because it skips the cards of inactive blocks.
    for (const auto& [index, block] : placedBlocks) block->SetActive(window.Contains(index));
    for (CardPool& pool : pools) pool.Follow(layout, window);

    scratchCards.clear();
    CollectCards(scratchCards);
    for (const Ref<GameTileItem>& card : scratchCards) {
        const float left = BoundsInViewport(card->GetNode()).min.x;
        // Only a card that starts at least 20 inside the left edge and short of the right edge
        // goes unmasked.
        card->SetSkeletalMaskable(left < leftGlowPadding || left >= lastViewportWidth);
    }
}

Rect VirtualizedGameScrollController::BoundsInViewport(const Node& node) const {
    const Node& viewport = scrollView->Viewport();
    // Subtracting the viewport's min corner puts the origin there, wherever its pivot lies.
    const auto convert = [&](Vec2 point) { return viewport.ToLocal(node.ToWorld(point)) - viewport.LocalRect().min; };
    return {convert(node.LocalRect().min), convert(node.LocalRect().max)};
}

std::vector<Ref<GameTileItem>> VirtualizedGameScrollController::BoundTiles() const {
    std::vector<Ref<GameTileItem>> tiles;
    for (const CardPool& pool : pools) pool.CollectBound(tiles);
    return tiles;
}

void VirtualizedGameScrollController::CollectCards(std::vector<Ref<GameTileItem>>& cards) const {
    for (const CardPool& pool : pools) pool.CollectBound(cards);
    for (const Section& section : sections)
        if (section.block->IsActiveSelf()) cards.insert(cards.end(), section.cards.begin(), section.cards.end());
}

std::vector<Ref<GameTileItem>> VirtualizedGameScrollController::GetActiveVisibleCardsSorted() const {
    std::vector<Ref<GameTileItem>> cards;
    CollectCards(cards);
    // Rounding lets the tiles of one column tie on x, as 409.9 and 410.2 both give 410, so that
    // height decides. Height is negated to put the upper tile first.
    const auto placeOf = [this](const Ref<GameTileItem>& card) {
        const Rect bounds = BoundsInViewport(card->GetNode());
        return std::pair{std::round(bounds.min.x), -bounds.min.y};
    };
    std::erase_if(cards, [&](const Ref<GameTileItem>& card) {
        const float left = placeOf(card).first;
        return left < 0 || left >= lastViewportWidth;
    });
    std::ranges::sort(cards, {}, placeOf);
    return cards;
}

bool VirtualizedGameScrollController::IsAnnouncementInView() const {
    const Rect bounds = BoundsInViewport(*announcementObject);
    // A hidden node still has bounds, so its activity is checked too. Merely touching an edge does
    // not count as in view.
    return announcementObject->IsActive() && bounds.max.x > 0 && bounds.min.x < lastViewportWidth;
}

void VirtualizedGameScrollController::FreezeAllCards() {
    scratchCards.clear();
    CollectCards(scratchCards);
    for (const Ref<GameTileItem>& card : scratchCards) card->FreezeAnimations();
}

} // namespace Platform::Core
