#pragma once

#include "Interface.h"
#include "PaylineController.h"
#include "SlotController.h"
#include "kit/ack_slot/AutoSpinCount.h"
#include "kit/slot_controller/AutoSpinPopup.h"
#include "kit/slot_controller/GameManager.h"

namespace Platform::Games::SL_YOTR {

/// The coin gamble's panel: the coin, the two calls, the two stakes and the way out.
struct GamblePanel {
    static GamblePanel Build(Node& layer, Node& board);

    Ref<Node> gambleObject;
    /// Beside the reels, with the offer of the gamble over it: the list of total bets and the highest bet.
    Ref<Dropdown> betPerLineDropDown;
    Ref<Button> Maxbet_button;
    Ref<Button> Double_Button, Head_option, Tail_Option, Collect_Option, allGambleButton, halfGambleButton;
    Ref<Image> coin;
    Ref<ImageAnimation> coinAnim;
    Ref<Label> bank, bet, potentialWin;
};

class GameManager : public Controller::GameManager {
public:
    GameManager(const Cabinet& cabinet, SlotController& reels, PaylineController& paylines, Messages messages,
                WinPopup& winPopup, GamblePanel gamble, Controller::AutoSpinPopup& autoSpin);

private:
    // The spin
    void Start() override;
    void BindSpinButtons() override;
    void InitGame(const Json& given) override;
    /// A later init's multipliers are read into the paytable, at the bet as it stands.
    void TakeLaterInit(const InitData& data) override;
    Json SpinPayload() const override;
    ResultData ReadResult(const Json& answer) override;
    void ReadPayload(const Json&) override {}
    void ResetWinAnimation() override;
    Routine OnSpinEnd() override;
    Routine AfterSpin() override;
    bool IsCelebrating() const override { return winPopup->IsShowing(); }
    /// The highest bet and the list of bets go with the bet buttons.
    void Update() override;

    /// The spins left stand on the auto-stop button, and the pause between them is half as long in turbo.
    struct AutoSpins : Controller::AutoSpinsOf<GameManager, Ack::CountedAutoSpins> {
        using AutoSpinsOf::AutoSpinsOf;
        float Delay() const override { return manager.state->turboMode ? 0.5f : 1; }
        /// Also during free spins, so that auto spin does not take up again after them.
        void Stop() override;
    };

    void SetGameState(const std::string& text) const { messages.gameStateText->SetText(text); }
    void UpdatePlayerInfo(double win);
    void ShowAllWinLinesAtOnce();
    Routine IterativeWinShowRoutine();
    void StopLineShow();
    Routine InitiateFreeSpin(std::vector<std::string> flat);

    // The coin gamble: CoinGamble.cpp
    void BindGamble();
    void OfferGamble(bool offered);
    void OnInitGamble();
    void ChangeGambleType(bool half);
    void UpdategambleInfo(double amount, bool half) const;
    void LockGamble(bool locked) const;
    Routine OnSelectGamble(std::string side);
    Routine OnGambleCollect();
    Routine RoundOrFail(Routine step);
    /// A GAMBLE request, answered by `id`.
    BalanceDoubt::Watched AskGamble(const SentDeta& payload, std::string id);

    Ref<SlotController> slotManager;
    Ref<PaylineController> PayLineCOntroller;
    Messages messages;
    Ref<WinPopup> winPopup;
    Paytable paytable;
    GamblePanel gamble;
    Ref<Controller::AutoSpinPopup> autoSpin;

    InitFeatures multipliers;
    SpinAnswer result;
    /// The table of lines that `result` was read against: an init that comes meanwhile changes the next spin's.
    GameData resultTable;
    int freeSpinCount = 0;
    /// Auto spin waits through a series of free spins, with the spins that it has left.
    bool autoSpinSuspended = false;
    RoutineHandle iterativeRoutine;

    std::string gambleOption = "ALL";
    int gambleChance = 0;
    double bankAmount = 0;

    /// The paytable and the list of bets follow the bet.
    struct Bets : Controller::BetsOf<GameManager> {
        using BetsOf::BetsOf;
        void Show() override;
    };
};

} // namespace Platform::Games::SL_YOTR
