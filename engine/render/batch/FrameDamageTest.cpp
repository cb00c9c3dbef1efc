/*
 * Draws small lists of flat boxes, keeps one as the shown frame and asks where the next one
 * differs. Each test holds the returned regions against two limits: every pixel that must change
 * is covered, and where the cost matters the summed area stays under a bound. The order is that of
 * a frame loop: Changes is asked first, against the frame kept before, and then Keep replaces it.
 * An empty result means nothing to draw, while no result means the whole surface, so the tests
 * check for a result before reading the regions.
 */
#include "engine/render/batch/FrameDamage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Engine::Render {
namespace {

constexpr glm::ivec2 size{400, 300};

struct Box {
    float x, y, width, height;
    std::uint8_t shade = 200;
};

// The corners run round the box from its lowest x and y. Alpha is 255 because a wholly clear quad
// can change nothing and would leave no region to test.
Quad QuadOf(const Box& box) {
    Quad quad{};
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int corner = 0; corner < 4; ++corner) {
        quad[corner].position = {box.x + corners[corner].x * box.width, box.y + corners[corner].y * box.height, 1};
        quad[corner].color = {box.shade, box.shade, box.shade, 255};
    }
    return quad;
}

// The list's units equal the surface's pixels, so a box's numbers are also its pixel rectangle:
// left, at 20 and 60 wide, covers 20 to 80. With no features and no textures, only place, shade
// and order tell quads apart.
DrawList ListOf(const std::vector<Box>& boxes) {
    DrawList list;
    list.Reset(Vec2(size));
    list.BeginTarget(nullptr);
    for (const Box& box : boxes) list.Add(QuadOf(box), 0, nullptr, nullptr);
    return list;
}

// Tested pixel by pixel, since several regions may cover the rectangle together where none does
// alone. A rectangle without pixels counts as covered.
bool Covers(const std::vector<PixelRect>& regions, PixelRect rect) {
    for (int y = rect.y0; y < rect.y1; ++y)
        for (int x = rect.x0; x < rect.x1; ++x)
            if (std::ranges::none_of(regions, [&](const PixelRect& r) { return r.Meets({x, y, x + 1, y + 1}); }))
                return false;
    return true;
}

// Pixels shared by overlapping regions count once for each region, as they would be drawn that
// often.
long long AreaOf(const std::vector<PixelRect>& regions) {
    long long area = 0;
    for (const PixelRect& region : regions) area += region.Area();
    return area;
}

const Box backdrop{0, 0, 400, 300, 40}, left{20, 20, 60, 60}, right{300, 200, 60, 60}, middle{150, 100, 80, 60};

struct Change {
    const char* what;
    std::vector<Box> before, after;
    /// What must be drawn again, and the most that may be.
    std::vector<PixelRect> covered;
    // Compared with the sum of the regions' areas, with room for the spare pixel round each quad.
    long long mostArea;
};

TEST(FrameDamage, DrawsAgainWhatAnyQuadCoveredBeforeOrAfterAndLittleElse) {
    // For the moved quad, the two places with a spare pixel on each side take 62 * 62 each, 7688
    // together, which is over the bound of 6400. Joined into one rectangle of 72 by 67 they take
    // 4824, so this case also requires that near regions are merged.
    const Change changes[] = {
        {"nothing", {backdrop, left, right}, {backdrop, left, right}, {}, 0},
        {"a quad moved",
         {backdrop, left, right},
         {backdrop, {30, 25, 60, 60}, right},
         {{20, 20, 80, 80}, {30, 25, 90, 85}},
         80 * 80},
        {"a quad added between others",
         {backdrop, left, right},
         {backdrop, left, middle, right},
         {{150, 100, 230, 160}},
         90 * 70},
        {"a quad removed", {backdrop, left, middle, right}, {backdrop, left, right}, {{150, 100, 230, 160}}, 90 * 70},
        {"a quad's colour",
         {backdrop, left, right},
         {backdrop, left, {300, 200, 60, 60, 90}},
         {{300, 200, 360, 260}},
         70 * 70},
        {"two overlapping quads drawn in the other order",
         {backdrop, left, {50, 50, 60, 60, 90}},
         {backdrop, {50, 50, 60, 60, 90}, left},
         {{50, 50, 80, 80}},
         2 * 70 * 70},
        {"a quad that leaves the surface",
         {backdrop, left, {390, 290, 60, 60}},
         {backdrop, left, {500, 400, 60, 60}},
         {{390, 290, 400, 300}},
         12 * 12},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        FrameDamage damage;
        damage.Keep(ListOf(change.before), size, Color::Black);
        const auto regions = damage.Changes(ListOf(change.after), size, Color::Black);
        // Stops the test here when there is no result, because the lines below dereference it.
        ASSERT_TRUE(regions);
        for (const PixelRect& rect : change.covered) EXPECT_TRUE(Covers(*regions, rect));
        EXPECT_LE(AreaOf(*regions), change.mostArea);
    }
}

TEST(FrameDamage, DrawsTheWholeSurfaceWhenItHoldsNoFrameOrMostOfItChanges) {
    FrameDamage damage;
    const DrawList list = ListOf({backdrop, left});
    EXPECT_FALSE(damage.Changes(list, size, Color::Black)) << "nothing kept";
    damage.Keep(list, size, Color::Black);
    EXPECT_TRUE(damage.Shows(list, size, Color::Black));
    EXPECT_FALSE(damage.Changes(list, {400, 299}, Color::Black)) << "another size";
    EXPECT_FALSE(damage.Changes(list, size, Color::White)) << "another background";
    // One step of shade, 40 to 41, makes the backdrop another quad. It covers all 120000 pixels,
    // more than the half that wholeShare allows.
    EXPECT_FALSE(damage.Changes(ListOf({{0, 0, 400, 300, 41}, left}), size, Color::Black)) << "most of it";
    // The list is the very one that was kept, so only the forgotten state can make the answer
    // differ.
    damage.Forget();
    EXPECT_FALSE(damage.Changes(list, size, Color::Black)) << "lost";
}

TEST(FrameDamage, KeepsAFrameAsItWasWhileItsListIsFilledAgain) {
    // As the renderer's own list is, at every frame.
    FrameDamage damage;
    // One list lives through all the frames. If refilling it overwrote the quads that were kept,
    // the old and new places would compare equal and no change would be found.
    DrawList list;
    const auto fill = [&](float x) {
        list.Reset(Vec2(size));
        list.BeginTarget(nullptr);
        for (const Box& box : {Box{x, 20, 60, 60}, right}) list.Add(QuadOf(box), 0, nullptr, nullptr);
    };
    for (const int x : {20, 23, 26, 29}) {
        fill(float(x));
        // On the first turn nothing has been kept yet, so there is no frame to compare with.
        if (x > 20) {
            const auto changes = damage.Changes(list, size, Color::Black);
            ASSERT_TRUE(changes);
            EXPECT_TRUE(Covers(*changes, {x - 3, 20, x + 57, 80})) << "where it was, at " << x;
            EXPECT_TRUE(Covers(*changes, {x, 20, x + 60, 80})) << "where it goes, at " << x;
        }
        damage.Keep(list, size, Color::Black);
    }
    // And so with a quad added after the list was kept.
    list.Add(QuadOf(middle), 0, nullptr, nullptr);
    // The list was not reset in between. Had the added quad also reached the kept frame, it would
    // match itself and no region would cover it.
    const auto added = damage.Changes(list, size, Color::Black);
    ASSERT_TRUE(added);
    EXPECT_TRUE(Covers(*added, {150, 100, 230, 160}));
}

TEST(FrameDamage, AfterAFrameDrawnWholeStillFindsWhereEachQuadWas) {
    // A frame that moves every tile changes most of the surface, and is known to before all its tiles are looked at;
    // the next one moves a single tile, the last, and must draw it again where it was and where it goes.
    const auto tiles = [](float shift) {
        std::vector<Box> boxes{backdrop};
        // Eight columns and six rows, 50 apart. The last tile, 47, is in column 7 and row 5, so
        // with a shift of 5 it covers 355 to 395 across and 250 to 290 up.
        for (int tile = 0; tile < 48; ++tile)
            boxes.push_back({float(tile % 8) * 50 + shift, float(tile / 8) * 50, 40, 40});
        return boxes;
    };
    FrameDamage damage;
    damage.Keep(ListOf(tiles(0)), size, Color::Black);
    const DrawList allMoved = ListOf(tiles(5));
    // Each tile's old and new place together span 45 by 40, and 48 of them make 86400 pixels, more
    // than half of the 120000.
    EXPECT_FALSE(damage.Changes(allMoved, size, Color::Black));
    damage.Keep(allMoved, size, Color::Black);
    const auto same = damage.Changes(allMoved, size, Color::Black);
    ASSERT_TRUE(same);
    // A result with no regions, unlike the missing result above: the frame is held and the list
    // draws the same.
    EXPECT_TRUE(same->empty());

    std::vector<Box> lastMoved = tiles(5);
    lastMoved.back().x += 3;
    const auto moved = damage.Changes(ListOf(lastMoved), size, Color::Black);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(Covers(*moved, {355, 250, 395, 290})) << "where it was";
    EXPECT_TRUE(Covers(*moved, {358, 250, 398, 290})) << "where it goes";
    // Both places with their spare pixels fit in 45 by 42, which is 1890. Two separate regions of
    // 42 by 42 would come to 3528 and fail.
    EXPECT_LE(AreaOf(*moved), 50 * 50);

    // And so after a frame that kept it: the tile that moved back is found in the frame's own footprints.
    damage.Keep(ListOf(lastMoved), size, Color::Black);
    const auto back = damage.Changes(allMoved, size, Color::Black);
    ASSERT_TRUE(back);
    EXPECT_TRUE(Covers(*back, {355, 250, 398, 290}));
    EXPECT_LE(AreaOf(*back), 50 * 50);
}

} // namespace
} // namespace Engine::Render
