/*
 * Keeps the state of the game between the server's answers and the screen: bet, balance, free
 * spins, autoplay and the lookups from symbol ids to sprites and cells. Initialize stores the init
 * data and picks the first bet, and UpdateFromSpinResult stores each result; the getters read
 * these optionals and give zero or null while they are empty. State is written before the events
 * that announce it, so listeners can read back the new values. Connect must come before
 * SetInitialUI or any spin, which use the linked managers. Autoplay is a coroutine that starts one
 * spin at a time and waits for it.
 */
#include "SlotManager.h"

#include "AnimationManager.h"
#include "BonusManager.h"
#include "DialoguePopupManager.h"
#include "JackpotManager.h"
#include "StickySymbolManager.h"
#include "UIManager.h"

namespace Platform::Games::SL_DUMO {

SlotManager::SlotManager(Parts given) : parts(std::move(given)) {}

void SlotManager::Connect(UIManager& ui, BonusManager& bonus, AnimationManager& animations, JackpotManager& jackpots,
                          StickySymbolManager& sticky, DialoguePopupManager& dialogueManager) {
    uiManager = ui;
    bonusManager = bonus;
    animationManager = animations;
    jackpotManager = jackpots;
    stickySymbolManager = sticky;
    dialogues = dialogueManager;
}

void SlotManager::Start() {
    symbolSprites = Assets::GetSprites("symbol");
    for (const Ref<Node>& magnet : parts.magnets)
        if (magnet) magnet->SetActive(false);
    if (parts.fiveOfAKindObject) parts.fiveOfAKindObject->SetActive(false);
    // Entries are appended in column order, so index col matches parts.images[col]. A second run
    // would append the heights again.
    for (const SlotImage& column : parts.images) initialYPositions.push_back(column.transform->Position().y);
    parts.audio->Play("music");
}

// State, bet and balance

double SlotManager::LineBet() const {
    // Missing init data or a BetCounter of -1 gives a line bet of 0 instead of a read outside the
    // list.
    if (!InitialData || !InitialData->gameData) return 0;
    const std::vector<double>& bets = InitialData->gameData->bets;
    return BetCounter >= 0 && BetCounter < int(bets.size()) ? bets[BetCounter] : 0;
}

double SlotManager::TotalBet() const {
    const int lines = InitialData && InitialData->gameData ? InitialData->gameData->totalLines : 0;
    // 0.07 on 20 lines is a shade over 1.4 in binary: the stake is the decimal, which a balance of 1.40 pays.
    return RoundHalfAway(LineBet() * lines, 6);
}

// The pointer leads into ResultData, which the next result overwrites, so fetch it again after a
// wait instead of keeping it.
ServerPayload* SlotManager::Payload() { return ResultData && ResultData->payload ? &*ResultData->payload : nullptr; }
const ServerPayload* SlotManager::Payload() const {
    return ResultData && ResultData->payload ? &*ResultData->payload : nullptr;
}
// A trigger result that carries no payload also falls back to the latest one.
const ServerPayload* SlotManager::TriggerPayload() const {
    return OriginalFeatureTriggerResult && OriginalFeatureTriggerResult->payload
               ? &*OriginalFeatureTriggerResult->payload
               : Payload();
}
int SlotManager::FreeSpinsCount() const { return Payload() ? Payload()->freeSpinsRemaining : 0; }
int SlotManager::LinkRespinsRemaining() const { return Payload() ? Payload()->linkRespinsRemaining : 0; }
double SlotManager::WinAmount() const { return Payload() ? Payload()->winAmount : 0; }

void SlotManager::Initialize(const InitData& data) {
    InitialData = data;
    PlayerData = data.player;
    // The balance of an init during a spin may already hold its win: the spin shows it as its own result does.
    if (!IsSpinning) UpdateBalance(data.player.balance);
    // Every init goes back to the first bet.
    BetCounter = -1;
    // With an empty bet list this call returns early, which leaves the counter at -1 and both bets
    // at 0.
    SetBetIndex(0);
}

// Expects Initialize to have run, since CompareBalance weighs the balance stored there against the
// bet chosen there. Without init data the paylines and jackpot texts are not touched.
void SlotManager::SetInitialUI() {
    ShuffleInitialMatrix();
    UpdateCashCollectIndicatorsForAllColumns();
    CompareBalance();
    if (InitialData && InitialData->uiData) uiManager->InitialiseUIData(InitialData->uiData->paylines);
    if (InitialData) uiManager->SetJackpotText(InitialData->features.jackpot);
    uiManager->SetButtonsInteractable(true);
    if (dialogues) StartRoutineFor(*dialogues, PlayGameStartDialogue());
}

Routine SlotManager::PlayGameStartDialogue() {
    co_await dialogues->PlayGameStartDialogue();
    // A spin or feature may be under way by the time the greeting ends, and the buttons must not
    // be enabled in the middle of it.
    if (!IsSpinning && !IsAutoSpin && !IsFreeSpin && !IsBonus && !IsFeatureTransitioning)
        uiManager->SetButtonsInteractable(true);
}

// The result is stored first because Payload and the counts raised below read from it. With
// skipBalanceUIUpdate the new balance is still stored, but no event goes out, so Balance() can
// already differ from the figure on screen.
void SlotManager::UpdateFromSpinResult(const ServerSpinResponse& result, bool skipBalanceUIUpdate) {
    ResultData = result;
    if (result.player) {
        if (!PlayerData) PlayerData.emplace();
        // An answer without a balance keeps the previous one.
        if (result.player->balance) PlayerData->balance = *result.player->balance;
    }
    if (!skipBalanceUIUpdate) OnBalanceChanged.Raise(Balance());
    const ServerPayload* payload = Payload();
    if (!payload) return;
    if (payload->isFreeSpinActive || payload->isFreeSpinTriggered) OnFreeSpinsChanged.Raise(FreeSpinsCount());
    if (payload->linkFeatureActive || payload->isLinkTriggered) OnLinkRespinsChanged.Raise(LinkRespinsRemaining());
}

void SlotManager::UpdateBalanceDisplay(double newBalance) {
    UpdateBalance(newBalance);
    CompareBalance();
}

// An index outside the bet list is ignored and raises nothing. The counter is set before the
// events because LineBet and TotalBet are worked out from it.
void SlotManager::SetBetIndex(int index) {
    if (!InitialData || !InitialData->gameData || index < 0 || index >= int(InitialData->gameData->bets.size())) return;
    BetCounter = index;
    OnLineBetChanged.Raise(LineBet());
    OnTotalBetChanged.Raise(TotalBet());
    OnBetChanged.Raise();
}

void SlotManager::ChangeBet(bool increase) {
    if (!InitialData || !InitialData->gameData) return;
    const int count = int(InitialData->gameData->bets.size());
    if (count == 0) return;
    // The step can leave the list at either end: with 5 bets, up from 4 gives 5 and down from 0
    // gives -1. SetBetIndex would ignore both, so the index is wrapped first.
    SetBetIndex(Wrap(BetCounter + (increase ? 1 : -1), count));
}

void SlotManager::UpdateBalance(double newBalance) {
    if (!PlayerData) PlayerData.emplace();
    PlayerData->balance = newBalance;
    OnBalanceChanged.Raise(newBalance);
}

void SlotManager::CompareBalance() {
    // The test is strict, so a balance equal to the stake raises no message. It only informs: code
    // that starts a spin has to check the balance itself, as AutoplayRoutine does.
    if (Balance() < TotalBet() && parts.popups) parts.popups->ShowInsufficientFundsError();
}

// The event carries the count read back from the payload, not the argument. Without a payload the
// new count is dropped and 0 is raised; SetFreeSpinsCount works the same way.
void SlotManager::SetLinkRespinsRemaining(int count) {
    if (ServerPayload* payload = Payload()) payload->linkRespinsRemaining = count;
    OnLinkRespinsChanged.Raise(LinkRespinsRemaining());
}

void SlotManager::SetFreeSpinsCount(int count) {
    if (ServerPayload* payload = Payload()) payload->freeSpinsRemaining = count;
    OnFreeSpinsChanged.Raise(FreeSpinsCount());
}

void SlotManager::TriggerSpinState(bool spinning) {
    IsSpinning = spinning;
    OnSpinStateChanged.Raise(spinning);
}

void SlotManager::FreeSpin(int spins) {
    IsFreeSpin = true;
    uiManager->SetFreeSpinsActive(true);
    if (spins != FreeSpinsCount()) SetFreeSpinsCount(spins);
    LineAnimRoutine.Stop();
    // The saved locks are handed over before the reels start and then cleared, so that the next
    // free spin does not put the same old set back.
    if (savedLockedCashCollects && stickySymbolManager) {
        stickySymbolManager->UpdateLockedCashCollects(savedLockedCashCollects);
        savedLockedCashCollects.reset();
    }
    StartSlots(false, false);
}

// Autoplay

void SlotManager::StartAutoplay(int count, bool untilFeature) {
    // A second start would overwrite the count and the routine handle of the run under way.
    if (IsAutoSpin) return;
    AutoplayUntilFeature = untilFeature;
    AutoplayCount = count;
    IsAutoSpin = true;
    OnAutoSpinStateChanged.Raise(true);
    OnAutoplayCountChanged.Raise(AutoplayCount, AutoplayUntilFeature);
    autoplayRoutine = StartRoutine(AutoplayRoutine());
}

// Each pass checks whether to go on, counts the spin off, starts it and waits for it. With a count
// of 2 the passes announce 1 and then 0, and the third pass finds 0 and stops without spinning.
Routine SlotManager::AutoplayRoutine() {
    while (IsAutoSpin) {
        if (!AutoplayUntilFeature && AutoplayCount <= 0) {
            StopAutoSpin();
            co_return;
        }
        // During free spins a low balance does not end the run.
        if (Balance() < TotalBet() && !IsFreeSpin) {
            StopAutoSpin();
            if (parts.popups) parts.popups->ShowInsufficientFundsError();
            co_return;
        }
        if (!AutoplayUntilFeature) {
            --AutoplayCount;
            OnAutoplayCountChanged.Raise(AutoplayCount, false);
        }
        StartSlots(true, false);
        co_await tweenroutine;
        // Read only after the wait, because the spin replaces the stored result.
        const ServerPayload* payload = Payload();
        if (AutoplayUntilFeature && payload && (payload->isFreeSpinTriggered || payload->isLinkTriggered)) {
            StopAutoSpin();
            co_return;
        }
        // A feature pauses autoplay; its end resumes it.
        if (!IsAutoSpin) co_return;
        co_await Wait(SpinDelay);
    }
}

// Uses the stored count and mode, so a run resumed after a pause goes on with the spins it had
// left.
void SlotManager::AutoSpin() {
    if (!IsAutoSpin) StartAutoplay(AutoplayCount, AutoplayUntilFeature);
}

void SlotManager::StopAutoSpin() {
    if (!IsAutoSpin) return;
    IsAutoSpin = false;
    // A run stopped while its spin turns lets that spin play out, the spin button standing unpressable in its place:
    // the flag is set before the events so that the buttons they refresh are those of that state from the start.
    const bool midSpin = IsSpinning;
    if (midSpin) IsAutoplayStoppedMidSpin = true;
    OnAutoSpinStateChanged.Raise(false);
    OnAutoplayStopped.Raise();
    if (midSpin) {
        // The auto-spin button comes back from under the auto-stop button: like every idle control it waits for the
        // end of the round, since a run started now would cut the spin off.
        uiManager->SetButtonsInteractable(false);
        return;
    }
    // Between spins the routine may be sitting in its SpinDelay wait, so it is stopped here. In
    // the middle of a spin it is left running and ends itself at the IsAutoSpin check that follows
    // the spin.
    autoplayRoutine.Stop();
    if (!IsFeatureTransitioning && !IsBonus) uiManager->SetButtonsInteractable(true);
}

// Sets the flag and tells the listeners without starting or stopping the routine; a running loop
// notices a false flag at its next check.
void SlotManager::TriggerAutoSpinState(bool isAutoSpin) {
    IsAutoSpin = isAutoSpin;
    OnAutoSpinStateChanged.Raise(isAutoSpin);
}

void SlotManager::PerformStop() { uiManager->PerformStop(); }

void SlotManager::CallCloseSocket() { parts.session->CloseSocket(); }

// The flags are cleared before the panels and buttons are refreshed, so that these see an idle
// game. The player data is tested before the final balance update because UpdateBalance would
// otherwise create a player where none was received.
void SlotManager::StopAllGameplay() {
    WasAutoSpinOn = IsAutoplayStoppedMidSpin = IsSpinning = IsAutoSpin = IsFreeSpin = IsBonus = false;
    autoplayRoutine.Stop();
    StopAllRoutines();
    KillAllTweens();
    StopGameAnimation();
    if (bonusManager) bonusManager->StopAllGameplay();
    if (dialogues) dialogues->StopAllDialogues();
    if (uiManager) {
        uiManager->CloseAllPanels();
        uiManager->UpdateButtonsState();
    }
    // No answer will settle a stake taken on the readout, nor count a win on: the game ends on the server's balance.
    if (PlayerData) UpdateBalance(parts.session->ServerBalance());
}

// Flags alone are not enough: a spin or queue routine, a popup, a dialogue or a video also counts
// as busy. The managers are tested for null, so it can be called before Connect.
bool SlotManager::IsAtRest() const {
    return !IsSpinning && !IsAutoSpin && !IsFreeSpin && !IsBonus && !IsFeatureTransitioning && !tweenroutine &&
           !queueRoutine && !(uiManager && uiManager->IsFeaturePopupShown()) &&
           !(bonusManager && bonusManager->IsBusy()) &&
           !(uiManager && uiManager->winTypePopup && uiManager->winTypePopup->IsShown()) &&
           !(dialogues && dialogues->IsDialogueActive()) && !(uiManager && uiManager->isVideoPlaying);
}

// Symbols and cells

const Sprite& SlotManager::SymbolSprite(int id) const {
    // Gives the returned reference something lasting to point at for an unknown id. Until Start
    // has loaded the sprites, every id ends up here.
    static const Sprite none;
    return id >= 0 && id < int(symbolSprites.size()) ? symbolSprites[id] : none;
}

SlotSymbolView* SlotManager::GetSymbolView(int row, int col) const {
    if (row < 0 || col < 0 || row >= Rows || col >= int(parts.images.size())) return nullptr;
    // During a bonus the cell comes from the bonus manager's grid, so callers reach the board in
    // play without knowing which one it is.
    if (IsBonus && bonusManager) return bonusManager->ViewAt(row, col);
    return &GetResultMatrixImage(row, col);
}

SlotSymbolView& SlotManager::GetResultMatrixImage(int row, int col) const {
    // Two cells lie above the window, so row 0 is cell 2 and row 2 is cell 4. An index out of
    // range throws here, whereas GetSymbolView returns null.
    return *parts.images.at(col).slotImages.at(row + 2);
}

const CoinPosition* SlotManager::GetCoinPosition(int row, int col) const {
    const ServerPayload* payload = parts.session ? Payload() : nullptr;
    return payload ? FindCoin(payload->coinPositions, row, col) : nullptr;
}

void SlotManager::EnableAllBackTints(bool active, float alpha) {
    for (int col = 0; col < int(parts.images.size()); ++col) SetColumnBackTintActive(col, active, alpha);
}

void SlotManager::SetColumnBackTintActive(int col, bool active, float alpha) {
    if (col < 0 || col >= int(parts.images.size())) return;
    // Covers all the cells of the column, including those outside the window that can scroll into
    // view.
    for (const Ref<SlotSymbolView>& view : parts.images[col].slotImages) view->SetBackTintActive(active, alpha);
}

// The pointer leads into InitialData and does not outlast the next Initialize.
const ServerSymbolInfo* SlotManager::GetSymbolInfo(int symbolId) const {
    if (!InitialData || !InitialData->uiData) return nullptr;
    for (const ServerSymbolInfo& info : InitialData->uiData->paylines.symbols)
        if (info.id == symbolId) return &info;
    return nullptr;
}

namespace {
// An unknown symbol gives an empty name, which the callers take as the sign to decide by id
// instead.
std::string LowerName(const ServerSymbolInfo* info) { return info ? ToLower(info->name) : std::string(); }
// Plain substring search on a lowercased name, so the words must be lowercase too, and "link" also
// matches "megalink".
bool HasAny(const std::string& name, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return name.find(word) != std::string::npos; });
}
} // namespace

bool SlotManager::IsWildSymbol(int symbolId) const {
    // These ids are never wild, whatever their names contain.
    if (symbolId == 13 || symbolId == 14 || symbolId == 15) return false;
    const std::string name = LowerName(GetSymbolInfo(symbolId));
    return name.empty() ? symbolId == SymbolId::Wild : HasAny(name, {"wild"});
}

bool SlotManager::IsSpecialSymbol(int symbolId) const {
    if (symbolId == SymbolId::Multiplier) return false;
    const std::string name = LowerName(GetSymbolInfo(symbolId));
    // The same ids are the keys of the fallback map in GetSpecialLayerSprite; change both
    // together.
    if (name.empty()) return symbolId == 11 || symbolId == 12 || symbolId == 14 || symbolId == 16 || symbolId == 17;
    return HasAny(name, {"link", "collect", "diamond", "prize", "cantinas", "kzq"});
}

Sprite SlotManager::GetSpecialLayerSprite(int symbolId) const {
    const std::vector<Sprite> layers = Assets::GetSprites("special");
    if (symbolId == SymbolId::Multiplier || layers.empty()) return {};
    const std::string name = LowerName(GetSymbolInfo(symbolId));
    int index = -1;
    if (!name.empty()) {
        // Must be tested before plain "link", which all three of these words contain: "mega link"
        // gives 1 here but would give 0 in the next branch.
        if (HasAny(name, {"megalink", "mega_link", "mega link"})) index = 1;
        else if (HasAny(name, {"link"})) index = 0;
        else if (HasAny(name, {"collect"})) index = 2;
        else if (HasAny(name, {"diamond", "prize"})) index = 3;
        else if (HasAny(name, {"cantinas", "kzq"})) index = 4;
    } else {
        static const std::map<int, int> byId{{11, 0}, {12, 1}, {14, 2}, {16, 3}, {17, 4}};
        if (const auto found = byId.find(symbolId); found != byId.end()) index = found->second;
    }
    // A layer set shorter than expected gives an empty sprite: with three sprites, index 3 finds
    // nothing.
    return index >= 0 && index < int(layers.size()) ? layers[index] : Sprite{};
}

// Only switches layers on, so a view reused for another symbol has to be cleared beforehand. When
// no layer sprite is found, the node is still shown with the sprite it already has.
void SlotManager::ConfigureSymbolView(SlotSymbolView* view, int symbolId) const {
    if (!view) return;
    if (IsSpecialSymbol(symbolId) && view->specialSymbolLayer) {
        view->specialSymbolLayer->GetNode().SetActive(true);
        if (const Sprite layer = GetSpecialLayerSprite(symbolId); layer) view->specialSymbolLayer->SetSprite(layer);
    }
    if (IsWildSymbol(symbolId) && view->hatObject) view->hatObject->GetNode().SetActive(true);
}

std::vector<Sprite> SlotManager::AnimationFrames(int symbolId) const {
    if (symbolId < 0 || symbolId == SymbolId::Blank || symbolId >= SymbolId::Count) return {};
    // 13 and 15 share the gold coin's frames.
    const int set = symbolId == SymbolId::Multiplier ? SymbolId::Gold : symbolId;
    return Frames::Named(fmt::format("anim/{}", set)).textureArray;
}

std::optional<int> SlotManager::ResultId(int row, int col) const {
    // The matrix is indexed by row, then column, and the bounds come from the answer itself, so a
    // short or ragged matrix gives none instead of a bad read.
    if (!ResultData || row < 0 || row >= int(ResultData->matrix.size())) return {};
    const std::vector<std::string>& cells = ResultData->matrix[row];
    if (col < 0 || col >= int(cells.size())) return {};
    return Json(cells[col]).ToInt();
}

} // namespace Platform::Games::SL_DUMO
