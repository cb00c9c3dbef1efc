#pragma once

#include "GameEvents.h"

namespace Platform::Games::KN_MUVO {

/// Drops a draw's balls into the tray and rolls them into a row. It sets the pace: the board marks a number, and the
/// round ends, when this reports it.
class BallAnimationView : public Component {
public:
    BallAnimationView(Node& tray, Game game);

private:
    struct BallData {
        Ref<Node> ballObject, winImage;
        Ref<Label> numberText;
    };

    void HideAllBalls();
    float GetSpeedMultiplier() const;
    Routine AnimateDrawSequence(GameResultData result);
    Routine AnimateSingleBall(int slot, int number, bool isWinning);
    void Report(int number, bool isWinning);

    Game game;
    std::vector<BallData> balls;
    SpeedMode currentSpeedMode = SpeedMode::Normal;
    bool isIntroActive = false;
};

} // namespace Platform::Games::KN_MUVO
