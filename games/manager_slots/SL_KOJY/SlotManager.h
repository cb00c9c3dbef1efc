#pragma once

#include "BlazeWins.h"
#include "BonusManager.h"
#include "kit/slot_manager/FreeSpinControls.h"
#include "kit/slot_manager/SlotManager.h"
#include "kit/widgets/TransitionFilm.h"

namespace Platform::Games::SL_KOJY {

/// What the scene gives the round beside the reels.
struct RoundParts {
    Ref<BlazeWins> wins;
    Ref<UniversalPopup> popup;
    Ref<BonusManager> bonusManager;
    Ref<TransitionFilm> transitionBackFilm;
    /// The fire for two "RIVE'VA ZE" and up.
    std::vector<Ref<ImageAnimation>> HeatUpFireObjects;
    /// The rules' values for two to seven of them.
    std::vector<Ref<Label>> heatUpTexts;
};

/// The template's round with "RIVE'VA ZE", the MEGA DIAL and free spins that the player starts and the client sums.
class SlotManager : public Managed::SlotManager {
public:
    SlotManager(const Managed::Client& client, Managed::Reels& reels, RoundParts parts);
    /// The counter and the start of free spins, which need the slot manager to be made.
    void Attach(Managed::FreeSpinControls& freeSpins);

    int freeSpinsRemaining = 0;
    /// The free-spin complete popup is still to be taken.
    bool isFreeSpinCompletePopupPending = false;

private:
    void OnInit(const Json& message) override;
    void UpdateHeatUpText();
    void OnRoundStart() override;
    Managed::Wins ReadPayload(const Json& message) override;
    Routine BeforeRequest() override;
    void OnResultLaid() override;
    void OnReelStopped(int reel) override;
    Routine PlayFeatures() override;
    Routine PresentWins() override;
    Routine AfterRound() override;

    Routine PlayDial();
    /// During auto play the trigger is shown out without a way to stop it.
    Routine HoldAutoSpinStop(float seconds);
    Routine PlayFreeSpinTrigger();
    Routine PlayFreeSpins();
    Routine EndFreeSpinsTransitionSequence();
    void ShowFire(int count);
    void HideFire();
    float SpinDelay() const;

    RoundParts parts;
    Ref<Managed::FreeSpinControls> freeSpins;
    Payload payload;
    int HeatUpCount = 0;
    double _freeSpinsRoundWinTotal = 0;
    bool hasDialStarted = false;
};

} // namespace Platform::Games::SL_KOJY
