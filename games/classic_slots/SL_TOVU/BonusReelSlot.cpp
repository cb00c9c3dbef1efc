#include "BonusReelSlot.h"

namespace Platform::Games::SL_TOVU {
namespace {

constexpr int centre = 1;
constexpr int symbolReels = 3;

bool OnSymbolReel(int id) { return id >= blank && id <= singleBar; }
bool OnBonusReel(int id) { return id == blank || (id >= times10 && id <= respin); }

// The server writes each face as a text; one that is no whole number reads as the blank, so that one odd face costs
// the player a symbol on the reels rather than the round.
Json ToIntList(const Json& matrix) {
    Json read = Json::Array();
    for (const Json& row : matrix.Items()) {
        Expect(row.IsArray(), "rows of faces");
        Json ids = Json::Array();
        for (const Json& face : row.Items()) ids.Push(face.AsInt(blank));
        read.Push(std::move(ids));
    }
    return read;
}

} // namespace

BonusReelSlot::BonusReelSlot(const Cabinet& cabinet, SlotOptions options, GameManager& manager, WinParts parts)
    : SlotBehaviour(cabinet, std::move(options)), manager(manager), parts(std::move(parts)) {
    bets = std::make_unique<BetSteps>(*this);
    winLines = std::make_unique<Lines>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    awards = std::make_unique<Awards>(*this);
    runs = std::make_unique<Runs>(*this);
}

void BonusReelSlot::Awake() {
    SlotBehaviour::Awake();
    // Once the pushed balance is shown: during a respin run it already holds the whole win, so the shares still to
    // come are kept out of it.
    session->onBalanceSync.Add(this, [this](double pushed) {
        if (respinUnpaid <= 0) return;
        respinBalance = pushed - respinUnpaid;
        ShowBalance(respinBalance);
    });
}

void BonusReelSlot::ChooseBet(int index) {
    if (IsSpinning() || IsAutoSpin() || IsFreeSpin()) return;
    audio->PlayButtonAudio();
    SelectBet(index);
    bets->CompareBalance();
}

void BonusReelSlot::BetSteps::ReadFeatures(const Json& init) {
    Features read = Required<Features>(init, "features");
    std::vector<PaySymbol> symbols = Required<std::vector<PaySymbol>>(init["uiData"]["paylines"], "symbols");
    slot.features = read;
    slot.paySymbols = std::move(symbols);
}

void BonusReelSlot::BetSteps::RefreshPays() {
    slot.manager->SetBetMultiplier(slot.LineBet(), slot.features, slot.paySymbols);
}

void BonusReelSlot::BetSteps::ShowFirstTexts() { slot.manager->MaxAutoSpinCount(); }

void BonusReelSlot::BetSteps::OfferBets() {
    slot.manager->BindBetButtons(slot.Bets(), [this](int index) { slot.ChooseBet(index); });
}

// A bet, like a spin, goes by the server's balance: a later init may have moved it off the one shown.
void BonusReelSlot::BetSteps::CompareBalance() {
    slot.currentBalance = slot.session->ServerBalance();
    BetsOf::CompareBalance();
}

// A replay of a respin run sends nothing and takes no stake: it lands the symbol reels at once on the result that
// started the run, while the bonus reel stands still.
Routine BonusReelSlot::Round() {
    manager->CloseBetPanel();
    ShowWin(0, options.clearedWinFormat);
    co_await reelSteps->StartReels();
    if (!IsFreeSpin()) {
        Debit();
        co_await RequestResult("SPIN", SpinRequest());
    }
    reelSteps->PlaceResult();
    co_await reelSteps->HoldReels();
    co_await reelSteps->StopReels();
    co_await Tail();
}

Routine BonusReelSlot::ReelSteps::StartReels() {
    if (slot.options.spinSound != SpinSound::None) slot.audio->PlayWLAudio("spin");
    slot.controls.StopSpin_Button->GetNode().SetActive(ShowsStopButton());
    for (int reel = 0; reel < slot.reels->Options().reels; ++reel) {
        if (slot.IsFreeSpin() && reel == bonusReel) continue;
        const Tween pass = slot.reels->StartReel(reel);
        if (slot.IsTurboOn) pass.SetSpeed(slot.reels->Options().motion.loopSeconds / turboLoopSeconds);
        co_await Wait(slot.options.startGap);
    }
}

SpinResult BonusReelSlot::ReadResult(const Json& message) {
    Json faces = message;
    faces.Set("matrix", ToIntList(message["matrix"]));
    SpinResult read = ReadSpin(faces, reels->Shape());
    const SL_TOVU::Payload paid = Required<SL_TOVU::Payload>(message, "payload");
    Expect(paid.currentWinning >= 0 && paid.respinCount >= 0, "a win and a respin count");
    for (const std::vector<int>& row : read.matrix) {
        for (int reel = 0; reel < symbolReels; ++reel) Expect(OnSymbolReel(row[reel]), "a face of the symbol reels");
        Expect(OnBonusReel(row[bonusReel]), "a face of the bonus reel");
    }
    read.winAmount = paid.currentWinning;
    payload = paid;
    simulatedResultReel = read.matrix[centre];
    return read;
}

void BonusReelSlot::ReelSteps::PlaceResult() {
    for (int reel = 0; reel < slot.reels->Options().reels; ++reel) {
        if (slot.IsFreeSpin() && reel == bonusReel) continue;
        for (int row = 0; row < slot.reels->Options().rows; ++row) {
            const int id = slot.result.matrix[row][reel];
            // A blank on the line keeps the face that was there; the reel rests beside it.
            if (row == centre && id == blank) continue;
            slot.reels->At({row, reel}).SetSymbol(id);
        }
    }
    slot.CheckWin();
}

float BonusReelSlot::ReelSteps::RestOffset(int reel) const {
    return slot.simulatedResultReel.at(reel) == blank ? StopPos_Plus : 0;
}

Routine BonusReelSlot::ReelSteps::StopReel(int reel) {
    if (slot.IsFreeSpin() && reel == bonusReel) co_return;
    co_await ReelsOf::StopReel(reel);
}

// Three of a kind on the symbol reels lights their row of the pay glass. Every face counts with a bonus face beside
// it; without one, only the symbol reels do; a blank on a symbol reel wins nothing.
void BonusReelSlot::CheckWin() {
    const std::vector<int>& ids = simulatedResultReel;
    const bool three = ids[0] == ids[1] && ids[1] == ids[2];
    const auto blanks = std::ranges::count(ids, blank);
    if (blanks == 0) {
        m_Bonus_Found = three;
        QueueSymbols(true, "bonusWin");
    } else if (blanks == 1 && ids[bonusReel] == blank) {
        QueueSymbols(false, "win");
        if (three) {
            m_Bonus_Found = true;
            QueueSymbols(true, "win");
        }
    }
}

void BonusReelSlot::QueueSymbols(bool withBonusReel, std::string_view cue) {
    for (int reel = 0; reel < symbolReels; ++reel) {
        const int id = simulatedResultReel[reel];
        if (!OnSymbolReel(id) || id == blank) continue;
        m_SlotAnimations.emplace_back(reels->At({centre, reel}).GetNode());
        if (m_Bonus_Found && parts.combos.contains(id)) m_SlotAnimations.emplace_back(parts.combos.at(id));
    }
    if (withBonusReel) QueueBonusFace(simulatedResultReel[bonusReel]);
    m_TempAudioPlayBack = cue;
    WinLine = true;
}

void BonusReelSlot::QueueBonusFace(int id) {
    if (id < times10 || id > respin) return;
    reels->At({centre, bonusReel}).StartAnimation(false);
    if (id == respin) m_FreeSpinAnimation = parts.overlays.at(id);
    else m_SlotAnimations.emplace_back(parts.overlays.at(id));
}

void BonusReelSlot::Light(Node& node) {
    node.SetActive(true);
    if (Pulse* pulse = node.Get<Pulse>()) pulse->StartPulse(1.06f, 0.4f);
}

void BonusReelSlot::StartSlotAnimations() {
    for (const Ref<Node>& node : m_SlotAnimations) {
        if (!node) continue;
        if (SymbolCell* cell = node->Get<SymbolCell>()) cell->StartAnimation(false);
        else Light(*node);
    }
    if (WinLine) {
        parts.Animated_Win_Line->SetActive(true);
        parts.Normal_Win_Line->SetActive(false);
        audio->PlayWLAudio(m_TempAudioPlayBack);
    }
    if (IsFreeSpin() && m_FreeSpinAnimation) Light(*m_FreeSpinAnimation);
}

void BonusReelSlot::Lines::ClearWins() {
    slot.WinningsAnim(false);
    for (int reel = 0; reel < slot.reels->Options().reels; ++reel)
        if (!(slot.IsFreeSpin() && reel == bonusReel)) slot.reels->At({centre, reel}).StopAnimation();
    for (const Ref<Node>& node : slot.m_SlotAnimations)
        if (node && !node->Get<SymbolCell>()) node->SetActive(false);
    slot.m_SlotAnimations.clear();
    slot.m_Bonus_Found = false;
    slot.WinLine = false;
    slot.parts.Normal_Win_Line->SetActive(true);
    slot.parts.Animated_Win_Line->SetActive(false);
}

// The win of a spin that starts respins is paid in equal shares: one now, one with each replay, so that the last
// replay ends on the server's balance.
Routine BonusReelSlot::Tail() {
    StartSlotAnimations();
    Settle();
    if (payload.isRespin) {
        const double server = session->ServerBalance();
        if (!IsFreeSpin()) {
            SingleRespinWin = payload.currentWinning / (payload.respinCount + 1);
            respinBalance = server - payload.currentWinning + SingleRespinWin;
            respinUnpaid = payload.currentWinning - SingleRespinWin;
        } else {
            respinBalance += SingleRespinWin;
            respinUnpaid -= SingleRespinWin;
        }
        ShowWin(SingleRespinWin);
        ShowBalance(respinBalance);
    }
    // Auto spin's and a respin run's pause is the round's own last step: a stop of auto spin meanwhile gives the
    // buttons back as it ends, and a run that the round starts comes after it.
    if (IsAutoSpin() || IsFreeSpin()) co_await Wait(runPause);
    runs->AwardFreeSpins();
}

void BonusReelSlot::Runs::AwardFreeSpins() {
    const int count = slot.payload.respinCount;
    if (!slot.payload.isRespin || slot.IsFreeSpin()) return;
    BeginFreeSpinRun();
    slot.manager->FreeSpinAction(count);
    slot.audio->PlayWLAudio("respins");
    slot.RestartRoutine(FreeSpinRoutine, slot.FreeSpinSequence(count));
}

Routine BonusReelSlot::FreeSpinSequence(int count) {
    co_await RoundEnd();
    co_await Wait(1);
    for (int spin = 0; spin < count; ++spin) {
        manager->ShowFreeSpinsLeft(count - spin);
        StartSlots();
        manager->ShowFreeSpinsLeft(count - spin - 1);
        co_await RoundEnd();
        co_await Wait(PauseAfterRound(false));
    }
    // The shares add up to the server's balance; it is shown as it stands.
    respinUnpaid = 0;
    ShowBalance(session->ServerBalance());
    runs->EndFreeSpinRun();
    manager->FreeSpinStopAction();
    if (m_FreeSpinAnimation) m_FreeSpinAnimation->SetActive(false);
    m_FreeSpinAnimation = {};
}

// A round that played out has had its pause of auto spin or of the run at its end; one that failed has it here.
float BonusReelSlot::PauseAfterRound(bool failed) const {
    const float pause = failed && (IsAutoSpin() || IsFreeSpin()) ? runPause : 0;
    if (!IsFreeSpin()) return pause;
    return pause + (!failed && result.winAmount > 0 ? 1.2f : 0.2f);
}

} // namespace Platform::Games::SL_TOVU
