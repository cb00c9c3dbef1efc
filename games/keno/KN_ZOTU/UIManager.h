#pragma once

#include "BallTrack.h"
#include "kit/keno/KenoBehaviour.h"

namespace Platform::Games::KN_ZOTU {

inline constexpr int maximumPicks = 15;

struct Controls {
    Ref<BallTrack> track;
    Ref<Button> RND_Button, Clear_Button, Turbo_Button;
    std::vector<Ref<Button>> RND_NumberButtons;
    Ref<Node> RNDPanel, PayoutHighlight, PayoutInitialText;
};

/// This game's side of a round: the flying balls, the hit bar, the random-count panel and turbo.
class UIManager : public Keno::KenoBehaviour {
public:
    UIManager(Keno::Table table, Keno::KenoView view, Controls controls);

private:
    void ShowControls() override;
    void DrawPayRows() override;
    /// The start's sound comes before the kept picks are tapped again.
    void PlayAccepted() override { table.audio->Play("play"); }
    void BeginDraw() override;
    Routine Reveal(std::vector<int> drawn) override;
    void EndDraw() override;
    void ResetDraw() override { controls.track->Reset(); }

    void Bind(Button& button, std::function<void()> action);
    void Clear();
    void ShowCountPanel(bool shown);
    void PickRandomIndices(int count);
    void SetTurbo(bool on);
    void HighlightPayout(int hits);

    Controls controls;
    bool turboSpin = false;
    /// The turbo switch stands in for the betting buttons until a draw has quite finished.
    bool offersTurbo = false;
    /// Opening the count panel shades Clear until the panel closes or the picks change.
    bool clearShaded = false;
};

} // namespace Platform::Games::KN_ZOTU
