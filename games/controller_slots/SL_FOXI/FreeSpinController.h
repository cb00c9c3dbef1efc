#pragma once

#include "Ambience.h"
#include "kit/slot_controller/Cabinet.h"
#include "kit/slot_controller/PrizePanel.h"

namespace Platform::Games::SL_FOXI {

/// Counts and shows a free-spin session, whose spins the game manager runs.
class FreeSpinController : public Component {
public:
    /// `mascot` gives its place to the counter during a session.
    FreeSpinController(const Cabinet& cabinet, Node& mascot);

    void BeginSession();
    void RegisterAward(int awarded);
    /// Takes one of the remaining spins.
    void BeforeSpin();
    /// Gives back the spin that `BeforeSpin` took, for one that was never asked of the server.
    void TakeBackSpin();
    void AccumulateWin(double winThisSpin);
    int SpinsRemaining() const { return spinsTotal - spinsCompleted; }

    /// Ends when the player has confirmed it and it is gone.
    Routine PlayStartPanel(int awarded);
    Routine FadeInFreeSpinUi();
    Routine InterSpinDelay();
    Routine ShowEndPanel(std::function<void(double)> applyTotalToHud);

private:
    Routine Present(PrizePanel panel);
    Tween FadeFreeSpinUi(float alpha);
    void RefreshTexts();

    Ref<SpinState> state;
    PrizePanel startPanel, endPanel;
    Ref<Node> uiPanel, freeSpinsBg, mascot;
    Ref<BackgroundDotsField> normalBgDotsField;
    Ref<Label> awardedCountText, countText, totalWinText, endTotalWinValueText;
    int spinsTotal = 0;
    int spinsCompleted = 0;
    double totalWin = 0;
};

} // namespace Platform::Games::SL_FOXI
