#pragma once

#include "Board.h"

namespace Platform::Games::SL_PAFO {

/// The win highlight: a veil over the board, and over it a bright copy of each winning cell with a shine.
class AnimationController : public Component {
public:
    static AnimationController& Build(Node& over, Vec2 cell);

    /// Lights the result's winning places.
    void StartAnimation(const MoonResult& result);
    void ResetAnimation();

    Ref<Node> m_CoverPanel;
    /// By column, then row, as the board.
    std::array<std::array<BoardCell, boardRows>, boardReels> m_ShowTempImages;
};

} // namespace Platform::Games::SL_PAFO
