/*
 * Lays out the pegs and catchers for a number of rows and scales the result to its parent. `Build`
 * creates everything the largest pyramid needs, and `Rebuild` then only shows, hides and places
 * those nodes, so changing the rows creates nothing. `Fit` runs after each rebuild and again every
 * frame, and sets the board's scale together with the ball scale that the launcher reads.
 */
#include "BoardController.h"

namespace Platform::Games::OT_DRUMY {

BoardController& BoardController::Build(Node& fitArea) {
    Node& node = Group(fitArea, "Board", {});
    node.Add<PhysicsWorld>(unit);
    BoardController& board = node.Add<BoardController>();
    Picture(node, "Shell", {.at = Pyramid::start * unit + Vec2(0, 30), .sprite = "shell"});
    board.pegHolder = Group(node, "Pegs", {});
    // Inclusive, because a pyramid has one more catcher than rows.
    for (int index = 0; index <= PegDropRow::most; ++index) {
        board.catchers.emplace_back(BallCatcher::Build(node, index));
        auto& pointer = board.catchers.back()->GetNode().Require<PointerEvents>();
        pointer.onEnter.Add(&board, [&board, index] { board.onCatcherEnter.Raise(index); });
        pointer.onClick.Add(&board, [&board, index] { board.onCatcherClick.Raise(index); });
        pointer.onExit.Add(&board, [&board] { board.onCatcherExit.Raise(); });
    }
    // A peg for every place of the most rows, each at its place for good: more rows only add pegs below.
    for (int row = 0; row < PegDropRow::most; ++row) {
        for (int column = 0; column < Pyramid::PegCount(row); ++column) {
            board.pegPool.emplace_back(PegHitAnimation::Build(*board.pegHolder).GetNode());
            board.pegPool.back()->SetPosition(Pyramid::Peg(row, column) * unit);
            board.pegPool.back()->SetActive(false);
        }
    }
    Log::Info("[BoardController] Initialized {0} pegs in pool", board.pegPool.size());
    // Lays out the default rows without raising `onRebuilt`.
    board.Rebuild();
    return board;
}

void BoardController::SetRows(int rows) {
    // The pools hold no more than the most rows need, so the count has to stay within this range.
    pyramid.rows = std::clamp(rows, PegDropRow::fewest, PegDropRow::most);
    Rebuild();
    // Raised after the rebuild, so that listeners read the new `BallScale`.
    onRebuilt.Raise();
    Log::Info("[BoardController] Rebuild complete");
}

void BoardController::StartCompleteFreshRebuild() {
    Log::Info("[BoardController] === STARTING FRESH PYRAMID BUILD ===");
    Rebuild();
    Log::Info("[BoardController] === FRESH PYRAMID BUILD COMPLETE ===");
}

void BoardController::Rebuild() {
    std::size_t used = 0;
    for (int row = 0; row < pyramid.rows; ++row) used += std::size_t(Pyramid::PegCount(row));
    // Relies on the pool being filled row by row from the top: the first `used` entries are
    // exactly the pegs of the rows shown.
    for (std::size_t index = 0; index < pegPool.size(); ++index) pegPool[index]->SetActive(index < used);

    for (const Ref<BallCatcher>& catcher : catchers) {
        // With 8 rows, catchers 0 to 8 show.
        catcher->GetNode().SetActive(catcher->Index() <= pyramid.rows);
        catcher->GetNode().SetPosition(pyramid.Catcher(catcher->Index()) * unit);
        catcher->Fit(pyramid.rows);
    }
    Fit();
    // Each peg in use has its reaction.
    Log::Info("[BoardController] Generated {0} pegs, {1} animations", used, used);
}

void BoardController::UpdateCatcherMultipliers(const std::vector<double>& multipliers) {
    for (std::size_t index = 0; index < std::min(multipliers.size(), catchers.size()); ++index)
        catchers[index]->SetMultiplier(multipliers[index]);
}

namespace {

constexpr float ballScaleAt8Rows = 1;
constexpr float ballScaleAt16Rows = 0.6f;
constexpr float top = (Pyramid::start.y + 1) * BoardController::unit;

float BottomOf(const Pyramid& pyramid) { return (pyramid.Catcher(0).y - 0.6f) * BoardController::unit; }

} // namespace

float BoardController::FitScale(int rows) const {
    // The width leaves a margin beyond the rows: 8 rows take (8 + 1.4) * 100 = 940 node units, so
    // a parent 470 wide allows a scale of 0.5.
    const Vec2 extent{(float(rows) + 1.4f) * unit, top - BottomOf(Pyramid{.rows = rows})};
    const Vec2 fits = GetNode().Parent()->Size() / extent;
    // The tighter direction decides. The floor keeps the scale above zero when the parent has no
    // size, since `Fit` divides by it.
    return std::max(std::min(fits.x, fits.y), 0.1f);
}

void BoardController::LateUpdate() { Fit(); }

void BoardController::Fit() {
    const float scale = FitScale(pyramid.rows);
    const float more = Clamp01(float(pyramid.rows - PegDropRow::fewest) / 8);
    // Dividing by the board's own scale cancels its shrinking. Four rows above the fewest, `more`
    // is 0.5 and the first factor 0.8; if the board fits at 1 on the fewest rows and at 0.8 now,
    // the ball gets 0.8 * 1 / 0.8 = 1 and shows at 0.8 on screen.
    ballScale =
        (ballScaleAt8Rows + (ballScaleAt16Rows - ballScaleAt8Rows) * more) * FitScale(PegDropRow::fewest) / scale;
    // Puts the middle between the board's top and bottom on the parent's origin.
    const float y = -scale * (top + BottomOf(pyramid)) / 2;
    // This runs every frame, so an unchanged fit leaves the node untouched. Exact comparison works
    // because the same inputs give the same floats.
    if (scale == GetNode().Scale().x && y == GetNode().Position().y) return;
    GetNode().SetScale(scale);
    GetNode().SetY(y);
}

} // namespace Platform::Games::OT_DRUMY
