// The scroll view with its announcement and its sections' blocks. The grid adds the tiles between them.

#include "core/lobby/screen/LobbyScreen.h"
#include "core/ui/look/Ui.h"

namespace Platform::Core {
namespace {

// Fixes a node to the left edge at half height, so that its x counts from the start of the strip.
constexpr Anchor leftMiddle{.min = {0, 0.5f}, .max = {0, 0.5f}};
constexpr float blockHeight = 716;
constexpr float blockMargin = 20;
constexpr float headingHeight = 100;

// The caller gives the width that the tiles need, and the block adds its margins around it. It
// starts hidden.
Node& Block(Node& content, std::string name, float areaWidth, std::string_view heading, Color color) {
    const Shape plate{
        .radius = 40,
        .fill = Gradient::Vertical(Darker(color, 0.45f).WithAlpha(0.8f), Darker(color, 0.85f).WithAlpha(0.7f)),
        .borderWidth = 3,
        .border = Gradient::Vertical(Lighter(color, 0.5f), color.WithAlpha(0.5f))};
    Node& block = Panel(content, std::move(name),
                        {.anchor = leftMiddle, .size = {areaWidth + 2 * blockMargin, blockHeight}, .style = plate});
    block.SetActive(false);
    // 24 narrower than the block. It ends 8 + 88 = 96 from the top, just above the game area at
    // 100.
    Picture(block, "Heading", {.anchor = Anchor::TopEdge, .at = {0, -8}, .size = {-24, 88}, .sprite = heading});
    // Leaves exactly areaWidth across, and 716 - 100 - 20 = 596 in height. BuildStrip looks the
    // node up by this name.
    Group(block, "GameArea").Stretch(blockMargin, headingHeight, blockMargin, blockMargin);
    return block;
}

} // namespace

void LobbyScreen::BuildStrip(Node& stage) {
    Node& strip = Group(stage, "ScrollView");
    strip.Stretch(sideBarWidth, 0, 0, 0);
    Node& viewport = Group(strip, "Viewport");
    // Invisible, but it catches drags that begin in the gaps between tiles.
    viewport.Add<Image>(Color::Clear).raycastTarget = true;
    viewport.Add<RectMask>(Vec2(0, -20));
    Node& items = viewport.AddChild("Games", {.anchor = Anchor::LeftEdge});
    ScrollView& scroll = strip.Add<ScrollView>(items);
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.decelerationRate = 0.2f;
    // Half a card with its spacing, so two steps of the wheel move the strip by one card.
    scroll.wheelStep = (StripLayout::cardWidth + StripLayout::itemSpacing) / 2;

    Button& announcement =
        ButtonArea(items, "AnnouncementObject", {.anchor = leftMiddle, .size = GameTileItem::tallSize});
    Picture(announcement.GetNode(), "Poster", {.anchor = Anchor::Fill, .sprite = "lobby/announcement"});
    announcementShine = Flourish::Create(announcement.GetNode(), "Shine", "lobby/shine-tall",
                                         {.anchor = Anchor::Fill, .size = {60, 60}});
    announcement.GetNode().SetActive(false);
    // Listed with the buttons for broadcasts, not through Opens, so it has no view name in
    // panelButtons.
    broadcastButtons.emplace_back(announcement);

    // Two section tiles side by side and the one gap between them.
    const float twoTiles = 2 * LobbySections::sectionTileSize.x + LobbySections::sectionTileGap;
    sections.hotGamesSection = Block(items, "HotGames", twoTiles, "lobby/heading/hot", Rgb(0xf43f5e));
    sections.vipGamesSection = Block(items, "VipAccess", twoTiles, "lobby/heading/vip", Rgb(0xf5b32b));
    sections.lotteryGamesSection = Block(items, "Lottery", twoTiles, "lobby/heading/lottery", Rgb(0x22c58b));
    sections.specialZoneSection =
        Block(items, "SpecialZone", GameTileItem::smallSize.x, "lobby/heading/special", Rgb(0x38a8f8));
    // The carousel takes over the block's game area itself, which needs its own clear image to be
    // touched and its own mask to cut off what scrolls.
    Node& wheel = (*sections.specialZoneSection)["GameArea"];
    wheel.Add<Image>(Color::Clear).raycastTarget = true;
    wheel.Add<RectMask>(Vec2(-blockMargin, -blockMargin / 2));
    sections.specialZoneCarousel = wheel.Add<SpecialZoneVerticalCarousel>();

    // Gets the scroll view and the announcement that were made above, so it has to follow them.
    sections.grid = strip.Add<VirtualizedGameScrollController>(scroll, announcement.GetNode());
    sections.emptyNotice = Ui::EmptyState(strip, "NoGames", "No games here yet", "gamepad-2");
    // The strip begins 196 right of the stage's edge, which puts its centre 98 too far right; this
    // moves the notice back to the stage's middle.
    sections.emptyNotice->SetX(-sideBarWidth / 2);
}

} // namespace Platform::Core
