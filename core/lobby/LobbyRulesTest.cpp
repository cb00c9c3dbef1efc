/*
 * Pins down lobby rules that can be checked without building the screen: how games pack into
 * columns, how carousel items are posed, which notifications are fresh, how they are labelled and
 * placed, and which avatar, picture and badge are picked. Games and Columns let the layout tests
 * use short strings, with one letter for a game and one word for a column.
 */
#include "core/lobby/header/LobbyHeader.h"
#include "core/lobby/news/FloatingNotifications.h"
#include "core/lobby/strip/SpecialZoneVerticalCarousel.h"
#include "core/lobby/strip/StripLayout.h"

#include <gtest/gtest.h>

namespace Platform::Core {
namespace {

/// A game for each letter; capitals expand.
GameList Games(std::string_view letters) {
    GameList games;
    for (const char letter : letters)
        games.push_back(std::make_shared<PlatformGameData>(PlatformGameData{.slug = {letter}, .expand = letter < 'a'}));
    return games;
}

std::string Columns(const StripLayout& layout) {
    std::vector<std::string> items;
    for (const VirtualScrollItem& item : layout.Items())
        items.push_back(item.GameData->slug + (item.SecondaryGameData ? item.SecondaryGameData->slug : ""));
    return Join(items, " ");
}

TEST(StripLayout, PairsSmallGamesButNeverAcrossARun) {
    StripLayout layout;
    EXPECT_EQ(layout.Width(), 40);
    layout.AddGames(Games("abcde"));
    layout.AddGames(Games("fg"));
    // The e stays alone although f is small, because f came with a later AddGames.
    EXPECT_EQ(Columns(layout), "ab cd e fg");
    // Four columns of 400 with three gaps of 20, between two margins of 20: 1700.
    EXPECT_EQ(layout.Width(), 20 + 4 * 400 + 3 * 20 + 20);
}

TEST(StripLayout, LeavesNoHalfColumnBeforeATallCard) {
    // In aBcde the a waits for a partner, so c is drawn forward past the tall B. In aBcdE no small
    // game is left for d, so E goes ahead and d ends the strip alone.
    const std::pair<const char*, const char*> cases[] = {
        {"aBcde", "ac B de"}, {"aBcdE", "ac B E d"}, {"aBCd", "ad B C"},
        {"abC", "ab C"},      {"aB", "B a"},         {"ABc", "A B c"},
    };
    for (const auto& [games, columns] : cases) {
        StripLayout layout;
        layout.AddGames(Games(games));
        EXPECT_EQ(Columns(layout), columns) << games;
    }
}

TEST(StripLayout, AWindowHoldsTheItemsThatTouchIt) {
    StripLayout layout;
    layout.AddGames(Games("ABCD")); // From 20, 440, 860 and 1280, each 400 wide.
    // Touching counts: the first card ends at 420 and the third starts at 860, so 420 to 860 holds
    // three. The end is exclusive, and a window inside a gap, such as 425 to 435, is empty.
    const std::vector<std::tuple<float, float, int, int>> cases{
        {420, 860, 0, 3}, {421, 859, 1, 2}, {425, 435, 1, 1}, {-900, 19, 0, 0}, {1681, 3000, 4, 4}};
    for (const auto& [left, right, first, end] : cases) {
        const StripLayout::Window window = layout.Between(left, right);
        EXPECT_EQ(std::pair(window.first, window.end), std::pair(first, end)) << left << ".." << right;
    }
}

TEST(SpecialZoneVerticalCarousel, ItemsShrinkWrapDarkenVeilAndFadeAwayFromTheMiddle) {
    // Steps are the item less the offset, wrapped around five items, so item 4 at 0 is at -1.
    // Shade grows by 0.15 a step up to 0.3, and veil is full from one step on.
    const std::vector<std::tuple<int, float, float, float, float, float, float>> cases{
        {0, 0, 0, 0.95f, 1, 0, 0},
        {1, 0, 1, 0.9f, 1, 0.15f, 1},
        {4, 0, -1, 0.9f, 1, 0.15f, 1},
        {3, 0, -2, 0.86f, 1, 0.3f, 1},
        {0, 5, 0, 0.95f, 1, 0, 0},
        {2, -0.25f, 2.25f, 0.8385f, 0.5f, 0.3f, 1},
        {0, 0.5f, -0.5f, 0.925f, 1, 0.075f, 0.5f},
        {1, -0.5f, 1.5f, 0.88f, 1, 0.225f, 1}};
    for (const auto& [item, offset, steps, scale, alpha, shade, veil] : cases) {
        SCOPED_TRACE(fmt::format("item {} at {}", item, offset));
        const auto pose = SpecialZoneVerticalCarousel::PoseOf(item, offset);
        EXPECT_NEAR(pose.steps, steps, 1e-4);
        EXPECT_NEAR(pose.scale, scale, 1e-4);
        EXPECT_NEAR(pose.alpha, alpha, 1e-4);
        EXPECT_NEAR(pose.shade, shade, 1e-4);
        EXPECT_NEAR(pose.veil, veil, 1e-4);
    }
}

TEST(FloatingNotifications, FreshMeansThirtySecondsBackAndFiveAhead) {
    const TimePoint now = ParseIsoTime("2026-01-14T12:00:00Z")->utc; // 1768392000
    // Seconds and milliseconds are both accepted, a time without a zone counts as UTC, and
    // 13:00+01:00 is exactly now.
    for (const char* fresh :
         {"1768391970", "1768391970000", "1768392005", "2026-01-14T11:59:45", "2026-01-14T13:00+01:00"})
        EXPECT_TRUE(IsTimestampFresh(fresh, now)) << fresh;
    // One millisecond beyond the thirty seconds is already stale. The two huge numbers must not
    // overflow into a fresh age.
    for (const char* stale : {"", "soon", "1768391969999", "1768392006", "-9223372036854775807", "9223372036854775807"})
        EXPECT_FALSE(IsTimestampFresh(stale, now)) << stale;
}

TEST(FloatingNotificationBanner, LabelsFollowTheTypeExactly) {
    // The type is matched with its case, so Cashback-update gets the general label.
    const std::vector<std::pair<NotificationItemData, std::string>> cases{
        {{.type = "cashback-update", .amount = 2.5}, "+$2.5 Cashback"},
        {{.type = "cashback-update"}, "Cashback Update"},
        {{.type = "Cashback-update"}, "Notification"},
        {{.type = "transaction-update", .amount = 5}, "+$5 Update"},
        {{.type = "transaction-update", .amount = -5}, "$ Update"},
        {{.type = "level-up", .level = 7}, "Level 7 Up!"},
        {{.type = "level-up"}, "Level Up!"}};
    for (const auto& [item, label] : cases)
        EXPECT_EQ(FloatingNotificationBanner::FormatNotificationTypeLabel(item), label);
}

TEST(FloatingNotificationBanner, StaysOnScreenAndStandsInTheMiddleOfARoomTooSmall) {
    struct Case {
        Rect room;
        Vec2 wanted, placed;
    };
    // A panel 400 by 100, kept 20 from each edge.
    const Vec2 half{200, 50};
    // In the first room the centre can go from -280 to 280 across and from -230 to 230 in height,
    // so 400, -290 becomes 280, -230. The room of 440 by 140 leaves exactly one place.
    const Case cases[] = {
        {{{-500, -300}, {500, 300}}, {0, 0}, {0, 0}},
        {{{-500, -300}, {500, 300}}, {400, -290}, {280, -230}},
        {{{-220, -70}, {220, 70}}, {50, -50}, {0, 0}},
        // Too narrow: the middle of the room. Too low: the height that it wanted.
        {{{0, -300}, {300, 300}}, {290, 10}, {150, 10}},
        {{{-500, -40}, {500, 40}}, {600, 70}, {280, 70}},
        {{{0, 0}, {100, 50}}, {-30, -900}, {50, -900}},
    };
    for (const auto& [room, wanted, placed] : cases)
        EXPECT_EQ(FloatingNotificationBanner::PanelPosition(wanted, room, half), placed)
            << wanted.x << ", " << wanted.y << " in " << room.Width() << " by " << room.Height();

    // The arrow keeps 24 from the panel's corners; a panel too narrow for that keeps it in the middle.
    const std::tuple<float, float, float, float> arrows[] = {
        {300, 200, 20, 156}, {-300, 200, 20, -156}, {10, 200, 20, 10}, {50, 30, 20, 0}, {-50, 30, 20, 0},
    };
    // Panel and arrow are half widths: 200 less 24 less 20 lets the arrow go 156 either way, while
    // 30 leaves no room and gives 0.
    for (const auto& [offset, panel, arrow, x] : arrows)
        EXPECT_EQ(FloatingNotificationBanner::ArrowX(offset, panel, arrow), x) << offset << " on " << panel;
}

TEST(LobbyHeader, AnAvatarIsFoundByNameThenByPlace) {
    std::vector<Sprite> sprites;
    for (const char* name : {"Lion", "tiger_01", "avatar7", "owl"})
        sprites.push_back(Sprite::FromBitmap(Bitmap(1, 1), name));
    // Folder, extension and case are ignored, and Tiger finds tiger_01, but tig finds nothing, so
    // id 4 picks the fourth sprite. Ids 9 and 0 have no place and give the first.
    const std::vector<std::tuple<int, std::string, std::string>> cases{
        {7, "avatars/Tiger.png", "tiger_01"}, {7, "", "avatar7"}, {4, "tig", "owl"}, {9, "", "Lion"}, {0, "", "Lion"}};
    for (const auto& [id, name, picked] : cases) EXPECT_EQ(PickAvatarSprite(sprites, id, name).Name(), picked);
    EXPECT_FALSE(PickAvatarSprite({}, 1, "Lion"));
}

TEST(GameTileItem, PicksItsPictureAndBadge) {
    EXPECT_EQ(ThumbnailUrlOf({.thumbnail = " a.png "}, true), "a.png");
    EXPECT_EQ(ThumbnailUrlOf({.thumbnail = "a.png", .expandedThumbnail = "b.png"}, true), "b.png");
    EXPECT_EQ(ThumbnailUrlOf({.expandedThumbnail = "b.png"}, false), "b.png");
    // The extension is read without regard to case and ahead of the query, so the .webm after the
    // question mark does not count.
    EXPECT_FALSE(IsSupportedThumbnail("https://cdn/a.AVIF?v=2"));
    EXPECT_TRUE(IsSupportedThumbnail("https://cdn/a.png?was=.webm"));
    // PVP outranks the slot type, which in turn outranks Fish.
    EXPECT_EQ(TypeBadgeOf({.type = "slot", .category = "PVP"}), "icon/swords");
    EXPECT_EQ(TypeBadgeOf({.type = "SLOT", .category = "Fish"}), "icon/cherry");
    EXPECT_EQ(TypeBadgeOf({.category = "FH"}), "icon/fish");
}

} // namespace
} // namespace Platform::Core
