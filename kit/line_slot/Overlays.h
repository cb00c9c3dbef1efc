#pragma once

#include "kit/line_slot/Reels.h"

namespace Kit::LineSlot {

/// What stands over each reel's column while the game shows it.
struct ReelOverlayOptions {
    /// The picture, and the bundle's sequence of the same name that it plays, looping, whenever its overlay shows.
    std::string picture;
    /// The overlay's size beyond the column, both sides together.
    Vec2 grow = {};
    /// The picture's size, in the middle of the overlay; without one it is stretched over the whole overlay.
    std::optional<Vec2> pictureSize = {};
    /// A picture under it, such as a halo, which its options place on the overlay.
    std::optional<PictureOptions> under = {};
};

/// One hidden overlay over each reel, "ReelOverlays/Overlay0" and on, such as one that shows while a reel is held back
/// before it stops. Several may show at once.
///
///     ReelOverlays& rings = ReelOverlays::Build(reels, {.picture = "ring", .grow = {40, 40}});
///     rings.Show(2);                              // the ring over reel 2 shows and plays "ring"
///     rings.HideAll();
class ReelOverlays : public Component {
public:
    static ReelOverlays& Build(Reels& reels, const ReelOverlayOptions& options);

    void Show(int reel) const { overlays.at(std::size_t(reel))->SetActive(true); }
    void HideAll() const;

private:
    std::vector<Ref<Node>> overlays;
};

/// By reel, then row from the top.
using CellPictures = std::vector<std::vector<Ref<Image>>>;
/// A hidden picture over each cell of the grid, "Cell0_0" (its reel, then its row) and on, in `holder`, which lies over
/// the grid with its middle at the grid's: `look` places nothing, each picture stands at its cell's centre.
CellPictures PicturesOverCells(Node& holder, const Reels& reels, PictureOptions look);

} // namespace Kit::LineSlot
