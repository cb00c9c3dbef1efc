// The slot tied to its buttons and its session, and the hosts of its gambles.

#include "kit/line_slot/SlotBehaviour.h"

namespace Kit::LineSlot {

namespace {

const auto info = Reflect<SlotBehaviour>("Kit.LineSlot", "SlotBehaviour")
                      .Field("IsAtRest", &SlotBehaviour::IsAtRest)
                      .Field("IsSettling", &SlotBehaviour::IsSettling);

} // namespace

SlotBehaviour::SlotBehaviour(const Cabinet& cabinet, SlotOptions options) : SlotRound(cabinet, std::move(options)) {
    bets = std::make_unique<SlotBets>(*this);
    reelSteps = std::make_unique<SlotReels>(*this);
    runs = std::make_unique<SlotRuns>(*this);
    winLines = std::make_unique<SlotLines>(*this);
    awards = std::make_unique<SlotAwards>(*this);
}

void SlotBehaviour::Awake() {
    WireButtons();
    session->OnInit<Json>(this, [this](const Json& message) { ApplyInit(message); });
    session->onBalanceSync.Add(this, &SlotBehaviour::UpdateBalanceDisplay);
    session->onLost.Add(this, [this] { OnLinkLost(); });
    doubt->onBegun.Add(this, [this] { TellUnreadRound(); });
    // A link that a late pong gives back gives back the controls that it held off.
    session->onSteady.Add(this, [this] {
        if (!session->IsLost() && std::exchange(controlsHeldByLoss, false)) ReleaseControls();
    });
}

// The reels may turn on behind the disconnection popup, but the balance there is the last that the server gave: no
// answer can come to take a stake that is out, and a round whose presentation stops short there never settles. A round
// held on a feature after its result has shown may have had answers since that moved the server's balance, which the
// round would only have shown at the feature's end. Nothing more is played: auto spin ends with the round that is out,
// if any.
void SlotBehaviour::OnLinkLost() {
    autoSpinEndedByLoss = isAutoSpin;
    if (isAutoSpin) runs->StopAutoSpin();
    if (doubt->IsInDoubt()) {
        stakeOut = 0;
        return ShowBalanceInDoubt();
    }
    if (stakeOut > 0) {
        BalanceTween.Kill();
        stakeOut = 0;
        return ShowBalance(currentBalance);
    }
    if (!isSpinning) return;
    if (roundSettled) return Settle(false);
    // Answered, but not yet shown: its presentation may wait behind the popup for a player who is not there.
    const double held = session->ServerBalance();
    if (shownBalance == held) return;
    BalanceTween.Kill();
    ShowBalance(held);
}

void SlotBehaviour::WireButtons() {
    controls.SlotStart_Button->onClick.Add(this, &SlotBehaviour::StartSlots);
    controls.TBetPlus_Button->onClick.Add(this, [this] { bets->ChangeBet(true); });
    controls.TBetMinus_Button->onClick.Add(this, [this] { bets->ChangeBet(false); });
    controls.MaxBet_Button->onClick.Add(this, [this] { bets->MaxBet(); });
    controls.Turbo_Button->onClick.Add(this, [this] { bets->TurboToggle(); });
    controls.StopSpin_Button->onClick.Add(this, [this] {
        if (options.stopClicks) audio->PlayButtonAudio();
        StopSpinToggle = true;
        if (!options.hold.stopShowsUntilLanded) controls.StopSpin_Button->GetNode().SetActive(false);
    });
    if (controls.AutoSpin_Button) {
        controls.AutoSpin_Button->onClick.Add(this, [this] { runs->AutoSpin(); });
        // The press has the sound that its rounds then go without.
        if (options.spinSoundOnPressOnly)
            controls.AutoSpin_Button->onClick.Add(this, [this] { audio->PlaySpinButtonAudio(); });
    }
    controls.AutoSpinStop_Button->onClick.Add(this, [this] {
        if (options.autoStopClicks) audio->PlayButtonAudio();
        runs->OnAutoSpinStopPressed();
    });
}

// Rounds held back are not yet at rest, though the spin button takes its press; nor is an award of free spins, though
// the buttons behind it are back.
bool SlotBehaviour::IsAtRest() const {
    return SetInit && !HoldsRounds() && !runs->AwardStands() && controls.SlotStart_Button->IsInteractable();
}

bool SlotBehaviour::IsSettling() const {
    // A spin's win counted up beside its panel counts on the bar's win text, outside the slot's own tweens.
    return Tweens::IsTweening(this) || (controls.TotalWin_text && Tweens::IsTweening(controls.TotalWin_text.Get()));
}

CardGamble::GambleHost SlotBehaviour::CardGambleHost() {
    return {.IsAutoSpin = [this] { return IsAutoSpin(); },
            .StopAutoSpin = [this] { runs->StopAutoSpin(); },
            .AutoSpin = [this] { runs->AutoSpin(); },
            .Payload =
                [this](std::string_view event) {
                    return Payload(
                        {.betIndex = 0, .Event = std::string(event), .lastWinning = double(BetCounter), .index = 0});
                },
            .SetWin = [this](double amount) { result.winAmount = amount; },
            .updateBalance = [this] { Settle(); }};
}

CardGamble::DrawGambleHost
SlotBehaviour::DrawGambleHost(std::function<Json(std::string_view event)> payload,
                              std::function<void(CardGamble::DrawMoment, double, double)> settle) {
    return {.IsAutoSpin = [this] { return IsAutoSpin(); },
            .StopAutoSpin = [this] { runs->StopAutoSpin(); },
            .AutoSpin = [this] { runs->AutoSpin(); },
            .Payload = std::move(payload),
            .Settle = std::move(settle)};
}

CardGamble::CallHost SlotBehaviour::CallGambleHost() {
    const auto showBalance = [this] {
        if (doubt->IsInDoubt()) ShowBalanceInDoubt();
        else UpdateBalanceDisplay(session->ServerBalance());
        ShowWin(result.winAmount);
    };
    return {.IsAutoSpin = [this] { return IsAutoSpin(); },
            .StopAutoSpin = [this] { runs->StopAutoSpin(); },
            .AutoSpin = [this] { runs->AutoSpin(); },
            .Settle =
                [this, showBalance](double win, double) {
                    result.winAmount = win;
                    showBalance();
                },
            .Failed = showBalance};
}

} // namespace Kit::LineSlot
