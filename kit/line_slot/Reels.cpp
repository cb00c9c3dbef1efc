/*
 * Builds the reels of a slot and runs their motion. Each column is one node that holds the real
 * cells in view and, below them, a strip of filler pictures; moving the node up shows the strip in
 * the window, and looping it looks like spinning. `StartReel` copies the resting symbols to the
 * strip and starts the loop, and `StopReel` ends it and lands the cells. The symbols of a result
 * are set apart from the motion, through `Show`. A column's `motion` is the tween in charge of it,
 * killed before another takes over.
 */
#include "kit/line_slot/Reels.h"

namespace Kit::LineSlot {

Reels& Reels::Build(Node& parent, const ReelOptions& options) {
    // The constructor reads the node's size for the frame, so the size is set here, before the
    // component is added.
    const Vec2 size = options.cell * Vec2(options.reels, options.rows);
    Node& node = parent.AddChild("Reels", {.at = options.at, .size = size});
    return node.Add<Reels>(node, options);
}

Reels::Reels(Node& node, ReelOptions chosen)
    : options(std::move(chosen)), pictures(Assets::GetSprites(options.symbols.pictures)) {
    Picture(node, "Frame", {.size = node.Size() + 72.0f, .sprite = "frame", .fit = Fit::Stretch});
    Node& window = Group(node, "Window");
    this->window = window.Add<RectMask>();
    for (int reel = 0; reel < options.reels; ++reel) columns.push_back(BuildColumn(window, reel));
    // Last, because it writes to the cells that the loop above has built.
    ShowRandom();
}

// With a mask for each reel the mask takes the column's x and the node inside it stays at 0;
// without one the node itself stands at x. Either way the cells and fillers need only a y of their
// own.
Reels::Column Reels::BuildColumn(Node& window, int reel) const {
    const float x = CentreOf({0, reel}).x;
    RectMask* mask = nullptr;
    Node* holder = &window;
    if (options.masksEachReel) {
        holder = &window.AddChild(fmt::format("Mask{}", reel),
                                  {.at = {x, 0}, .size = {options.cell.x, options.cell.y * float(options.rows)}});
        mask = &holder->Add<RectMask>();
    }
    Node& node = holder->AddChild(fmt::format("Reel{}", reel), {.at = {mask ? 0 : x, 0}});
    const auto placeOf = [&](int row) { return Vec2(0, CentreOf({row, reel}).y); };
    const auto addFiller = [&](int row) -> Image& {
        return Picture(node, "Filler",
                       {.at = placeOf(row), .size = SymbolSize(options.cell), .sprite = pictures.at(RandomId(reel))});
    };

    Column column{.node = node, .mask = mask, .index = reel};
    // This one shows while a landing overshoots.
    addFiller(-1);
    // The strip is one loop long plus one window of rows, so that both its ends can fill the
    // window. With 3 rows and 10 loop cells there are 13 fillers: raised by 13 cells the node
    // shows fillers 10 to 12, raised by 3 it shows 0 to 2.
    for (int index = 0; index < options.motion.loopCells + options.rows; ++index)
        column.fillers.emplace_back(addFiller(options.rows + index));
    for (int row = 0; row < options.rows; ++row) {
        const Place place{.at = placeOf(row), .size = options.cell};
        column.cells.emplace_back(SymbolCell::Build(node, fmt::format("Cell{}", row), place, options.symbols));
    }
    return column;
}

// Blanks are drawn first: a share of 0.25 gives one for values above 0.75. After that the reel's
// own range goes before the common count, and without either all pictures take part. The result is
// used as an index into `pictures`.
int Reels::RandomId(int reel) const {
    if (options.blankShare > 0 && Random::Value() > 1 - options.blankShare) return options.blankId;
    if (options.randomSymbolsOf) {
        const auto [first, end] = options.randomSymbolsOf(reel);
        return Random::Range(first, end);
    }
    return Random::Range(0, options.randomSymbols > 0 ? options.randomSymbols : int(pictures.size()));
}

bool Reels::Has(Cell cell) const {
    return cell.row >= 0 && cell.row < options.rows && cell.reel >= 0 && cell.reel < options.reels;
}

// Measured from the middle of the grid, with y growing upwards. On 3 rows and 5 reels, cell {0, 0}
// lies 2 cells left and 1 up, and {1, 2} at the centre. Rows off the grid work too, which places
// the fillers: row -1 comes out 2 cells up.
Vec2 Reels::CentreOf(Cell cell) const {
    return options.cell * Vec2(cell.reel - (options.reels - 1) / 2.0, (options.rows - 1) / 2.0 - cell.row);
}

std::vector<Cell> Reels::CellsOf(int id) const {
    std::vector<Cell> cells;
    for (int row = 0; row < options.rows; ++row)
        for (int reel = 0; reel < options.reels; ++reel)
            if (At({row, reel}).Id() == id) cells.push_back({row, reel});
    return cells;
}

// A grid smaller than the reels throws through `at`, after the cells before the gap have been set.
void Reels::Show(const SymbolGrid& grid) {
    for (int row = 0; row < options.rows; ++row)
        for (int reel = 0; reel < options.reels; ++reel)
            if (const int id = grid.at(row).at(reel); id != keptCell) At({row, reel}).SetSymbol(id);
}

void Reels::ShowRandom() { ShowRandom(options.rows); }

// Changes the top `rows` rows only; a count beyond the grid is cut to it, and 0 changes nothing.
void Reels::ShowRandom(int rows) {
    for (const Column& column : columns)
        for (int row = 0; row < std::min(rows, options.rows); ++row)
            column.cells[row]->SetSymbol(RandomId(column.index));
}

void Reels::StopAnimations() {
    for (const Column& column : columns)
        for (const Ref<SymbolCell>& cell : column.cells) cell->StopAnimation();
}

Tween Reels::StartReel(int reel, bool reversed) {
    Column& column = columns.at(reel);
    const ReelMotion& motion = options.motion;
    // Has to come before the strip is filled, because `Refill` and `FillOnce` copy these first
    // fillers to the far end, where a forward reel starts.
    for (int row = 0; row < options.rows; ++row) column.fillers[row]->SetSprite(pictures[column.cells[row]->Id()]);
    if (!motion.refillsEachPass) {
        FillOnce(column);
    } else if (reversed) {
        // A reversed reel starts on the first rows of the strip, so those keep the resting symbols
        // and only the rest is drawn anew.
        for (int index = options.rows; index < std::ssize(column.fillers); ++index)
            column.fillers[index]->SetSprite(pictures[RandomId(column.index)]);
    } else {
        Refill(column);
    }
    ShowFillers(reel, true);
    Blur(column, true);

    column.isTurning = true;
    column.reversed = reversed;
    column.passes = 0;
    // A reel started again while it still moves would otherwise have two tweens pulling at its
    // node.
    column.motion.Kill();
    // The top of a loop looks as the reel at rest does, so neither the lead nor the loop shows a jump. A reversed reel
    // starts from the bottom, which then looks as the reel at rest does.
    const float top = options.cell.y * float(options.rows + motion.loopCells);
    const float bottom = options.cell.y * float(options.rows);
    const auto loop = [this, reel, top, bottom] {
        Column& turning = columns[reel];
        const ReelMotion& own = options.motion;
        turning.node->SetY(turning.reversed ? bottom : top);
        turning.motion =
            Tweens::MoveY(*turning.node, turning.reversed ? top : bottom, SecondsFor(top - bottom, own.loopSeconds))
                .SetEase(own.loopEase)
                .SetLoops(Tween::endless)
                .SetOwner(this)
                .OnLoop([this, reel] {
                    Column& looped = columns[reel];
                    ++looped.passes;
                    if (!options.motion.refillsEachPass) return;
                    if (looped.reversed) RefillReversed(looped);
                    else Refill(looped);
                });
    };
    // A reversed reel never plays the lead.
    if (motion.leadSeconds <= 0 || reversed) {
        loop();
        return column.motion;
    }
    column.node->SetY(top);
    column.motion = Tweens::MoveY(*column.node, bottom, motion.leadSeconds)
                        .SetEase(motion.leadEase)
                        .SetOwner(this)
                        .OnComplete([this, reel, loop] {
                            // The lead counts as a pass, so a `PassEnd` taken during it ends with
                            // it.
                            ++columns[reel].passes;
                            if (options.motion.refillsEachPass) Refill(columns[reel]);
                            loop();
                        });
    // This is the lead alone; `loop` later puts its own tween in `column.motion`.
    return column.motion;
}

Tween Reels::StopReel(int reel, float restCells) {
    Column& column = columns.at(reel);
    const ReelMotion& motion = options.motion;
    Blur(column, false);
    column.isTurning = false;
    column.motion.Kill();
    // A reversed reel rises into place; the one filler above the cells is all that may show under it.
    const float from =
        column.reversed ? -options.cell.y * std::min(motion.landingCells, 1.0f) : options.cell.y * motion.landingCells;
    column.node->SetY(from);
    const float landingSeconds = SecondsFor(from - options.cell.y * restCells, motion.landingSeconds);
    if (motion.settleSeconds <= 0) {
        column.motion = Tweens::MoveY(*column.node, options.cell.y * restCells, landingSeconds)
                            .SetEase(motion.landingEase, motion.landingStrength, motion.landingElastic);
        return column.motion;
    }
    // With a settle time the reel first runs `landingDipCells` past its rest and then comes back:
    // a rest of 0 and a dip of 0.2 on cells 200 high go to -40, then to 0.
    const float dip = options.cell.y * (restCells - motion.landingDipCells);
    column.motion = Tweens::Sequence(this)
                        .Append(Tweens::MoveY(*column.node, dip, landingSeconds)
                                    .SetEase(motion.landingEase, motion.landingStrength, motion.landingElastic))
                        .Append(Tweens::MoveY(*column.node, options.cell.y * restCells, motion.settleSeconds)
                                    .SetEase(motion.settleEase));
    return column.motion;
}

// Remembers the pass count at the call and ends when it changes. A reel that is not turning ends
// the wait at once, so waiting on a stopped reel cannot hang.
WaitUntil Reels::PassEnd(int reel) const {
    const Column& column = columns.at(reel);
    return WaitUntil([this, reel, passes = column.passes] {
        const Column& turning = columns.at(reel);
        return !turning.isTurning || turning.passes != passes;
    });
}

// A set speed overrides the given time: 600 units at 3000 a second take 0.2 seconds. The distance
// may be negative, as for a reel that rises.
float Reels::SecondsFor(float distance, float seconds) const {
    const float speed = options.motion.unitsPerSecond;
    return speed > 0 ? std::abs(distance) / std::max(speed, 0.0001f) : seconds;
}

void Reels::ShowFillers(int reel, bool on) {
    // Goes by name because the filler above the cells is not in `column.fillers`.
    for (const std::unique_ptr<Node>& child : columns.at(reel).node->ChildrenView())
        if (child->Name() == "Filler") child->SetActive(on);
}

// What is in view at the end of a loop moves to where the next one starts.
void Reels::Refill(Column& column) {
    // Runs from the last row up, so that with a loop shorter than the window no filler is
    // overwritten before it has been copied.
    const int loopCells = options.motion.loopCells;
    for (int row = options.rows - 1; row >= 0; --row)
        column.fillers[loopCells + row]->SetSprite(column.fillers[row]->GetSprite());
    for (int index = 0; index < loopCells; ++index) column.fillers[index]->SetSprite(pictures[RandomId(column.index)]);
}

// The rows in view at rest head the strip, and the strip repeats every loop, so a pass ends on the rows it began with
// whichever way the reel runs.
void Reels::FillOnce(Column& column) {
    const int loopCells = options.motion.loopCells;
    for (int index = options.rows; index < loopCells; ++index)
        column.fillers[index]->SetSprite(pictures[RandomId(column.index)]);
    // With 10 loop cells, filler 10 repeats filler 0, 11 repeats 1, and so on.
    for (int index = loopCells; index < std::ssize(column.fillers); ++index)
        column.fillers[index]->SetSprite(column.fillers[index - loopCells]->GetSprite());
}

// The same for a reel that runs upwards: what is in view at the top moves to the bottom, where the next loop starts.
void Reels::RefillReversed(Column& column) {
    const int loopCells = options.motion.loopCells;
    // Here the copy runs upwards from row 0, for the same reason that `Refill` runs down.
    for (int row = 0; row < options.rows; ++row)
        column.fillers[row]->SetSprite(column.fillers[loopCells + row]->GetSprite());
    for (int index = options.rows; index < loopCells + options.rows; ++index)
        column.fillers[index]->SetSprite(pictures[RandomId(column.index)]);
}

void Reels::Blur(Column& column, bool on) {
    for (const Ref<Image>& filler : column.fillers) {
        filler->GetNode().SetScale(on ? Vec2(0.92f, 1.18f) : Vec2(1, 1));
        filler->SetAlpha(on ? 0.75f : 1);
    }
}

// The id in the top row chooses the angle for both edges, which lean opposite ways. With a single
// row the second tilt replaces the first.
void TiltEdgeRows(Reels& reels, const SymbolGrid& matrix, const EdgeTilt& tilt) {
    const int rows = reels.Options().rows;
    for (int reel = 0; reel < reels.Options().reels; ++reel) {
        const float angle = matrix.at(0).at(reel) != tilt.blank ? tilt.degrees : tilt.blankDegrees;
        reels.At({0, reel}).GetNode().SetTilt({angle, 0});
        reels.At({rows - 1, reel}).GetNode().SetTilt({-angle, 0});
    }
}

} // namespace Kit::LineSlot
