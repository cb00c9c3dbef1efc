/*
 * Moves one strip of cells through spin, landing and rest, and bends each cell by its distance
 * from the window's centre. The handle `motion` holds the tween that drives the strip, so each new
 * movement kills or replaces the last. LayColumn writes a result into the cells around the middle
 * and sets `showsGap`, which taps and CellOf read afterwards.
 */
#include "kit/reels/Drum.h"

namespace Kit {
namespace {

constexpr int topCell = 4;
constexpr int middleCell = 5;

} // namespace

Drum::Drum(Node& window, int column, float side, const DrumOptions& options)
    : options(options), side(side), strip(window.AddChild("Strip")) {
    // `cellCount` must be at least 8, as LayColumn writes cells 3 to 7 and SetSymbol throws on an
    // index out of range.
    for (int index = 0; index < options.cellCount; ++index) {
        // With cells 290 apart, cell 4 lies at 145 and cell 5 at -145. The strip at 0 thus centres
        // a gap, and the strip at 145 centres cell 5.
        const float y = (float(middleCell - index) - 0.5f) * options.symbolHeight;
        Image& image = Picture(*strip, fmt::format("Cell{}", index), {.at = {0, y}, .size = Vec2(options.symbolSize)});
        cells.push_back({image});
        const int row = index - topCell;
        if (row < 0 || row > 2) continue;
        // Captures the index, not the cell: `cells` may still reallocate as it grows, and the id
        // is wanted as it stands at the tap.
        image.GetNode().Add<PointerEvents>().onClick.Add(this, [this, column, index, row] {
            const Cell& cell = cells[index];
            const float offset = showsGap ? 0 : float(row - 1) * 10;
            // The middle row of a gap is the blank, whatever shows on the cell that stands for it.
            const int id = showsGap && row == 1 ? -1 : TappedId(cell.id);
            onTapped.Raise({column, row, id, cell.image->GetNode(), offset});
        });
    }
}

void Drum::SetSymbol(int index, int id) {
    Cell& cell = cells.at(index);
    // The id is kept even when nothing is drawn for it, since a tap may still have to tell it.
    cell.id = id;
    cell.image->SetAlpha(IsSymbol(id) ? 1 : 0);
    cell.image->SetSprite(IsSymbol(id) ? Assets::GetSprite(fmt::format("symbol/{}", id)) : Sprite());
}

Image* Drum::CellOf(int row) const {
    if (row < 0 || row > 2 || (showsGap && row == 1)) return nullptr;
    // In a gap, rows 0 and 2 are neighbouring cells: row 2 gives 2 / 2 = 1, which is cell 5.
    return cells[topCell + (showsGap ? row / 2 : row)].image.Get();
}

void Drum::LayColumn(const std::vector<int>& column) {
    const int blank = options.blankId;
    showsGap = HasGap(column);
    // The first id goes to cell 3. {3, blank, 8} puts 3 on cell 4 and 8 on cell 5; {2, 5, 7} fills
    // cells 4 to 6.
    const std::array ids = showsGap ? std::array{blank, column.at(0), column.at(2), blank, blank}
                                    : std::array{blank, column.at(0), column.at(1), column.at(2), blank};
    for (int index = 0; index < int(ids.size()); ++index) SetSymbol(topCell - 1 + index, ids[index]);
}

std::vector<int> Drum::FillerPool() const {
    if (!options.fillers.empty()) return options.fillers;
    // Holds at least one id, even for a `symbolCount` of 0, so that callers can index it and
    // divide by its size.
    std::vector<int> pool(std::max(options.symbolCount, 1));
    std::iota(pool.begin(), pool.end(), options.firstSymbolId);
    return pool;
}

int Drum::RandomFiller() const {
    const std::vector<int> pool = FillerPool();
    return pool[Random::Range(0, int(pool.size()))];
}

void Drum::ShowInitial(const std::vector<int>& column) {
    std::vector<int> fillers = FillerPool();
    std::erase_if(fillers, [&](int id) { return std::ranges::count(column, id) > 0; });
    // When the column uses up every filler, repeats of its own symbols are accepted rather than an
    // empty pool.
    if (fillers.empty()) fillers = FillerPool();
    Random::Shuffle(fillers);
    motion.Kill();
    LayColumn(column);
    // Spares the cells that LayColumn has set: 3 to 7 around a gap, with its blanks, and otherwise
    // 4 to 6.
    const int reach = showsGap ? 2 : 1;
    for (int index = 0, used = 0; index < options.cellCount; ++index)
        if (std::abs(index - middleCell) > reach) SetSymbol(index, fillers.at(used++ % fillers.size()));
    strip->SetY(0);
}

void Drum::RestOn(const std::vector<int>& column) {
    motion.Kill();
    LayColumn(column);
    strip->SetY(RestHeight(column));
}

void Drum::StartCycle(float delay) {
    // Blanks are filled before the strip moves, so that no holes from the last result pass by.
    for (int index = 0; index < options.cellCount; ++index)
        if (!IsSymbol(cells[index].id)) SetSymbol(index, RandomFiller());
    cycles = 0;
    const float rest = strip->Position().y;
    motion.Kill();
    motion = Tweens::Sequence(this)
                 .AppendInterval(delay)
                 .Append(Tweens::MoveY(*strip, rest + 45, 0.12f).SetEase(Ease::OutCubic))
                 .Append(Tweens::MoveY(*strip, rest - 30, 0.08f).SetEase(Ease::InQuad))
                 .OnComplete([this] { Cycle(); });
}

void Drum::Cycle() {
    // 11 cells of 290 give 8 * 290 = 2320, so the strip runs from 1160 to -1160 in about 0.89
    // seconds at speed 2600. Each such pass counts as one cycle.
    const float distance = float(options.cellCount - 3) * options.symbolHeight;
    strip->SetY(distance / 2);
    motion = Tweens::MoveY(*strip, -distance / 2, distance / options.spinSpeed)
                 .SetEase(Ease::Linear)
                 .SetLoops(Tween::endless)
                 .OnLoop([this] { ++cycles; });
}

Tween Drum::Land(const std::vector<int>& column, bool quick) {
    const DrumLanding& way = quick ? options.quickLanding : options.landing;
    const float rest = RestHeight(column);
    const auto setY = [this](double y) { strip->SetY(float(y)); };
    motion.Kill();
    motion = Tweens::Sequence(this);
    if (way.runsToMiddle) {
        // From 1160 this takes about 0.45 seconds. A strip already below its middle would give a
        // negative time, so 0.02 is the least.
        const float toCentre = std::max(strip->Position().y / options.spinSpeed, 0.02f);
        motion.Append(Tweens::MoveY(*strip, 0, toCentre).SetEase(Ease::Linear));
    }
    // By default (820 + 28) / 2600 is about 0.33 seconds, which `fallRange` cuts to 0.22.
    const float atSpeed = (way.run + way.dip) / options.spinSpeed;
    const float seconds = way.fallSeconds > 0 ? way.fallSeconds : std::clamp(atSpeed, way.fallRange.x, way.fallRange.y);
    // The symbols change only once the run to the middle is over, just before the strip jumps to
    // `rest + run`; laid earlier, the result would show while the reel still turns.
    return motion.AppendCallback([this, column] { LayColumn(column); })
        .Append(Tweens::Number(this, rest + way.run, rest - way.dip, seconds, setY).SetEase(way.fallEase))
        .AppendCallback([this] { onTouchDown.Raise(); })
        .Append(Tweens::MoveY(*strip, rest, way.settleSeconds).SetEase(way.settleEase, way.settleStrength));
}

void Drum::SetCurve(float strength) {
    curve = Clamp01(strength);
    // LateUpdate skips a strip that has not moved, so a reel at rest would keep its old bend
    // without this.
    bentAt.reset();
}

void Drum::LateUpdate() {
    const float height = strip->Position().y;
    if (std::exchange(bentAt, height) == height) return;
    for (const Cell& cell : cells) {
        Node& node = cell.image->GetNode();
        Bend(node, height + node.Position().y);
    }
}

void Drum::Bend(Node& cell, float distance) const {
    const float visible = options.reelSize.y / 2;
    const float toEdge = std::min(std::abs(distance) / visible, 1.0f);
    // With a window 716 high, this is 0 up to 358 from the centre and reaches 1 at 537.
    const float beyond = Clamp01((std::abs(distance) - visible) / (visible / 2));
    const float curved = toEdge * toEdge;
    cell.SetX(curve * side * (curved * options.reelEdgeX + beyond * (options.reelOuterX - options.reelEdgeX)));
    cell.SetTilt({curve * (distance >= 0 ? -1.0f : 1.0f) * options.maxTiltAngle * toEdge, 0});
    const bool scales = options.edgeScale != 1 || options.outerScale != 1 || options.middleRowBoost != 1;
    if (!scales) return;
    const float shrunk =
        1 + curve * (curved * (options.edgeScale - 1) + beyond * (options.outerScale - options.edgeScale));
    // The boost fades from the centre to the edge and does not depend on `curve`, so a flat reel
    // keeps its larger middle row.
    cell.SetScale(shrunk * (options.middleRowBoost + toEdge * (1 - options.middleRowBoost)));
}

} // namespace Kit
