#pragma once

#include "SlotController.h"
#include "UIManager.h"
#include "kit/ack_slot/AutoSpinCount.h"
#include "kit/slot_controller/GameManager.h"

namespace Platform::Games::SL_JOQE {

/// The play of the growing grid: the spin, the level that the server reports after it, the special spin at no stake
/// that follows a level-up, the wins by symbol, the win popups, and free spins that hold the grid and shrink it when
/// they end.
class GameManager : public Controller::GameManager {
public:
    GameManager(const Cabinet& cabinet, SlotController& reels, UIManager& ui);

    /// The host's word of its focus, "1" for focus: sent to the game manager by name.
    void OnFocusChanged(std::string value);

private:
    void Start() override;
    void BindSpinButtons() override;
    void InitGame(const Json& features) override;
    void TakeLaterInit(const InitData& data) override;
    ResultData ReadResult(const Json& answer) override;
    void ReadPayload(const Json&) override {}
    void ResetWinAnimation() override;
    Routine BeforeLanding() override;
    Routine OnSpinEnd() override;
    Routine AfterSpin() override;
    bool IsCelebrating() const override { return uIManager->IsWinPopupOpen(); }
    bool IsPaidSpin() const override { return !state->isFreeSpin && !inSpecialSpin; }
    bool ShowsStopButton() const override { return Controller::GameManager::ShowsStopButton() && !inSpecialSpin; }

    void PopulatePaytable();
    void CheckWinPopups(double amount);
    Routine ChangeLevel(int level);
    Routine SpecialSpin();
    Routine FreeSpinRoutine();
    /// Opens the popup of spins won, with its light for a first award, and waits it out.
    Routine AwardFreeSpins(int added, bool first);

    Ref<SlotController> slotManager;
    Ref<UIManager> uIManager;
    std::vector<PaySymbol> paySymbols;
    ResultGameData result;
    std::vector<std::string> symbolsToEmit;
    int freeSpinCount = 0;
    bool specialSpin = false;
    bool inSpecialSpin = false;
    /// Free spins that auto spin won have just ended: it goes on at once.
    bool resumesAutoSpin = false;

    /// The paytable follows the bet.
    struct Bets : Controller::BetsOf<GameManager> {
        using BetsOf::BetsOf;
        void Show() override;
    };

    /// Free spins stand auto spin still: its count reads 0 through them, and its next spin follows their end at once.
    struct AutoSpins : Controller::AutoSpinsOf<GameManager, Ack::CountedAutoSpins> {
        using AutoSpinsOf::AutoSpinsOf;
        float Delay() const override;
    };
};

} // namespace Platform::Games::SL_JOQE
