/*
 * Lays a hidden, animated ring over every reel but the first, then shows one by its reel's index
 * or hides them all together.
 */
#include "ReelRings.h"

namespace Platform::Games::SL_KAPI {

ReelRings& ReelRings::Build(Reels& reels) {
    Node& holder = reels.GetNode().AddChild("Rings");
    ReelRings& rings = holder.Add<ReelRings>();
    const ReelOptions& options = reels.Options();
    // Covers the full column of cells and reaches 20 past it on each side.
    const Vec2 size{options.cell.x + 40, options.cell.y * float(options.rows) + 40};
    for (int reel = 1; reel < options.reels; ++reel) {
        const Vec2 at{reels.CentreOf({.row = 0, .reel = reel}).x, 0};
        Image& ring = Picture(holder, fmt::format("Ring{}", reel),
                              {.at = at, .size = size, .sprite = "ring", .fit = Fit::Stretch});
        ImageAnimation::On(ring, Frames::Named("ring"), true, true);
        ring.GetNode().SetActive(false);
        rings.ringAnim.emplace_back(ring.GetNode());
    }
    return rings;
}

void ReelRings::ActivateRing(int reel) {
    Log::Info("index {}", reel);
    // Reel 1's ring is at index 0. Reel 0 would wrap to a huge index, which at() rejects by
    // throwing.
    ringAnim.at(std::size_t(reel - 1))->SetActive(true);
}

void ReelRings::DeactivateRing() {
    for (const Ref<Node>& ring : ringAnim) ring->SetActive(false);
}

} // namespace Platform::Games::SL_KAPI
