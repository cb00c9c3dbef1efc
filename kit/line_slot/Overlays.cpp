/*
 * Lays hidden pictures over a reel grid, either one animated overlay to a reel or one picture to a
 * cell. Both builders take sizes and centres from the grid's options and leave the nodes inactive,
 * so that showing one later means just activating it.
 */
#include "kit/line_slot/Overlays.h"

namespace Kit::LineSlot {

ReelOverlays& ReelOverlays::Build(Reels& reels, const ReelOverlayOptions& options) {
    Node& holder = Group(reels.GetNode(), "ReelOverlays");
    ReelOverlays& built = holder.Add<ReelOverlays>();
    const ReelOptions& grid = reels.Options();
    const Vec2 column{grid.cell.x, grid.cell.y * float(grid.rows)};
    for (int reel = 0; reel < grid.reels; ++reel) {
        // The x comes from the reel's top cell; y is 0, the middle of the grid, because the
        // overlay spans the whole column.
        const Vec2 at{reels.CentreOf({.row = 0, .reel = reel}).x, 0};
        Node& overlay = Group(holder, fmt::format("Overlay{}", reel), {Anchor::Center, at, column + options.grow});
        // Added before the picture, so that it is drawn beneath it.
        if (options.under) Picture(overlay, "Under", *options.under);
        Image& picture =
            options.pictureSize
                ? Picture(overlay, "Picture", {.size = *options.pictureSize, .sprite = options.picture})
                : Picture(overlay, "Picture", {.anchor = Anchor::Fill, .sprite = options.picture, .fit = Fit::Stretch});
        ImageAnimation::On(picture, Frames::Named(options.picture), true, true);
        overlay.SetActive(false);
        built.overlays.emplace_back(overlay);
    }
    return built;
}

void ReelOverlays::HideAll() const {
    for (const Ref<Node>& overlay : overlays) overlay->SetActive(false);
}

CellPictures PicturesOverCells(Node& holder, const Reels& reels, PictureOptions look) {
    CellPictures pictures(std::size_t(reels.Options().reels));
    for (int reel = 0; reel < reels.Options().reels; ++reel)
        for (int row = 0; row < reels.Options().rows; ++row) {
            // `look` is this function's own copy, and its place is overwritten for each cell,
            // whatever the caller set.
            look.at = reels.CentreOf({row, reel});
            Image& picture = Picture(holder, fmt::format("Cell{}_{}", reel, row), look);
            picture.GetNode().SetActive(false);
            pictures[std::size_t(reel)].emplace_back(picture);
        }
    return pictures;
}

} // namespace Kit::LineSlot
