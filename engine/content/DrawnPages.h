#pragma once

#include "engine/render/AreaScale.h"

#include <optional>
#include <vector>

namespace Engine {

/// The screen that pictures are made for. A bundle names, for a picture that is drawn smaller than its pixels, the
/// pixels that a window of `reference` draws it with; its page is made with each such picture at that size times
/// `ScreenScale()`, never more than its own, so that the largest window of the screen samples it near a texel a pixel,
/// and a larger screen keeps more of its pixels. A bundle read once takes the screen of that moment.
namespace DrawnSizes {

inline constexpr int referenceWidth = 1920, referenceHeight = 1080;

/// On any thread. Until it is called, the screen is the reference window.
void SetScreen(int width, int height);
/// The larger of the screen's width and height over the reference window's: a canvas that shows all of its reference
/// size, or fills the screen, is drawn no larger than that against the reference window.
float ScreenScale();

} // namespace DrawnSizes

/// A picture's place on its page in the bundle, and the pixels to make it with, no more than its own.
struct PagePiece {
    PixelRect from;
    int width = 0, height = 0;
};

/// A page made anew with some of its pictures smaller, each piece on it with a margin of its edge pixels repeated, as
/// the bundle's pages have: where each piece lies on it, in order.
struct PageLayout {
    /// Each piece's pixels, out from its edges, so that filtering and the smaller levels near an edge find its own.
    static constexpr int margin = 2;

    int width = 0, height = 0;
    std::vector<PixelRect> places;

    /// A layout of the pieces, none wider than the page, in fewer pixels than the page of `width` x `height`; none
    /// when no piece is made smaller, or when they would take as many.
    static std::optional<PageLayout> Plan(int width, int height, const std::vector<PagePiece>& pieces);
    /// The new page from the pixels of the bundle's.
    Bitmap Make(const Bitmap& page, const std::vector<PagePiece>& pieces) const;
};

} // namespace Engine
