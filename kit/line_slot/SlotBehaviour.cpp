// Set-up, bets and the balance.

#include "kit/line_slot/SlotBehaviour.h"

namespace Kit::LineSlot {
namespace {

const auto info = Reflect<SlotBehaviour>("Kit.LineSlot", "SlotBehaviour")
                      .Field("IsAtRest", &SlotBehaviour::IsAtRest)
                      .Field("IsSettling", &SlotBehaviour::IsSettling);

} // namespace

SlotBehaviour::SlotBehaviour(const Cabinet& cabinet, SlotOptions options)
    : Cabinet(cabinet), options(std::move(options)) {}

void SlotBehaviour::Awake() {
    WireButtons();
    session->OnInit<Json>(this, [this](const Json& message) { ApplyInit(message); });
    session->onBalanceSync.Add(this, &SlotBehaviour::UpdateBalanceDisplay);
    session->onLost.Add(this, [this] { OnLinkLost(); });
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
    if (isAutoSpin) StopAutoSpin();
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
    controls.TBetPlus_Button->onClick.Add(this, [this] { ChangeBet(true); });
    controls.TBetMinus_Button->onClick.Add(this, [this] { ChangeBet(false); });
    controls.MaxBet_Button->onClick.Add(this, &SlotBehaviour::MaxBet);
    controls.Turbo_Button->onClick.Add(this, &SlotBehaviour::TurboToggle);
    controls.StopSpin_Button->onClick.Add(this, [this] {
        audio->PlayButtonAudio();
        StopSpinToggle = true;
        controls.StopSpin_Button->GetNode().SetActive(false);
    });
    if (controls.AutoSpin_Button) {
        controls.AutoSpin_Button->onClick.Add(this, &SlotBehaviour::AutoSpin);
        // The press has the sound that its rounds then go without.
        if (options.spinSoundOnPressOnly)
            controls.AutoSpin_Button->onClick.Add(this, [this] { audio->PlaySpinButtonAudio(); });
    }
    controls.AutoSpinStop_Button->onClick.Add(this, [this] {
        if (options.autoStopClicks) audio->PlayButtonAudio();
        OnAutoSpinStopPressed();
    });
}

// An init after the first without a player leaves the balance as the server last gave it.
void SlotBehaviour::ApplyInit(const Json& message) {
    InitData init = ReadInit(message, options.hasPayLines, SetInit ? std::optional(currentBalance) : std::nullopt);
    // Lines that the reels cannot show would fail the first win that names them: such an init is refused whole.
    if (options.hasPayLines) ExpectLinesOnGrid(init.gameData.lines, reels->Shape());
    ReadFeatures(message);
    initialData = std::move(init);
    if (std::exchange(SetInit, true)) {
        TakeLaterInit();
    } else {
        SetInitialUI();
        ShowFirstTexts();
    }
    OfferBets();
    // A game whose set-up outlives its link is entered by its first init only, whatever hand-offs follow.
    if (session->Options().entering == Entering::ByGame) session->EnterOnce();
}

void SlotBehaviour::TakeLaterInit() {
    // The session counts as set up only once the first init of its link has been applied.
    if (options.handOffSetsUpAgain && !session->IsInitialized()) {
        SetInitialUI();
        return ShowFirstTexts();
    }
    // The pays are refreshed alone, the bet, its texts and the balance as they stand, unless that bet is no longer
    // offered or now stakes otherwise: then it is set again, its texts in `betFormat`, so that the bar tells what the
    // next spin stakes.
    if (LaterInitSetsBet()) return SetBet(std::min(BetCounter, int(initialData.gameData.bets.size()) - 1));
    if (options.laterInitRefreshesPays) RefreshPays();
}

bool SlotBehaviour::LaterInitSetsBet() const {
    const int offered = int(initialData.gameData.bets.size());
    return BetCounter >= offered || (shownStake && *shownStake != TotalBet());
}

void SlotBehaviour::SetInitialUI() {
    if (!options.initialMatrix.empty()) {
        reels->Show(options.initialMatrix);
        for (int row = 0; row < reels->Options().rows; ++row)
            for (int reel = 0; reel < reels->Options().reels; ++reel) reels->At({row, reel}).StartAnimation(false);
    }
    if (PayCalculator) PayCalculator->SetLines(initialData.gameData.lines);
    if (controls.Lines_text) controls.Lines_text->SetText(std::to_string(LineCount()));
    SetBet(0);
    ShowWin(0, options.clearedWinFormat);
    UpdateBalanceDisplay(initialData.balance);
    ShowBalance(initialData.balance, options.openingBalanceFormat);
}

void SlotBehaviour::RefreshPays() { ui->paytable->PopulateSymbolsPayout(initialData.symbols, LineBet()); }

int SlotBehaviour::LineCount() const {
    return options.Lines > 0 ? options.Lines : int(initialData.gameData.lines.size());
}

double SlotBehaviour::TotalBet() const {
    if (!SetInit) return 0;
    return LineBet() * LineCount();
}

std::string SlotBehaviour::ShownTotalBet() const { return FormatNumber(TotalBet(), options.betFormat); }

void SlotBehaviour::SetBet(int index, bool refreshesPays) {
    BetCounter = index;
    controls.LineBet_text->SetText(options.lineBetText.empty() ? FormatNumber(LineBet(), options.betFormat)
                                                               : options.lineBetText);
    controls.TotalBet_text->SetText(ShownTotalBet());
    shownStake = TotalBet();
    if (refreshesPays) RefreshPays();
}

void SlotBehaviour::ChangeBet(bool IncDec) {
    audio->Play(options.betCue);
    SetBet(Wrap(BetCounter + (IncDec ? 1 : -1), int(initialData.gameData.bets.size())));
}

void SlotBehaviour::MaxBet() {
    audio->PlayButtonAudio();
    SetBet(int(initialData.gameData.bets.size()) - 1, options.maxBetRefreshesPays);
    if (options.maxBetChecksBalance) CompareBalance();
}

void SlotBehaviour::TurboToggle() {
    if (!options.turboLog.empty()) Log::Info("{}", options.turboLog);
    audio->PlayButtonAudio();
    IsTurboOn = !IsTurboOn;
    controls.ShowTurbo(IsTurboOn);
}

void SlotBehaviour::CompareBalance() {
    if (IsBalanceShort()) ui->LowBalPopup();
}

void SlotBehaviour::UpdateBalanceDisplay(double newBalance) {
    // The stake's count-down would write an older balance over it.
    BalanceTween.Kill();
    currentBalance = newBalance;
    ShowBalance(newBalance);
    CompareGivenBalance();
}

void SlotBehaviour::ShowBalance(double amount, const std::string& format) {
    shownBalance = amount;
    controls.Balance_text->SetText(FormatNumber(amount, format.empty() ? BalanceFormat(amount) : format));
}

void SlotBehaviour::ShowWin(double amount, const std::string& format) {
    controls.TotalWin_text->SetText(FormatNumber(amount, format.empty() ? options.moneyFormat : format));
}

// A bet such as 0.1 on 12 lines is a shade over 1.2 in binary, which a balance of exactly 1.2 must still cover.
bool SlotBehaviour::IsBalanceShortOf(double totalBet) const {
    constexpr double slack = 1e-9;
    return currentBalance < totalBet - slack;
}

bool SlotBehaviour::IsAtRest() const { return SetInit && controls.SlotStart_Button->IsInteractable(); }

bool SlotBehaviour::IsSettling() const {
    // A spin's win counted up beside its panel counts on the bar's win text, outside the slot's own tweens.
    return Tweens::IsTweening(this) || (controls.TotalWin_text && Tweens::IsTweening(controls.TotalWin_text.Get()));
}

void SlotBehaviour::ReleaseControls() {
    // The controls behind the disconnection popup stay off: nothing more can be played there.
    if (session->IsLost()) {
        controlsHeldByLoss = true;
        return;
    }
    if (!isSpinning && !isAutoSpin && !isFreeSpin && !inputLocked) controls.ToggleButtonGrp(true);
}

void SlotBehaviour::SetGameInputLocked(bool locked) {
    inputLocked = locked;
    if (locked) controls.ToggleButtonGrp(false);
    else ReleaseControls();
}

CardGamble::GambleHost SlotBehaviour::CardGambleHost() {
    return {.IsAutoSpin = [this] { return IsAutoSpin(); },
            .StopAutoSpin = [this] { StopAutoSpin(); },
            .AutoSpin = [this] { AutoSpin(); },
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
            .StopAutoSpin = [this] { StopAutoSpin(); },
            .AutoSpin = [this] { AutoSpin(); },
            .Payload = std::move(payload),
            .Settle = std::move(settle)};
}

CardGamble::CallHost SlotBehaviour::CallGambleHost() {
    const auto showBalance = [this] {
        UpdateBalanceDisplay(session->ServerBalance());
        ShowWin(result.winAmount);
    };
    return {.IsAutoSpin = [this] { return IsAutoSpin(); },
            .StopAutoSpin = [this] { StopAutoSpin(); },
            .AutoSpin = [this] { AutoSpin(); },
            .Settle =
                [this, showBalance](double win, double) {
                    result.winAmount = win;
                    showBalance();
                },
            .Failed = showBalance};
}

} // namespace Kit::LineSlot
