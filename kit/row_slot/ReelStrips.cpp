/*
 * Builds a reel's node tree and fills its strip so that an endless downward loop shows no seam.
 * MakeReel comes first; FillStrip then dresses the cells before a loop starts, and SetStopSprite
 * sets the picture for the stop while the loop runs. They share one numbering, in which index i of
 * the cells holds cell i − 1. WaitCycleEnd lets a caller stop the loop at a cycle's boundary.
 */
#include "kit/row_slot/ReelStrips.h"

namespace Kit::Row {

Reel ReelStrips::MakeReel(Node& parent, float x, const std::string& name, std::array<Color, 2> well) const {
    const ReelOptions& geometry = options;
    Node& window = parent.AddChild(name, {.at = {x, 0}, .size = geometry.window});
    Panel(window, "Well", {.anchor = Anchor::Fill, .fill = Gradient::Vertical(well[0], well[1])});
    window.Add<RectMask>();
    Reel reel{.window = window};
    reel.strip = window.AddChild("Strip");
    // Cells stand a pitch apart upwards from the line; the loop shows them from 0 to the loop's travel, and the stop
    // image stands where the stop ends.
    const int cells = int(std::ceil(float(travel) / geometry.pitch)) + 3;
    // With the default geometry 3320 / 332 is 10, plus 3 gives 13: cells −1 to 12, so 14 images.
    for (int cell = -1; cell < cells; cell++) {
        Image& image = Picture(*reel.strip, fmt::format("Cell{}", cell),
                               {.at = {0, float(cell) * geometry.pitch}, .size = Vec2(geometry.symbolSize)});
        reel.cells.push_back(image);
    }
    const float stopAt = geometry.stopTarget;
    reel.stop = Picture(*reel.strip, "Symbol", {.at = {0, stopAt}, .size = Vec2(geometry.symbolSize)});
    reel.extras[0] =
        Picture(*reel.strip, "Above", {.at = {0, stopAt + geometry.partialOffset}, .size = Vec2(geometry.symbolSize)});
    reel.extras[1] =
        Picture(*reel.strip, "Below", {.at = {0, stopAt - geometry.partialOffset}, .size = Vec2(geometry.symbolSize)});
    for (const Ref<Image>& extra : reel.extras) extra->GetNode().SetActive(false);
    reel.stopAnim = ImageAnimation::On(*reel.stop, {}, true);
    // Lowering the strip by the stop's height brings the stop image onto the line, as after a
    // finished stop.
    reel.strip->SetY(-stopAt);
    reel.silver = Picture(window, "Sheen", {.anchor = Anchor::Fill, .sprite = "reel-sheen"}).GetNode();
    reel.silver->SetActive(false);
    return reel;
}

void ReelStrips::FillStrip(Reel& reel, const std::vector<Sprite>& sprites) const {
    if (sprites.size() < 2) return;
    const int last = std::min<int>(options.blankSprite, int(sprites.size())) - 1;
    for (const Ref<Image>& cell : reel.cells) cell->SetSprite(sprites[Random::Range(1, last + 1)]);
    // The loop's end shows what its start shows, and the line at rest shows the symbol last stopped on.
    const int period = int(std::lround(float(travel) / options.pitch));
    // With a period of 10, indices 0 to 3 are copied to 10 to 13, which stand in their places when
    // the loop jumps back.
    for (int cell = 0; cell + period < int(reel.cells.size()); cell++)
        reel.cells[cell + period]->SetSprite(reel.cells[cell]->GetSprite());
    reel.cells[1]->SetSprite(reel.stop->GetSprite());
    if (period + 1 < int(reel.cells.size())) reel.cells[period + 1]->SetSprite(reel.stop->GetSprite());
}

void ReelStrips::SetStopSprite(Reel& reel, const Sprite& sprite) const {
    reel.stop->SetSprite(sprite);
    // 1328 / 332 is 4, and index 5 holds cell 4.
    const int under = int(std::lround(options.stopTarget / options.pitch)) + 1;
    if (under < int(reel.cells.size())) reel.cells[under]->SetSprite(sprite);
}

Routine ReelStrips::WaitCycleEnd(Reel& reel) const {
    const float cycle = options.cycleSeconds;
    // Called at 1.2 s with 0.5 s cycles, this counts 2 and resumes at 1.5 s, or sooner if the
    // tween ends.
    const int cycles = int(reel.tween.Elapsed() / cycle);
    co_await WaitUntil(
        [&reel, cycle, cycles] { return !reel.tween.IsActive() || int(reel.tween.Elapsed() / cycle) > cycles; });
}

} // namespace Kit::Row
