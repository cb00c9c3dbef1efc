#pragma once

#include "BallRow.h"
#include "kit/keno/KenoBehaviour.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::KN_QUOB {

inline constexpr int minimumPicks = 2;
inline constexpr int maximumPicks = 10;

struct Controls {
    Ref<BallRow> balls;
    Ref<Button> Random_Button, Delete_Button, AutoPlay_Button, StopAutoPlay_Button;
    Ref<Label> Stake_Text, Desc_Text;
    Ref<Node> PlayAnim_Object, StarAnim_Object, SelectionIndicatorObject;
    /// Plays from a win until the board is restored.
    Ref<ImageAnimation> TitleAnim;
};

/// This game's side of a round: the sliding balls, the hit markers, the wrapping stake and auto-play.
class UIManager : public Keno::KenoBehaviour {
public:
    UIManager(Keno::Table table, Keno::KenoView view, Controls controls);

private:
    void ShowControls() override;
    void DrawPayRows() override;
    void InitGame(const Keno::InitMessage& init) override;
    /// The button and the sparkle of Play come before the last draw is taken off the board.
    void PlayAccepted() override;
    void BeginDraw() override;
    Routine Reveal(std::vector<int> drawn) override;
    void DrawFailed() override { IsAutoPlay = false; }
    float ClosingWait() const override { return IsAutoPlay ? 1.5f : 0.5f; }
    void WinPopupOpened() override { controls.TitleAnim->StartAnimation(); }
    void ResetDraw() override;

    void Bind(Button& button, std::function<void()> action);
    void ChangeStake(int step) { SelectBet(Wrap(betCounter + step, BetCount())); }
    void PickRandomIndices();
    Routine AutoSpin();
    void ShowHitMarker(Node& cell);

    Controls controls;
    bool IsAutoPlay = false;
    /// Outlasts `IsAutoPlay` until the last draw has finished.
    bool isAutoRunning = false;
    std::vector<Ref<Node>> hitMarkers;
};

} // namespace Platform::Games::KN_QUOB
