#include "BoardController.h"

namespace Platform::Games::OT_DRUMY {

BoardController& BoardController::Build(Node& fitArea) {
    Node& node = Group(fitArea, "Board", {});
    node.Add<PhysicsWorld>(unit);
    BoardController& board = node.Add<BoardController>();
    Picture(node, "Shell", {.at = Pyramid::start * unit + Vec2(0, 30), .sprite = "shell"});
    board.pegHolder = Group(node, "Pegs", {});
    for (int index = 0; index <= PegDropRow::most; ++index) {
        board.catchers.emplace_back(BallCatcher::Build(node, index));
        auto& pointer = board.catchers.back()->GetNode().Require<PointerEvents>();
        pointer.onEnter.Add(&board, [&board, index] { board.onCatcherEnter.Raise(index); });
        pointer.onClick.Add(&board, [&board, index] { board.onCatcherClick.Raise(index); });
        pointer.onExit.Add(&board, [&board] { board.onCatcherExit.Raise(); });
    }
    board.SetRows(PegDropRow::fewest);
    return board;
}

void BoardController::SetRows(int rows) {
    pyramid.rows = std::clamp(rows, PegDropRow::fewest, PegDropRow::most);
    // More rows only add pegs below, so each peg keeps its place for good.
    std::size_t used = 0;
    for (int row = 0; row < pyramid.rows; ++row) {
        for (int column = 0; column < Pyramid::PegCount(row); ++column, ++used) {
            if (used < pegPool.size()) continue;
            pegPool.emplace_back(PegHitAnimation::Build(*pegHolder).GetNode());
            pegPool.back()->SetPosition(Pyramid::Peg(row, column) * unit);
        }
    }
    for (std::size_t index = 0; index < pegPool.size(); ++index) pegPool[index]->SetActive(index < used);

    for (const Ref<BallCatcher>& catcher : catchers) {
        catcher->GetNode().SetActive(catcher->Index() <= pyramid.rows);
        catcher->GetNode().SetPosition(pyramid.Catcher(catcher->Index()) * unit);
        catcher->Fit(pyramid.rows);
    }
}

void BoardController::UpdateCatcherMultipliers(const std::vector<double>& multipliers) {
    for (std::size_t index = 0; index < std::min(multipliers.size(), catchers.size()); ++index)
        catchers[index]->SetMultiplier(multipliers[index]);
}

void BoardController::LateUpdate() {
    const float top = (Pyramid::start.y + 1) * unit;
    const float bottom = (pyramid.Catcher(0).y - 0.6f) * unit;
    const Vec2 extent{(float(pyramid.rows) + 1.4f) * unit, top - bottom};
    const Vec2 fits = GetNode().Parent()->Size() / extent;
    const float scale = std::max(std::min(fits.x, fits.y), 0.1f);
    const float y = -scale * (top + bottom) / 2;
    if (scale == GetNode().Scale().x && y == GetNode().Position().y) return;
    GetNode().SetScale(scale);
    GetNode().SetY(y);
}

} // namespace Platform::Games::OT_DRUMY
