/*
 * Runs the bonus side of a round on the slot's board: held symbols, symbols frozen for a free-spin
 * run, the run's intro and exit, and the mystery reveal. Held cells live in the slot's m_Sticky
 * list, which StartStickyBonus and StartFreezeBonus add to, GetSticky counts down and the two
 * resets empty. The exit routine may first play a moon spin and the mystery, and only then shows
 * the amount won. Both the exit and the mystery are coroutines that read the slot's current
 * result, so it matters on which side of a wait they read it.
 */
#include "BonusController.h"

#include "SlotBehaviour.h"
#include "kit/widgets/TweenUIManager.h"

namespace Platform::Games::SL_PAFO {
namespace {

std::string PrizeText(int prize) { return fmt::format("{}x", prize); }

bool SameCell(Cell a, Cell b) { return a.row == b.row && a.reel == b.reel; }

} // namespace

BonusController::BonusController(SlotBehaviour& slot, UIManager& ui, AudioController& audio, PassageParts passage)
    : m_SlotBehaviour(slot), m_UIManager(ui), audioController(audio), passage(std::move(passage)) {}

// A plain query: it finds the cell whatever its count and changes nothing.
bool BonusController::CheckSticky(Cell cell) const {
    return std::ranges::any_of(m_SlotBehaviour->m_Sticky,
                               [cell](const Sticky& sticky) { return SameCell(sticky.m_Transform, cell); });
}

// A lotus that is held already keeps its own count, which its badge shows; the prize follows the server's.
void BonusController::StartStickyBonus() {
    const ResultFeatures& features = m_SlotBehaviour->Result().features;
    // During free spins the values are applied even when the result doesn't flag a sticky bonus.
    if (!features.isStickyBonus && !m_SlotBehaviour->InFreeSpins()) return;
    for (const StickyBonusValue& sticky : features.stickyBonusValue) {
        const Cell place = PlaceOf(sticky.position);
        std::vector<Sticky>& held = m_SlotBehaviour->m_Sticky;
        const auto kept =
            std::ranges::find_if(held, [place](const Sticky& entry) { return SameCell(entry.m_Transform, place); });
        // Read before the push below, which can invalidate kept. A cell already held with 2 spins
        // left shows 2 even if the server sends 3 again; a new one shows the 3.
        const int spinsLeft = kept == held.end() ? sticky.value : kept->m_Count;
        if (kept == held.end() && sticky.value > 0) held.push_back({place, sticky.value});
        BoardCell& cell = m_SlotBehaviour->CellAt(place);
        // Only a lotus wears the badge, while the prize shows for any symbol with a value above
        // zero.
        cell.badge->SetActive(sticky.symbol == lotus && sticky.value > 0);
        cell.prize->GetNode().SetActive(sticky.value > 0);
        cell.badgeText->SetText(sticky.value >= 1 ? std::to_string(spinsLeft) : "");
        cell.prize->SetText(sticky.value >= 1 ? PrizeText(sticky.prizeValue) : "");
    }
}

// With count false this only asks whether the cell is held. With count true it also uses up one
// spin outside free spins and answers whether the cell still stays. A count of 2 goes to 1, then
// 0, both still held; the third call reaches -1, releases the cell and returns false.
bool BonusController::GetSticky(Cell cell, bool count) {
    std::vector<Sticky>& held = m_SlotBehaviour->m_Sticky;
    if (!count) return CheckSticky(cell);
    const auto entry = std::ranges::find_if(
        held, [cell](const Sticky& sticky) { return SameCell(sticky.m_Transform, cell) && sticky.m_Count >= 0; });
    if (entry == held.end()) return false;
    BoardCell& board = m_SlotBehaviour->CellAt(cell);
    // In free spins the number is a frozen symbol's prize or a paused count, so it must not go
    // down.
    if (!m_SlotBehaviour->InFreeSpins()) {
        --entry->m_Count;
        // The badge tells the spins that the lotus has left, not those it was given.
        if (entry->m_Count >= 0) board.badgeText->SetText(std::to_string(entry->m_Count));
    }
    if (entry->m_Count != -1) return true;
    board.badge->SetActive(false);
    // The erase invalidates entry, so nothing may use it afterwards; board refers to the slot's
    // cell, not to this list.
    held.erase(entry);
    return false;
}

// The first result of a run lets the lotus symbols of the base game go; every bonus symbol then stays for the run.
void BonusController::StartFreezeBonus() {
    const MoonResult& result = m_SlotBehaviour->Result();
    // The result that announces the run counts too, even if the slot isn't in free spins yet.
    if (!result.features.freeSpin.useFreeSpin && !m_SlotBehaviour->InFreeSpins()) return;
    // Done once per run: the flag stays up until ResetBonus lowers it, so later results add to the
    // held cells instead of clearing them.
    if (!isFreezeRunning) {
        ResetStickyBonus();
        ResetBonus();
        // Has to follow ResetBonus, which sets the flag to false.
        isFreezeRunning = true;
    }
    for (const BonusSymbolValue& frozen : result.features.bonus.bonusSymbolValue) {
        const Cell place = PlaceOf(frozen.position);
        // The count field carries the prize here. A cell that is already held keeps its first
        // entry, so a symbol reported again in a later result isn't listed twice.
        if (!CheckSticky(place)) m_SlotBehaviour->m_Sticky.push_back({place, frozen.prizeValue});
        const std::optional<int> id = ReadId(frozen.symbol);
        // Ids above lotus, and symbols that can't be read as a number, are held without a prize
        // text.
        if (id && *id <= lotus) {
            BoardCell& cell = m_SlotBehaviour->CellAt(place);
            cell.prize->SetText(PrizeText(frozen.prizeValue));
            cell.prize->GetNode().SetActive(true);
        }
    }
}

// Empties the list and also wipes the badge and prize of every cell, so no label outlives the
// entry it belonged to.
void BonusController::ResetStickyBonus() {
    m_SlotBehaviour->m_Sticky.clear();
    for (int reel = 0; reel < boardReels; ++reel)
        for (int row = 0; row < boardRows; ++row) {
            BoardCell& cell = m_SlotBehaviour->CellAt({row, reel});
            cell.badge->SetActive(false);
            cell.badgeText->SetText("");
            cell.prize->GetNode().SetActive(false);
            cell.prize->SetText("");
        }
}

// Unlike ResetStickyBonus, this leaves the labels on the board as they are. It also arms
// StartFreezeBonus to clear the board at the next run.
void BonusController::ResetBonus() {
    isFreezeRunning = false;
    m_SlotBehaviour->m_Sticky.clear();
}

void BonusController::FreeSpinInitAnimation(bool shown) {
    passage.FreeSpinIntro->SetActive(shown);
    if (shown) passage.m_FreeSpinInitAnimation->StartAnimation();
    else passage.m_FreeSpinInitAnimation->StopAnimation();
}

void BonusController::FreeSpinExitAnimation(bool shown) {
    passage.FreeSpinExit->SetActive(shown);
    if (shown) passage.m_FreeSpinExitAnimation->StartAnimation();
    else passage.m_FreeSpinExitAnimation->StopAnimation();
}

Routine BonusController::FreeSpinInitAnimRoutine() {
    audioController->PlayWLAudio("bigWin");
    FreeSpinInitAnimation(true);
    co_await Wait(introSeconds);
    // The bonus slot is set up and the spin count handed over while the intro is still showing;
    // the intro goes only afterwards.
    m_SlotBehaviour->InitializeBonusSlot();
    m_UIManager->FreeSpinProcess(m_SlotBehaviour->Result().features.freeSpin.freeSpinCount);
    FreeSpinInitAnimation(false);
}

// The title is taken by value because the coroutine uses it only after several waits, when a
// caller's string could be gone.
Routine BonusController::FreeSpinExitAnimRoutine(std::string title) {
    FreeSpinExitAnimation(true);
    m_SlotBehaviour->BalanceUpdate();
    const ResultBonus& bonus = m_SlotBehaviour->Result().features.bonus;
    // A grand prize or a moon jackpot rules the mystery out, even when the result flags one.
    if (!bonus.isGrandPrize && !bonus.isMoonJackpot && bonus.isMoonMystery) {
        co_await m_SlotBehaviour->MoonSpin();
        co_await StartMoonMysteryAndMystery();
    }
    co_await Wait(1);
    passage.ExitPanel->SetActive(true);
    // Without a tween manager the panel simply appears with no fade.
    if (TweenUIManager* tweens = TweenUIManager::Instance()) tweens->FadeIn(*passage.ExitGroup, 1);
    audioController->PlayWLAudio("gold");
    passage.ExitTitle->SetText(std::move(title));
    // Read only now, after the waits, so that the panel shows the winnings of the result that is
    // current at this point.
    passage.ExitAmount->SetText(FormatNumber(m_SlotBehaviour->Result().currentWinning, "F3"));
    co_await Wait(exitPanelSeconds);
    passage.ExitPanel->SetActive(false);
    FreeSpinExitAnimation(false);
    m_SlotBehaviour->ResetSlotsSymbolSize();
}

Routine BonusController::StartMoonMysteryAndMystery() {
    const MoonResult& result = m_SlotBehaviour->Result();
    // The mystery waits for the end of the run: with free spins still counted, or no mystery data,
    // the routine ends at once.
    if (result.features.freeSpin.freeSpinCount != 0 || result.features.bonus.mysteryData.empty()) co_return;
    co_await NewMystery();
}

// Always returns an id within the symbol range. Text that is no number gives 0 with a warning,
// while a number below 0 or from symbolCount up gives 0 silently.
int BonusController::MysteryId(const MysteryDatum& datum) {
    const std::optional<int> id = ReadId(datum.symbol);
    if (!id) Log::Warning("Mystery symbol '{}' is not numeric, defaulting to 0.", datum.symbol);
    return id && *id >= 0 && *id < symbolCount ? *id : 0;
}

// The mystery places go dark while the strips turn behind them, take their symbols, and drop back in with their prizes.
Routine BonusController::NewMystery() {
    co_await WaitUntil([this] { return m_SlotBehaviour->CheckEndTraversal(); });
    co_await Wait(2);
    // Raised only after both waits, so the flag is still down while the reels are coming to rest.
    isMysteryRunning = true;
    m_SlotBehaviour->InitBonusTween();
    // A copy, since the loops below run across several waits and must keep working on the same
    // data even if the slot's result changes.
    const std::vector<MysteryDatum> mysteries = m_SlotBehaviour->Result().features.bonus.mysteryData;
    std::vector<int> ids;
    // Each id is resolved once, which logs a bad symbol once and keeps ids and mysteries matched
    // by index.
    for (const MysteryDatum& mystery : mysteries) ids.push_back(MysteryId(mystery));
    for (const MysteryDatum& mystery : mysteries) {
        const Cell place = PlaceOf(mystery.position);
        // The text is prepared for every place, but only pearls and lotuses have their prize
        // switched on further down.
        m_SlotBehaviour->CellAt(place).prize->SetText(PrizeText(mystery.prizeValue));
        m_ListOfMystery.push_back(place);
    }
    for (const Cell& place : m_ListOfMystery) {
        BoardCell& cell = m_SlotBehaviour->CellAt(place);
        // The parts are hidden one by one, not the whole cell, so its badge and prize keep their
        // state.
        cell.decoration->SetActive(false);
        cell.shine->GetNode().SetActive(false);
        cell.symbol->GetNode().SetActive(false);
    }
    co_await Wait(1);
    for (std::size_t index = 0; index < mysteries.size(); ++index) {
        BoardCell& cell = m_SlotBehaviour->CellAt(PlaceOf(mysteries[index].position));
        const int id = ids[index];
        // The new picture goes in while the symbol is hidden, so the change itself isn't seen.
        cell.symbol->SetSprite(fmt::format("symbol/{}", id));
        if (IsJackpotSymbol(id)) PopulateBonusAnimationSprites(*cell.frames, id);
    }
    co_await Wait(2);
    for (const Cell& place : m_ListOfMystery) {
        BoardCell& cell = m_SlotBehaviour->CellAt(place);
        cell.decoration->SetActive(true);
        cell.shine->GetNode().SetActive(true);
        cell.symbol->GetNode().SetActive(true);
        // The shine's node is active again by now, having been switched off for the turn.
        cell.shine->StartAnimation();
        InitializeShowTweening(cell.symbol->GetNode());
    }
    for (std::size_t index = 0; index < mysteries.size(); ++index) {
        const MysteryDatum& mystery = mysteries[index];
        BoardCell& cell = m_SlotBehaviour->CellAt(PlaceOf(mystery.position));
        const int id = ids[index];
        if (IsJackpotSymbol(id)) {
            // Jackpot symbols stand at double size and play the frames loaded above; the others
            // keep their still picture.
            cell.symbol->GetNode().SetScale(2);
            cell.frames->StartAnimation();
        }
        if (id == pearl || id == lotus) {
            cell.prize->SetText(PrizeText(mystery.prizeValue));
            cell.prize->GetNode().SetActive(true);
        }
    }
    co_await Wait(0.8f);
    co_await m_SlotBehaviour->StopBonusTween();
    // The list is a member and is only appended to, so places left in it would be hidden and
    // dropped again by the next mystery.
    m_ListOfMystery.clear();
    m_SlotBehaviour->BalanceUpdate();
    // Lowered last, so the flag also covers the end of the tween and the balance update.
    isMysteryRunning = false;
}

} // namespace Platform::Games::SL_PAFO
