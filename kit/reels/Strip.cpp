/*
 * Runs one reel as a short column of images that never travels further than it must: after each
 * full row the pictures are handed down an image and the column jumps back up. StartCycle winds up
 * with tweens, then Update moves the column until Land, SlideTo or Rest takes over. Tweens and
 * Update share the column's height, so Rest ends both before a new motion begins. Heights in the
 * options are in units of symbolHeight and are scaled to the real row height.
 */
#include "kit/reels/Strip.h"

namespace Kit {

Strip::Strip(Node& window, int rowCount, Vec2 cellSize, const StripOptions& options, Symbols symbols)
    : options(options), symbols(std::move(symbols)), strip(window.AddChild("Strip")), rowHeight(cellSize.y) {
    const Vec2 size(std::min(cellSize.x, cellSize.y) * options.symbolShare);
    // Index 0 is the topmost buffer image, so a row's index is row + buffersAbove; SetSymbol and
    // ImageAt count on this order.
    for (int row = -options.buffersAbove; row < rowCount + options.buffersBelow; ++row)
        cells.push_back({Picture(*strip, fmt::format("Row{}", row), {.size = size})});
    Arrange();
}

void Strip::Arrange() {
    // Centres the visible rows on the column's origin: with three of them middle is 1, so row 0
    // stands one row height up, row 1 at 0 and row 2 one down.
    const float middle = float(int(cells.size()) - options.buffersAbove - options.buffersBelow - 1) / 2;
    for (int index = 0; index < int(cells.size()); ++index)
        cells[index].image->GetNode().SetY((middle - float(index - options.buffersAbove)) * (rowHeight + gap));
}

void Strip::ResetLayout() {
    layoutReset = Tweens::Number(this, 1, 0, resetDuration, [this, fromGap = gap, fromRest = rest](double left) {
                      gap = fromGap * float(left);
                      rest = fromRest * float(left);
                      Arrange();
                  }).SetEase(Ease::OutQuad);
}

// Only the images and the rest line change here; the column itself takes up the new rest line with
// its next move or Rest.
void Strip::SetLayout(float extra, float restHeight) {
    layoutReset.Kill();
    const float scale = rowHeight / options.symbolHeight;
    gap = extra * scale;
    rest = restHeight * scale;
    Arrange();
}

void Strip::SetSymbol(int row, int id) {
    Cell& cell = cells.at(row + options.buffersAbove);
    cell.id = id;
    cell.image->SetSprite(symbols.spriteOf(id));
}

void Strip::SetReelSymbols(const std::vector<int>& visible) {
    for (int row = -options.buffersAbove; row < int(cells.size()) - options.buffersAbove; ++row)
        SetSymbol(row, row >= 0 && row < int(visible.size()) ? visible[row] : symbols.filler());
}

void Strip::Redraw() {
    for (const Cell& cell : cells) cell.image->SetSprite(symbols.spriteOf(cell.id));
}

Tween Strip::MoveTo(float height, float seconds, Ease ease) const {
    return Tweens::MoveY(*strip, rest + height / options.symbolHeight * rowHeight, seconds).SetEase(ease);
}

void Strip::StartCycle(float delay) {
    Rest();
    cycles = 0;
    speedFactor = 1;
    Tween windUp = Tweens::Sequence(this).AppendInterval(delay).Append(
        MoveTo(options.anticipationUpDistance, options.anticipationUpDuration, Ease::OutQuad));
    if (options.dropDownDistance > 0)
        windUp.Append(MoveTo(-options.dropDownDistance, options.dropDownDuration, Ease::InCubic))
            .Append(MoveTo(0, options.settleBounceDuration, Ease::OutBounce));
    else windUp.Append(MoveTo(0, options.anticipationUpDuration / 2, Ease::InQuad));
    // Update stays idle until the wind-up is over, or both would set the column's height.
    motion = windUp.OnComplete([this] { isCycling = true; });
}

void Strip::Update() {
    if (!isCycling) return;
    float travelled = (rest - strip->Position().y) / rowHeight +
                      options.spinSpeed * speedFactor / options.symbolHeight * Clock::DeltaTime();
    // Each whole row becomes a step and the remainder is kept: 2.3 rows make two steps and leave
    // the column 0.3 of a row below rest, so a long frame loses no distance.
    for (; travelled >= 1; --travelled) CycleReelSymbols();
    strip->SetY(rest - travelled * rowHeight);
}

void Strip::CycleReelSymbols() {
    // Goes from the bottom up, so that each image takes its upper neighbour's picture before that
    // one is replaced.
    for (std::size_t index = cells.size() - 1; index > 0; --index) {
        cells[index].id = cells[index - 1].id;
        cells[index].image->SetSprite(cells[index - 1].image->GetSprite());
    }
    SetSymbol(-options.buffersAbove, symbols.filler());
    if (++cycles == 1 && (gap != 0 || rest != 0)) ResetLayout();
}

void Strip::Step(std::optional<int> entering) {
    CycleReelSymbols();
    if (entering) SetSymbol(-options.buffersAbove, *entering);
}

Tween Strip::Land(bool quick) {
    // Read before Rest, which puts the column on the rest line and would lose the height to drop
    // from.
    const float height = Wrap(strip->Position().y - rest, rowHeight);
    Rest();
    strip->SetY(rest + height);
    const float overshoot = quick ? options.quickStopOvershoot : options.stopOvershootDistance;
    // A quick stop splits its one duration, 30% down and 70% back, and skips the bounce above the
    // line.
    const float down = quick ? options.quickStopDuration * 0.3f : options.stopOvershootDuration;
    const float back = quick ? options.quickStopDuration * 0.7f : options.stopSettleDuration;
    motion = Tweens::Sequence(this).Append(MoveTo(-overshoot, down, Ease::OutQuad));
    if (!quick && options.stopBounceBackDistance > 0)
        motion.Append(MoveTo(options.stopBounceBackDistance, options.stopBounceBackDuration, Ease::OutCubic));
    motion.Append(MoveTo(0, back, quick ? options.quickStopSettleEase : options.stopSettleEase));
    return motion;
}

Tween Strip::SlideTo(float rows, float seconds, Ease ease) {
    motion.Kill();
    motion = MoveTo(rows * options.symbolHeight, seconds, ease);
    return motion;
}

void Strip::Rest() {
    motion.Kill();
    isCycling = false;
    strip->SetY(rest);
}

} // namespace Kit
