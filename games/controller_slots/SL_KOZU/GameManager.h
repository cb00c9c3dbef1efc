#pragma once

#include "Interface.h"
#include "Modes.h"
#include "PaylineController.h"
#include "kit/ack_slot/AutoSpinCount.h"
#include "kit/slot_controller/AutoSpinPopup.h"
#include "kit/slot_controller/GameManager.h"

namespace Platform::Games::SL_KOZU {

/// The play of the hollow: spins with their coins and wins, auto spin, and the free spins of the character that the
/// result names, or the thunder spins.
class GameManager : public Controller::GameManager {
public:
    GameManager(const Cabinet& cabinet, SlotController& reels, PaylineController& paylines, KozuFlags& flags,
                BetPopup betPopup, Jackpots jackpots, WinPopup& winPopup, FreeSpinUi& freeSpins,
                Controller::AutoSpinPopup& autoSpin, Button& settingsButton);

    // For the modes

    /// One spin of a mode, with what it adds.
    Routine SpinRoutine(SpinHooks hooks);
    const Root& Result() const { return result; }
    /// Whether the latest spin was answered with a result that could be used, and whether the server refused it.
    bool HasResult() const { return hasResult; }
    bool SpinRefused() const { return spinRefused; }
    Matrix ResultMatrix() const { return Ack::ConvertStringListsToInt(result.matrix); }
    SlotController& Slots() const { return *slotManager; }
    FreeSpinUi& FreeUi() const { return *freeSpins; }
    KozuFlags& Flags() const { return *flags; }
    AudioController& Audio() const { return *audio; }
    bool Turbo() const { return state->turboMode; }
    ThunderFreeSpins& Thunder() { return thunderFP; }
    /// A mode's run ends where it stands once the link is lost: behind the disconnection popup nothing more is played.
    bool LinkLost() const { return session->IsLost(); }
    void StopAllWinAnimation();
    void ThunderWinPopups(double amount);
    bool winanimRunning = false;

private:
    // The spin
    void Start() override;
    void BindSpinButtons() override;
    void InitGame(const Json& features) override;
    void TakeLaterInit(const InitData& data) override;
    void ShowPaytable();
    Json SpinPayload() const override { return LineSlot::WriteSentDeta({.betIndex = bets->Index()}); }
    ResultData ReadResult(const Json& answer) override;
    void ReadPayload(const Json&) override {}
    void ResetWinAnimation() override;
    Routine BeforeLanding() override;
    Routine LandReels() override;
    Routine OnSpinEnd() override;
    Routine AfterSpin() override;
    bool IsCelebrating() const override { return winPopup->IsShowing(); }

    /// The spins left stand on the auto-stop button, and a win holds the next spin back longer.
    struct AutoSpins : Controller::AutoSpinsOf<GameManager, Ack::CountedAutoSpins> {
        using AutoSpinsOf::AutoSpinsOf;
        float Delay() const override {
            return manager.hasResult && manager.result.payload.currentWinning > 0 ? 2.5f : 1;
        }
    };
    void Update() override;

    void SingleLoopAnimation(bool showAll);
    Routine PayLineSymbolRoutine();
    void CheckWinPopups(double amount);
    void StopWinAnimImmediate();
    void NormalWinAnimation();
    void StopNormalWinAnimation();
    void PlayWLAudio(std::string_view type);
    void StopWLAaudio();
    std::vector<Cell> LineCells(const LineWin& win) const;
    Routine FreeSpinRoutine(bool initiate);
    Routine CheckNStartFP(bool corvin, bool maeve, bool thunder, bool fennick, bool initiate);

    Ref<SlotController> slotManager;
    Ref<PaylineController> payLineController;
    Ref<KozuFlags> flags;
    BetPopup betPopup;
    Jackpots jackpots;
    Ref<WinPopup> winPopup;
    Ref<FreeSpinUi> freeSpins;
    Ref<Controller::AutoSpinPopup> autoSpin;
    Ref<Button> Settings_Button;
    Paytable paytable;
    /// Of the latest init: a later one refreshes them, and nothing else.
    UiData paytableData;
    Features initFeatures;

    ThunderFreeSpins thunderFP;
    CorvinFreeSpins corvinFP;
    FennickFreeSpins fennickFP;
    MaeveFreeSpins maeveFP;

    Root result;
    SpinHooks hooks;
    RoutineHandle winAnim, symbolAnim;
    Tween normalWinTween;
    bool autoSpinShouldContinue = false;

    /// The paytable follows the bet.
    struct Bets : Controller::BetsOf<GameManager> {
        using BetsOf::BetsOf;
        void Show() override;
    };
};

} // namespace Platform::Games::SL_KOZU
