#pragma once

#include "kit/widgets/ImageAnimation.h"

namespace Kit::Row {

/// The machine's geometry. A reel's loop travels `IconSizeFactor` × 15 − 280 in 0.5 s; its stop moves the strip from
/// 0 to −`stopTarget` in 0.3 s, where the stop image stands.
struct ReelOptions {
    int IconSizeFactor = 240;
    int MidIconSizeFactor = 160;
    float pitch = 332;
    float stopTarget = 1328;
    float cycleSeconds = 0.5f;
    float stopSeconds = 0.3f;
    Vec2 window{250, 520};
    float symbolSize = 236;
    std::vector<float> columns = {-420, -140, 140};
    /// The sprite of a blank stop, and the symbols that stand around it.
    int blankSprite = 12;
    int firstPartial = 1, lastPartial = 5;
    /// From the line to the partial symbols around a blank.
    float partialOffset = 250;
    /// Each window has its own well, shade and veil (`Slots_image`); without them the game puts its own picture
    /// behind each reel and gives it to `Slots_image`.
    bool hasWells = true;
};

/// One reel: a strip in a window, the stop image on it with a partial symbol above and below, the sheen while it
/// moves and the veil that a win lifts.
struct Reel {
    Ref<Node> window, strip, silver;
    std::vector<Ref<Image>> cells;
    Ref<Image> stop;
    std::array<Ref<Image>, 2> extras;
    Ref<ImageAnimation> stopAnim, border;
    Tween tween;
};

/// How a reel of the machine's geometry is made, filled, stopped on a picture and waited for, for the template's reels
/// and a game's second set.
class ReelStrips {
public:
    /// `travel` is the loop's travel, `IconSizeFactor` × 15 − 280.
    ReelStrips(const ReelOptions& options, const int& travel) : options(options), travel(travel) {}

    /// A reel's window at `x` of `parent`, with its strip of cells, stop image and partials; `well` colours its
    /// background, top and bottom.
    Reel MakeReel(Node& parent, float x, const std::string& name, std::array<Color, 2> well) const;
    /// Fills a reel's strip at random from `sprites` (leaving out the first and those from the blank on), so that the
    /// loop's end shows what its start shows and its start the symbol last stopped on.
    void FillStrip(Reel& reel, const std::vector<Sprite>& sprites) const;
    /// The stop image, and the cell under it, so that nothing shows through.
    void SetStopSprite(Reel& reel, const Sprite& sprite) const;
    /// Until the loop cycle under way has ended.
    Routine WaitCycleEnd(Reel& reel) const;

private:
    const ReelOptions& options;
    const int& travel;
};

} // namespace Kit::Row
