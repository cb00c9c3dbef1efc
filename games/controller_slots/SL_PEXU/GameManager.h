#pragma once

#include "AutoSpinPanelController.h"
#include "FreeSpinController.h"
#include "InARowBanner.h"
#include "InfoPages.h"
#include "WheelController.h"
#include "WinCountUp.h"
#include "kit/slot_controller/GameManager.h"

namespace Platform::Games::SL_PEXU {

struct GameParts {
    Ref<SlotController> reels;
    Ref<InARowBanner> banner;
    Ref<WinCountUp> countUp;
    Ref<WheelController> wheels;
    Ref<FreeSpinController> freeSpins;
    Ref<AutoSpinPanelController> autoSpinPanel;
    Ref<InfoPages> pages;
};

class GameManager : public Controller::GameManager {
public:
    GameManager(const Cabinet& cabinet, const GameParts& parts);

private:
    void InitGame(const Json& features) override;
    /// Every init fills the wheels again: a segment keeps the value that an earlier one gave it, and each entry
    /// that finds no empty segment of its kind is warned of.
    void TakeLaterInit(const InitData& data) override;
    void ReadPayload(const Json& given) override { payload = ReadPart<Payload>(given); }
    void ResetWinAnimation() override;
    Routine BeforeLanding() override;
    Routine OnSpinEnd() override;
    Routine AfterSpin() override;
    bool IsCelebrating() const override { return parts.countUp->IsWinAnimating(); }

    void BindSpinButtons() override;
    /// The spin that a wild prize leads to costs nothing.
    bool IsPaidSpin() const override { return !state->isFreeSpin && !payload.IsWildTrigger(); }
    bool ShowsStopButton() const override { return IsPaidSpin(); }

    /// Auto spin's count is on its panel, its stop ends it at once, and its end quiets a board at rest.
    struct AutoSpins : Controller::AutoSpinsOf<GameManager> {
        using AutoSpinsOf::AutoSpinsOf;
        void ShowSpinsLeft(int remaining) override { manager.parts.autoSpinPanel->UpdateStopCount(remaining); }
        void Stop() override { End(); }
        void ShowActive(bool active) override;
    };

    Routine PlayWheelBonus();
    Routine PresentWins();
    Routine WaitWinAnimOrSkip();
    Routine PlayFreeSpins();
    Task<FreeSpinController::PlayedSpin> PlayFreeSpin();
    bool AnotherSpinFollows() const;
    void SetPlayerCurrentWinning(double amount);

    GameParts parts;
    Payload payload;
    /// The spin button skips the count-up instead of spinning.
    bool autoSkipArmed = false;

    /// The paytable's amounts follow the bet.
    struct Bets : Controller::BetsOf<GameManager> {
        using BetsOf::BetsOf;
        void Show() override;
    };
};

} // namespace Platform::Games::SL_PEXU
