/*
 * Builds the strips of symbol pictures behind a masked window, loops them and lands them on a
 * result. Each strip is one node that moves as a whole, while the pictures of the visible cells
 * are kept by cell index together with the id that a tap reports. A spin starts the loops, puts
 * the result into those pictures, stops the reels one by one and then waits for the last landing.
 * Every change of motion kills the strip's running tween first, so that two never move the same
 * node.
 */
#include "kit/slot_manager/Reels.h"

namespace Kit::Managed {
Reels& Reels::Build(Node& board, ReelOptions options) {
    Node& window = board.AddChild("Reels", {.size = options.cell * Vec2(options.reelCount, options.rowCount)});
    window.Add<RectMask>();
    return window.Add<Reels>(window, std::move(options));
}

// The result list gets its full size before the strips are built, because they fill it by index.
Reels::Reels(Node& window, ReelOptions chosen)
    : options(std::move(chosen)), symbolSprites(Assets::GetSprites("symbol")),
      resultImages(std::size_t(options.reelCount * options.rowCount)) {
    for (int reel = 0; reel < options.reelCount; ++reel) BuildStrip(window, reel);
}

void Reels::BuildStrip(Node& window, int reel) {
    Node& strip = window.AddChild(fmt::format("Reel{}", reel), {.at = {CentreOf({0, reel}).x, 0}});
    strips.push_back({strip});
    // Extra rows above and below keep the window filled while the strip is displaced. A reach of
    // 800 over cells of 250 gives 3.2, so 4 rows on each side, and 11 pictures for a board of 3
    // rows.
    const int margin = int(std::ceil(options.motion.loopReach / options.cell.y));
    for (int row = -margin; row < options.rowCount + margin; ++row) {
        const Cell cell{row, reel};
        const Vec2 at{0, CentreOf(cell).y};
        const int symbolId = options.startSymbol(row + margin);
        Image& image = Picture(strip, Has(cell) ? fmt::format("Symbol{}", row) : "Filler",
                               {.at = at, .sprite = symbolSprites.at(symbolId)});
        SetSymbol(image, symbolId);
        if (!Has(cell)) continue;

        resultImages[IndexOf(cell)] = {image, symbolId};
        Button& area = ButtonArea(strip, fmt::format("Cell{}", row), {.at = at, .size = options.cell});
        area.onClick.Add(this, [this, cell] {
            // The id is read at the time of the tap, so it is the one shown last and not the one
            // that the strip started with.
            const Shown& shown = resultImages[IndexOf(cell)];
            onSymbolTapped.Raise({cell.col, cell.row, shown.symbolId, shown.image->GetNode()});
        });
    }
}

void Reels::SetSymbol(Image& image, int symbolId) const {
    image.SetSprite(symbolSprites.at(symbolId));
    image.GetNode().SetSize(image.GetSprite().Size() * options.artScale);
    image.GetNode().SetScale(SymbolScale(symbolId));
}

void Reels::InitializeTweening() {
    for (int reel = 0; reel < std::ssize(strips); ++reel) InitializeTweening(reel);
}

float Reels::TurboFactor(int reel, bool turbo) const {
    // The first three reels get 0.5, 0.25 and 0.125.
    return turbo && options.motion.halvesInTurbo ? std::pow(0.5f, float(reel + 1)) : 1;
}

void Reels::InitializeTweening(int reel, bool turbo) {
    Strip& strip = strips.at(std::size_t(reel));
    strip.motion.Kill();
    const ReelMotion& motion = options.motion;
    strip.node->SetY(motion.loopReach);
    // The callback keeps a reference to the strip, so the list of strips must not grow once a loop
    // has started.
    strip.motion = Tweens::MoveY(*strip.node, -motion.loopReach, motion.loopDuration * TurboFactor(reel, turbo))
                       .SetEase(motion.loopEase)
                       .SetLoops(Tween::endless)
                       .OnLoop([&strip] { ++strip.passes; });
}

Routine Reels::StopTweening(int reel, bool immediate, bool turbo) {
    Strip& strip = strips.at(reel);
    const ReelMotion& motion = options.motion;
    const bool halved = turbo && motion.halvesInTurbo;
    // The count is taken as the wait begins, so the pass under way has to finish. The strip must
    // be looping, or the count never changes and the wait does not end.
    if (!immediate && motion.endsPass)
        co_await WaitUntil([&strip, before = strip.passes] { return strip.passes != before; });
    strip.motion.Kill();
    strip.node->SetY(motion.settleFrom);
    float duration = motion.settleDuration;
    if (halved) duration *= TurboFactor(reel, turbo);
    else if (immediate && !motion.endsPass && motion.immediateSettle >= 0) duration = motion.immediateSettle;
    strip.motion = Tweens::MoveY(*strip.node, 0, duration).SetEase(motion.settleEase);
    // A strip that ends its passes settles during the pause below; otherwise the landing is waited
    // for first.
    if (!motion.endsPass) co_await Wait(duration);
    co_await Wait(immediate && !halved ? 0 : motion.stopPause);
}

// This waits for whatever moves the last strip, so that reel must already be landing: its loop has
// no end.
Routine Reels::Settle() { co_await strips.back().motion; }

void Reels::KillAllTweens() {
    for (Strip& strip : strips) {
        strip.motion.Kill();
        strip.node->SetY(0);
    }
}

void Reels::Show(const SymbolGrid& grid) {
    // A cell that the grid lacks, or whose text is no number, becomes -1, which is no symbol, and
    // its picture stays as it was.
    for (const Cell cell : Cells()) Show(cell, grid.At(cell).value_or(-1));
}

void Reels::Show(Cell cell, int symbolId) {
    if (!Has(cell) || !HasSymbol(symbolId)) return;
    Shown& shown = resultImages[IndexOf(cell)];
    shown.symbolId = symbolId;
    SetSymbol(*shown.image, symbolId);
}

void Reels::ShowPicture(Cell cell, const Sprite& sprite, float scale, std::optional<int> tappedAs) {
    if (!Has(cell)) return;
    Shown& shown = resultImages[IndexOf(cell)];
    if (tappedAs) shown.symbolId = *tappedAs;
    shown.image->SetSprite(sprite);
    shown.image->GetNode().SetSize(sprite.Size() * options.artScale);
    shown.image->GetNode().SetScale(scale);
}

void Reels::SetResultImageVisible(Cell cell, bool visible) {
    // The tap area is a node of its own, apart from the picture that turns transparent.
    if (Has(cell)) resultImages[IndexOf(cell)].image->SetAlpha(visible ? 1 : 0);
}

bool Reels::Has(Cell cell) const {
    return cell.row >= 0 && cell.row < options.rowCount && cell.col >= 0 && cell.col < options.reelCount;
}

std::vector<Cell> Reels::Cells() const {
    std::vector<Cell> cells;
    for (int row = 0; row < options.rowCount; ++row)
        for (int col = 0; col < options.reelCount; ++col) cells.push_back({row, col});
    return cells;
}

Vec2 Reels::CentreOf(Cell cell) const {
    // The window's middle is the origin and y points up. With 3 by 3 cells of 310 by 250, the top
    // left cell lies at (-310, 250) and the middle one at (0, 0).
    return options.cell * Vec2(cell.col - (options.reelCount - 1) / 2.0f, (options.rowCount - 1) / 2.0f - cell.row);
}

float Reels::SymbolScale(int symbolId) const {
    return symbolId >= 0 && symbolId < std::ssize(options.symbolScales) ? options.symbolScales[symbolId] : 1;
}

} // namespace Kit::Managed
