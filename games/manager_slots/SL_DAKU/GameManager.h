#pragma once

#include "CoinPanel.h"
#include "Presentation.h"
#include "Wheels.h"
#include "kit/slot_manager/SlotManager.h"

namespace Platform::Games::SL_DAKU {

/// The round: the request first, then the reels, the last one held for a "12" or "13" (or teased), the carousel or
/// the golden wheel the server announces, and the win popups by the total bet. Each step runs under `ErrorHandler`.
class GameManager : public Managed::SlotManager {
public:
    struct Parts {
        Ref<ReelWins> wins;
        Ref<BonusManager> bonusManager;
        Ref<WheelView> goldenWheel;
        Ref<Node> goldenWheelPanel, goldWinPanel;
        Ref<Label> goldWinPanelText, JackpotText, TotalWin_text;
        Ref<WinPopup> winPopup;
        Ref<CoinPanel> coinPanel;
    };

    GameManager(const Managed::Client& client, Managed::Reels& reels, Parts parts);

    const GameSetup& Setup() const { return setup; }
    Event<> onSetup;
    /// The chance of an anticipation on the last reel when it holds neither bonus symbol.
    float anticipationTeaserChance = 0.4f;

    /// Yes when the last reel of the result holds a bonus symbol, otherwise by chance.
    static bool ShouldPlayThirdColAnticipation(const Payload& payload, float chance, float roll);

private:
    void OnInit(const Json& message) override;
    /// An init after the first is only kept by the session: the screen stays as it is.
    /// A later init is kept, and changes nothing on screen until a bet change draws from it.
    void TakeLaterInit(const Json& message) override;
    void OnRoundStart() override;
    Json SpinPayload() const override;
    Routine StartSpin() override;
    float NextStartGap(float gap, bool isTurbo) const override;
    Managed::SymbolGrid ReadGrid(const Json& message) override;
    Managed::Wins ReadPayload(const Json& message) override;
    void OnResultLaid() override;
    Routine BeforeReelStop(int reel) override;
    void OnReelStopped(int reel) override;
    void Update() override;
    Routine PlayFeatures() override;
    Routine PresentWins() override;
    Routine AfterRound() override;
    /// A bet button's step checks the balance; the coin panel's choice does not.
    void OnBetStepped() override;
    void OnBalanceSynced() override;
    /// A balance short of the total bet opens the low-balance popup, and holds the spin and auto-spin buttons until a
    /// check finds it enough; a check during a round leaves them to the round's end.
    void CompareBalance();
    bool IsShort() const { return client.ui->currentBalance < client.ui->CurrentTotalBet(); }
    /// The low-balance popup opens at once; a refused round of auto spin gives the controls back `refusalWait` later,
    /// one of the player's own at once.
    Routine TellRefusal() override;

    Routine PlayCarousel(double award, int stopIndex, bool waitsFirst);
    Routine PlayGoldSpin();
    double BetValue() const;
    void ShowBetTexts();
    void OnError();

    Parts parts;
    AudioController audio;
    GameSetup setup;
    Payload payload;
    bool playThirdColAnticipation = false;
    int shownBet = -1;
};

} // namespace Platform::Games::SL_DAKU
