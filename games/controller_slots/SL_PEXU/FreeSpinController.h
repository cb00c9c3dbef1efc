#pragma once

#include "Messages.h"
#include "kit/slot_controller/Cabinet.h"
#include "kit/slot_controller/PrizePanel.h"

namespace Platform::Games::SL_PEXU {

/// Runs a whole free-spin session, and keeps its count in step with the server's.
class FreeSpinController : public Component {
public:
    /// One free spin: whether it was asked of the server (not when a lost link kept it from its request), and its
    /// payload unless the result could not be used.
    struct PlayedSpin {
        bool asked = false;
        std::optional<Payload> payload;
    };
    /// Plays one spin.
    using SpinFunction = std::function<Task<PlayedSpin>()>;

    /// `mascot` gives its place to the counter during a session.
    FreeSpinController(const Cabinet& cabinet, Node& mascot);

    Routine RunFreeSpins(int awarded, SpinFunction spinFn, std::function<void(double)> onOkBeforeFade);

    void SetButtonsInteractable(bool stop, bool skip);
    /// In place of the stop button.
    void ArmSkipButton() { ConfigureButtons(false); }
    void DisarmSkipButton() { skipButton->SetInteractable(false); }
    bool ConsumeSkipRequest() { return std::exchange(skipRequested, false); }

private:
    Routine ShowAward(int awarded);
    Routine Present(PrizePanel panel);
    Routine Dismiss(PrizePanel panel);
    Routine Account(Payload spin);
    void FadeFreeSpinUi(float alpha);
    void ConfigureButtons(bool spinning);
    void UpdateUiPanel();

    Ref<Session> session;
    PrizePanel startPanel, endPanel;
    Ref<Node> uiPanel, buttons, freeSpinsBg, mascot;
    Ref<Button> stopButton, skipButton;
    Ref<Label> awardedCountText, freeSpinsLeftText, gamesLeftLabel, totalWinText, endTotalWinText;
    int spinsRemaining = 0;
    double totalWin = 0;
    bool skipRequested = false;
};

} // namespace Platform::Games::SL_PEXU
