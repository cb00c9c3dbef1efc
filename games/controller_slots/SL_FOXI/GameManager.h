/*
 * Ties the reels, diamond table, win animation, free-spin counter and paytable to the flow of a
 * spin. The base class calls the overrides: a reply is read into the payload, OnSpinEnd presents
 * it and may open a free-spin session, and AfterSpin then plays that session's spins in a loop.
 */
#pragma once

#include "DiamondTable.h"
#include "FreeSpinController.h"
#include "Paytable.h"
#include "SlotController.h"
#include "WinAnimController.h"
#include "kit/slot_controller/GameManager.h"

namespace Platform::Games::SL_FOXI {

class GameManager : public Controller::GameManager {
public:
    GameManager(const Cabinet& cabinet, SlotController& reels, DiamondTable diamondTable, WinAnimController& winAnim,
                FreeSpinController& freeSpins);

private:
    void InitGame(const Json& given) override;
    void TakeLaterInit(const InitData& data) override;
    void ReadPayload(const Json& given) override { payload = ReadPart<Payload>(given); }
    void ResetWinAnimation() override;
    Routine OnSpinEnd() override;
    Routine AfterSpin() override;
    bool IsCelebrating() const override { return winAnim->IsPlaying(); }

    Routine PresentDiamondsAndLines();
    Routine PresentFreeSpinAward(int awarded, bool isEntry);
    void SetPlayerCurrentWinning(double amount);

    Ref<SlotController> slotManager;
    // Held by value, unlike the Ref members around it; the constructor moves it in.
    DiamondTable diamondTable;
    Ref<WinAnimController> winAnim;
    Ref<FreeSpinController> freeSpinController;
    Paytable paytable;
    // Kept between spins, since Bets::Show needs the multiples whenever the bet changes. A later
    // init without features leaves it untouched.
    Features features;
    Payload payload;

    /// The paytable's and the diamonds' amounts follow the bet.
    struct Bets : Controller::BetsOf<GameManager> {
        using BetsOf::BetsOf;
        void Show() override;
    };
};

} // namespace Platform::Games::SL_FOXI
