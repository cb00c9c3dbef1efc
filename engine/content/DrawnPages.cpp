/*
 * Decides how large a bundle's pictures are made for the screen, and packs a page's shrunken
 * pictures into a smaller page. `SetScreen` stores a scale that the reader of the manifest uses to
 * size the pieces; `Plan` then places them, and `Make` later fills a bitmap by that plan. `Make`
 * needs the same pieces in the same order as `Plan` had, since places are matched to them by
 * index.
 */
#include "engine/content/DrawnPages.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace Engine {
namespace {

// Atomic because it may be set on one thread while a bundle is read on another.
std::atomic<float> screenScale = 1;

/// Repeats the pixels at the edges of `place` outward by the margin, corners included, within the bitmap.
void RepeatEdges(Bitmap& bitmap, PixelRect place) {
    const int margin = PageLayout::margin;
    const std::size_t stride = std::size_t(bitmap.width) * 4;
    const int left = std::max(0, place.x - margin), right = std::min(bitmap.width, place.x + place.width + margin);
    // Columns come first: the rows copied below include the side margins, and that is what fills
    // the corners. For a place of 4x4 at 2, 2, columns 0 and 1 repeat column 2, then rows 0 and 1
    // repeat row 2 from column 0 to 7.
    for (int y = place.y; y < place.y + place.height; ++y) {
        std::uint8_t* row = &bitmap.pixels[std::size_t(y) * stride];
        for (int x = left; x < place.x; ++x) std::memcpy(row + std::size_t(x) * 4, row + std::size_t(place.x) * 4, 4);
        const int last = place.x + place.width - 1;
        for (int x = last + 1; x < right; ++x) std::memcpy(row + std::size_t(x) * 4, row + std::size_t(last) * 4, 4);
    }
    const auto copyRow = [&](int to, int from) {
        std::memcpy(&bitmap.pixels[std::size_t(to) * stride + std::size_t(left) * 4],
                    &bitmap.pixels[std::size_t(from) * stride + std::size_t(left) * 4], std::size_t(right - left) * 4);
    };
    for (int y = std::max(0, place.y - margin); y < place.y; ++y) copyRow(y, place.y);
    const int bottom = place.y + place.height - 1;
    for (int y = bottom + 1; y < std::min(bitmap.height, bottom + 1 + margin); ++y) copyRow(y, bottom);
}

} // namespace

void DrawnSizes::SetScreen(int width, int height) {
    // A size with a zero or negative side is ignored and the last scale stays.
    if (width > 0 && height > 0) screenScale = std::max(float(width) / referenceWidth, float(height) / referenceHeight);
}

float DrawnSizes::ScreenScale() { return screenScale; }

std::optional<PageLayout> PageLayout::Plan(int width, int height, const std::vector<PagePiece>& pieces) {
    for (const PagePiece& piece : pieces)
        if (piece.width < 1 || piece.height < 1 || piece.width > piece.from.width || piece.height > piece.from.height)
            throw std::invalid_argument("a piece can only be made smaller");
    const bool smaller = std::ranges::any_of(pieces, [](const PagePiece& piece) {
        return piece.width < piece.from.width || piece.height < piece.from.height;
    });
    if (!smaller) return std::nullopt;

    // Shelves from the top, the tallest pieces first, as wide as the page.
    std::vector<std::size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    // The index breaks ties, as this sort does not keep equal pieces in order.
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return pieces[a].height != pieces[b].height ? pieces[a].height > pieces[b].height : a < b;
    });
    PageLayout layout;
    layout.places.resize(pieces.size());
    int x = 0, shelf = 0, shelfHeight = 0;
    for (const std::size_t index : order) {
        const int across = pieces[index].width + 2 * margin, tall = pieces[index].height + 2 * margin;
        if (across > width) return std::nullopt;
        // The old shelf's height is added before it is reset. On a page 128 wide, a cell of 14 at
        // x = 118 would end at 132, so it starts the next shelf.
        if (x + across > width) x = 0, shelf += shelfHeight, shelfHeight = 0;
        layout.places[index] = {x + margin, shelf + margin, pieces[index].width, pieces[index].height};
        x += across;
        shelfHeight = std::max(shelfHeight, tall);
        layout.width = std::max(layout.width, x);
    }
    layout.height = shelf + shelfHeight;
    // Multiplied in 64 bits. An equal count also gives no layout, as nothing would be gained.
    if (std::int64_t(layout.width) * layout.height >= std::int64_t(width) * height) return std::nullopt;
    return layout;
}

Bitmap PageLayout::Make(const Bitmap& page, const std::vector<PagePiece>& pieces) const {
    // Wrong arguments throw here, before pixels are read from outside the page.
    if (pieces.size() != places.size()) throw std::invalid_argument("a page's pieces do not match its layout");
    Bitmap made(width, height);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const PixelRect from = pieces[index].from, to = places[index];
        if (from.x < 0 || from.y < 0 || from.x + from.width > page.width || from.y + from.height > page.height)
            throw std::invalid_argument("a piece lies outside its page");
        if (to.width < from.width || to.height < from.height) {
            ScaleDownInto(page, from, made, to);
        } else {
            for (int y = 0; y < from.height; ++y)
                std::memcpy(&made.pixels[(std::size_t(to.y + y) * std::size_t(width) + std::size_t(to.x)) * 4],
                            &page.pixels[(std::size_t(from.y + y) * std::size_t(page.width) + std::size_t(from.x)) * 4],
                            std::size_t(from.width) * 4);
        }
        // Cannot touch a neighbour, since `Plan` gave each piece a cell with its own margin on all
        // sides.
        RepeatEdges(made, to);
    }
    return made;
}

} // namespace Engine
