// One round, from the press to the moment the controls come back.

#include "kit/line_slot/SlotRound.h"

namespace Kit::LineSlot {

/// Before the bonus wheel, on the real clock.
constexpr float bonusDelay = 1;

void SlotRound::ReleaseControls() {
    // The controls behind the disconnection popup stay off: nothing more can be played there.
    if (session->IsLost()) {
        controlsHeldByLoss = true;
        return;
    }
    // Behind an award of free spins they may come back before its run takes them.
    const bool inRun = isFreeSpin && !runs->AwardStands();
    if (!isSpinning && !isAutoSpin && !inRun && !inputLocked) controls.ToggleButtonGrp(true);
}

void SlotRound::SetGameInputLocked(bool locked) {
    inputLocked = locked;
    if (locked) controls.ToggleButtonGrp(false);
    else ReleaseControls();
}

void SlotRound::StartSlots() {
    // Behind the disconnection popup no spin starts, whatever reaches the controls.
    if (isSpinning || session->IsLost() || runs->AwardStands()) return;
    PlaySpinPress();
    if (HoldsRounds()) return;
    winLines->ClearWins();
    ClearWinAtPress();
    WithdrawGamble();
    if (HasBet()) bets->TakePress();
    if (options.pressTakesServerBalance) currentBalance = session->ServerBalance();
    // No spin is sent with a bet that the server never offered.
    if (!HasBet() || (!isFreeSpin && IsBalanceShort())) return RefuseSpin();
    roundRoutine = StartRoutine(RunRound());
}

void SlotRound::ClearWinAtPress() {
    const WinAtPress atPress = options.winAtPress;
    if (atPress == WinAtPress::Zeroed || (atPress == WinAtPress::ZeroedOutsideFreeSpins && !IsFreeSpin()))
        ShowWin(0, options.roundStartWinFormat.value_or(options.clearedWinFormat));
}

void SlotRound::RefuseSpin() {
    bets->CompareBalance();
    runs->StopAutoSpinOnRefusal();
    if (options.refusalLock <= 0) return ReleaseControls();
    controls.SlotStart_Button->SetInteractable(false);
    After(this, options.refusalLock, [this] { ReleaseControls(); });
}

Routine SlotRound::RunRound() {
    isSpinning = true;
    roundSettled = false;
    roundFailed = false;
    CheckSpinAudio = true;
    controls.ToggleButtonGrp(false);
    bool failed = false;
    co_await GuardRound(Round(), [&failed](const RoundFailure&) { failed = true; });
    if (failed) co_await EndFailedRound();
    SpinDelay = PauseAfterRound(failed);
    stakeOut = 0;
    isSpinning = false;
    ReleaseControls();
}

float SlotRound::PauseAfterRound(bool failed) const {
    const double won = options.pauseFollowsSpinWin ? spinWin : result.winAmount;
    return !failed && won > 0 ? options.pauseAfterWin : options.pauseAfterLoss;
}

Routine SlotRound::Round() {
    ClearRoundWin();
    if (!isFreeSpin && options.debitsAtPress) Debit();
    co_await reelSteps->StartReels();
    reelsStartedAt = Clock::Time();
    if (!isFreeSpin && !options.debitsAtPress) Debit();
    co_await RequestResult("SPIN", SpinRequest());
    reelSteps->PlaceResult();
    co_await reelSteps->HoldReels();
    co_await reelSteps->StopReels();
    co_await Tail();
}

Routine SlotRound::Tail() {
    winLines->CheckForFeaturesAnimation();
    winLines->CheckPayoutLineBackend();
    Settle();
    co_await awards->ShowJackpot();
    co_await ShowBonus();
    co_await awards->CheckWinPopups();
    winLines->PulseRoundWin();
    runs->AwardFreeSpins();
}

void SlotRound::Debit() {
    // A round whose link was lost as its reels started sends nothing, and takes nothing off the balance.
    if (session->IsLost()) return;
    stakeOut = Stake();
    // Nothing can be taken off a balance in doubt: the answer tells it.
    if (doubt->IsInDoubt() || balanceLeftOut) return ShowBalanceInDoubt();
    const double from = options.debitsFromCheckedBalance ? currentBalance : shownBalance;
    const double rest = from - stakeOut;
    if (options.debitSeconds <= 0) return ShowBalance(rest, options.debitFormat);
    const auto show = [this](double amount) { ShowBalance(amount, options.debitFormat); };
    BalanceTween = Tweens::Number(this, from, rest, options.debitSeconds, show);
}

Json SlotRound::SpinRequest() const {
    if (!options.spinLog.empty()) Log::Info("{}", fmt::format(fmt::runtime(options.spinLog), BetCounter));
    if (options.payload == SpinPayload::SentDeta) return Payload({.betIndex = BetCounter});
    if (options.payload == SpinPayload::Data) return JsonCodec<Data>::Write({.betIndex = BetCounter});
    return {{"betIndex", BetCounter}};
}

// The server's no fails the round as a refusal before anything of it is read; a free-spin run plays such a spin again.
Routine SlotRound::RequestResult(std::string type, Json payload, RequestOptions how) {
    // A round whose link was given up as its reels started asks for nothing: its reels turn on behind the popup.
    if (session->IsLost()) co_await WaitUntil([] { return false; });
    Json answer;
    try {
        // The server may have booked a round whose answer came but could not be read.
        answer = co_await doubt->Watch(session->Request<Json>(type, payload, std::move(how)));
    } catch (const RoundFailure& failure) {
        if (failure.kind == RoundFailure::Kind::Refused && failure.message.IsObject()) ++spinsRefused;
        throw;
    }
    stakeOut = 0;
    result = doubt->Reading(answer, [this](const Json& message) { return ReadResult(message); });
    if (type == "SPIN") spinWin = result.winAmount;
    ++resultsRead;
}

SpinResult SlotRound::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape(), {}, options.absentMembers);
    read.wins = ReadWins(message, options.absentWins);
    read.bonus = Required<Bonus>(message, "bonus");
    read.bonusStop = WheelStopOf(read.bonus);
    read.jackpot = Required<Jackpot>(message, "jackpot");
    read.scatter = Required<Scatter>(message, "scatter");
    read.freeSpin = ReadFreeSpins(message);
    return read;
}

void SlotRound::Settle(bool showsWin) {
    roundSettled = true;
    BalanceTween.Kill();
    currentBalance = session->ServerBalance();
    // A result that did not tell the balance leaves it unknown, as one that could not be read does.
    balanceLeftOut = !result.hasBalance;
    if (doubt->IsInDoubt() || balanceLeftOut) ShowBalanceInDoubt();
    else ShowBalance(SettlesOnAnswer() ? session->AnswerBalance() : currentBalance);
    if (showsWin) ShowWin(result.winAmount);
}

bool SlotRound::SettlesOnAnswer() const {
    return options.settlesOnAnswerBalance && !(roundFailed && options.failedRoundTakesServerBalance);
}

void SlotRound::TellUnreadRound() {
    WasAutoSpinOn = false;
    runs->StopAutoSpin();
    if (doubt->IsInDoubt()) ShowBalanceInDoubt();
    // A lost link leads out as it is, and the relaunch reads the server's balance.
    if (session->IsLost()) return;
    ui->ShowMessage(std::string(unreadRoundTitle), std::string(unreadRoundText));
}

Routine SlotRound::ShowBonus() {
    if (!IsBonusTriggered()) co_return;
    co_await WaitRealtime(bonusDelay);
    co_await PlayBonus();
}

// Nothing was placed, so the reels fall back onto their old symbols.
Routine SlotRound::EndFailedRound() {
    WasAutoSpinOn = false;
    runs->StopAutoSpin();
    StopSpinToggle = false;
    controls.StopSpin_Button->GetNode().SetActive(false);
    audio->StopWLAaudio();
    result.winAmount = 0;
    roundFailed = true;
    Settle();
    Tween landing;
    for (int reel = 0; reel < reels->Options().reels; ++reel)
        if (reels->IsTurning(reel)) landing = reels->StopReel(reel);
    co_await landing;
}

Routine SlotRound::RoundEnd() { co_await roundRoutine; }

} // namespace Kit::LineSlot
