#pragma once

#include "Paytable.h"
#include "SlotController.h"
#include "TournamentController.h"
#include "WinPanel.h"
#include "kit/slot_controller/GameManager.h"

namespace Platform::Games::SL_GAVO {

/// The spin button spins when it is released, and starts auto spin when it is held.
class GameManager : public Controller::GameManager {
public:
    GameManager(const Cabinet& cabinet, SlotController& reels, WinPanel& winPanel, TournamentController& tournament);

private:
    void InitGame(const Json& features) override;
    ResultData ReadResult(const Json& answer) override;
    void ReadPayload(const Json& given) override;
    void ResetWinAnimation() override { winPanel->ResetWinForNewSpin(); }
    Routine LandReels() override;
    Routine OnSpinEnd() override;
    bool IsCelebrating() const override { return winPanel->IsPlaying(); }

    void BindSpinButtons() override;
    void OnSpinPointerDown();
    void OnSpinPointerUp();
    /// Fills the ring around the spin button for as long as the press lasts, and then starts auto spin.
    Routine SpinHoldRoutine();
    void CancelHold();

    Ref<WinPanel> winPanel;
    Ref<TournamentController> tournament;
    Paytable paytable;
    DigitSlots totalBetDigits;
    Payload payload;
    RoutineHandle hold;
    /// Shows how far a press has come towards auto spin.
    Ref<Image> holdRing;
    /// This press has started auto spin, so its release does not spin.
    bool holdConsumed = false;

    /// The total bet is shown in digit slots alone.
    struct Bets : Controller::BetsOf<GameManager> {
        using BetsOf::BetsOf;
        void Show() override { manager.totalBetDigits.Show(Total()); }
    };
};

} // namespace Platform::Games::SL_GAVO
