#pragma once

#include "kit/slot_controller/AutoSpinPopup.h"
#include "kit/slot_controller/AutoSpins.h"
#include "kit/slot_controller/Bets.h"
#include "kit/slot_controller/Cabinet.h"
#include "kit/slot_controller/ShownBalance.h"
#include "kit/slot_controller/SlotController.h"

namespace Kit::Controller {

/// What a "balance:sync" does beyond showing the balance.
enum class SyncRule {
    /// One below the bet opens the low-balance popup, also during a spin.
    Warn,
    /// The same, and one that covers the bet closes it.
    WarnAndForgive,
    /// The same as `Warn`, but not during a spin.
    WarnWhenIdle,
    /// The same as `Warn`, but not during free spins, which cost nothing.
    WarnOutsideFreeSpins,
};

struct SpinOptions {
    /// Otherwise a bet is the whole stake.
    bool stakeIsPerLine = true;
    /// Otherwise the bet stops at both ends.
    bool betWraps = true;
    /// Tenths of a second of real time between the result and the first landing, and the least that a quick stop
    /// leaves.
    int displayTicks = 10;
    int leastDisplayTicks = 8;
    /// Turbo hides the stop button and presses it by itself.
    bool turboStopsQuickly = true;
    /// Auto spin and free spins show no stop button.
    bool autoAndFreeSpinsHideStop = false;
    float autoSpinDelay = 1.5f;
    SyncRule sync = SyncRule::Warn;
    /// A balance that the server pushes shows with a win of nothing; otherwise the last win stays on show.
    bool syncClearsWin = false;
    /// Otherwise a spin that the balance refuses leaves the last win on show.
    bool resetsBeforeBalanceTest = true;
    /// Empty for the usual sound of a button.
    std::string betMinusSound = {};
    std::string betPlusSound = {};
    /// Otherwise the bet is written as money; false writes it in its shortest decimal form (5, 2.5).
    bool betAsMoney = true;
    /// The count-down ends on what is left in its shortest decimal form (98), not as money.
    bool debitEndsAsNumber = false;
    /// Seconds over which the shown balance counts down to what is left after the stake; 0 sets it at once.
    float debitSeconds = 0;
    /// Fixed decimals of the balance, the bet and the win; otherwise two, or three when the third matters.
    std::optional<int> moneyDecimals = {};
    /// Otherwise an init after the first is logged, and changes only what `TakeLaterInit` takes from it.
    bool takesLaterInit = true;
    /// The request leaves as the reels begin to turn, rather than once they all run.
    bool requestsBeforeReels = false;
    /// The controls that a spin turns off beside spin, auto spin and the bet: the paytable's button and turbo's.
    bool spinLocksPaytable = true;
    bool spinLocksTurbo = true;
    /// Otherwise a press leaves the stop button in place, off, until the reels have landed.
    bool stopPressHides = true;
};

/// The spin chain of the slot-controller template: bets, the balance test, the request, the stop button, turbo and auto
/// spin. A game derives from it, reads its own part of each message, and fills the steps that it has.
///
///     SpinRoutine:  OnSpinStart, OneSpinFlow, AfterSpin
///     OneSpinFlow:  the reels start, the request, ReadPayload, BeforeLanding, the display time, the reels land,
///                   OnSpinEnd
///
/// A result that cannot be used goes the same way with an empty payload, and ends auto spin. The bet (`bets`) and auto
/// spin (`autoSpins`) are parts that it holds, which a game may replace with its own.
class GameManager : public Component {
public:
    GameManager(const Cabinet& cabinet, SlotController& reels, SpinOptions options = {});

    /// Ignored unless the game is idle.
    void ExecuteSpin();
    bool IsIdle() const;
    /// Idle, and with nothing left to count up.
    bool IsAtRest() const { return IsIdle() && !IsCelebrating(); }

protected:
    // What a game adds

    /// `features` of the first init; throws a `RoundFailure` when it does not read.
    virtual void InitGame(const Json& features) = 0;
    /// An init after the first: what a game still takes from it, such as its paytable or its wheels. With
    /// `SpinOptions::takesLaterInit` it comes once the bets are taken and shown; without, it is all that the init
    /// changes. It may throw a `RoundFailure`.
    virtual void TakeLaterInit(const InitData& /*data*/) {}
    /// Takes the result's `payload`, and forgets the last one. It may throw a `RoundFailure`.
    virtual void ReadPayload(const Json& payload) = 0;
    /// Clears the last spin's presentation.
    virtual void ResetWinAnimation() = 0;
    /// Runs while the reels turn with the result on them.
    virtual Routine BeforeLanding() { co_return; }
    /// The reels rest. It shows the server's balance, with `ShowServerBalance`, when the game wants it seen.
    virtual Routine OnSpinEnd() = 0;
    /// Free spins and follow-ups, while the controls are still off.
    virtual Routine AfterSpin() { co_return; }
    virtual bool IsCelebrating() const = 0;

    // What a game may change

    virtual void BindSpinButtons();
    virtual bool IsPaidSpin() const { return !state->isFreeSpin; }
    virtual bool ShowsStopButton() const {
        return !(options.turboStopsQuickly && state->turboMode) &&
               !(options.autoAndFreeSpinsHideStop && (state->isAutoSpin || state->isFreeSpin));
    }
    virtual Routine LandReels() { return reels->StopSpin(); }
    /// The spin request's payload: by default `{"betIndex"}` alone.
    virtual Json SpinPayload() const { return {{"betIndex", bets->Index()}}; }
    /// Reads the answer to a spin; a game whose matrix or features come in a form of its own reads them here. It may
    /// throw a `RoundFailure`.
    virtual ResultData ReadResult(const Json& answer) { return ReadMessage<ResultData>(answer); }

    // The steps

    /// The reset and the balance test; tells whether the spin may go on.
    bool OnSpinStart();
    Routine OneSpinFlow();
    /// An answer that could not be read: auto spin ends, the balance shows no figure until the server gives
    /// one, and the player is told in the message popup.
    void TellUnreadRound();
    void ToggleButtonGrp(bool on);
    void ShowStopButton(bool shown) { hud.StopSpin_Button->GetNode().SetActive(shown); }
    void SetButton(Button& button, std::function<void()> action, std::string sound = {});

    /// In the form of `SpinOptions::moneyDecimals`.
    std::string FormatMoney(double amount) const;
    /// The first of that name, or null.
    const Symbol* FindSymbol(std::string_view name) const;
    /// Reads a part of a message that may be absent.
    template <class Record> static Record ReadPart(const Json& part) {
        return part.IsNull() ? Record{} : ReadMessage<Record>(part);
    }

    void Start() override;

    const SpinOptions options;
    const Ref<Session> session;
    const Ref<BalanceDoubt> doubt;
    const Ref<AudioController> audio;
    const Ref<SpinState> state;
    const Ref<UIManager> ui;
    const Hud hud;
    InitData init;
    /// The latest init as it came, for a game that reads more of it than `init` holds.
    Json initMessage;
    /// Whether the latest spin was answered with a result that could be used.
    bool hasResult = false;
    /// Whether the latest spin was asked of the server: not one that a lost link kept from its request, before it or
    /// as its reels started. Such a spin is not presented, and a run of the game's own takes back the count it gave it.
    bool spinAsked = false;
    /// Whether the server said no to the latest spin: it did not play it, so a run of the game's own still owes it.
    bool spinRefused = false;
    ShownBalance shownBalance{*this};
    /// The bet, the template's or the game's own.
    std::unique_ptr<Bets> bets = std::make_unique<Bets>(*this);
    /// Auto spin, the template's or the game's own.
    std::unique_ptr<AutoSpins> autoSpins = std::make_unique<AutoSpins>(*this);

private:
    friend class ShownBalance;
    friend class AutoSpins;
    friend class Bets;

    void TakeInit(const InitData& data);
    void ToggleTurboMode();
    /// A link lost for good while a stake is on show: no answer can settle it, so the server's balance goes back.
    void OnLinkLost();

    Routine SpinRoutine();
    Routine OnSpin();
    Routine AccumulateResult();

    const Ref<SlotController> reels;
    bool initiated = false;
};

} // namespace Kit::Controller
