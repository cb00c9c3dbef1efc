/*
 * Takes the stakes on the three bet areas and keeps chips, history, limits and controls in step. A
 * tap passes PlaceBet's checks and reaches AddBet, which puts the chip on the area's ChipStack and
 * records it in betHistory; doubling and repeating go through AddBet too, and undo walks the
 * history backwards. SaveLastBets locks the stakes for the deal, and taps change no stake until
 * ClearBetHistoryAfterRound or Reopen unlocks them.
 */
#include "BetManager.h"

namespace Platform::Games::OT_ZYQE {

namespace {

constexpr int firstChosenChip = 5;
constexpr Stakes usualLimits{.tieBet = 100, .playerBet = 1000, .bankerBet = 1000};
/// The rail's six chips before the server names its own.
constexpr std::array<int, 6> railChips{1, 5, 25, 100, 500, 1000};

/// The values the stacks are built from: only chips worth at least 1 can make up an amount.
std::vector<int> UsableChips(std::vector<int> bets) {
    if (bets.empty()) bets.assign(railChips.begin(), railChips.end());
    // A chip of 0 would fill the largest-first stack in BreakIntoChips without lowering the
    // amount, and a negative one would make FewestChips read beyond the part it is working on. {0,
    // 5, 25} leaves {5, 25}, and {0} alone falls back to the rail's six.
    std::erase_if(bets, [](int value) { return value < 1; });
    if (bets.empty()) bets.assign(railChips.begin(), railChips.end());
    return bets;
}

/// The rail always holds its six chips: they take the server's values in its order, and those it names none for keep
/// their own.
std::vector<double> RailValues(const std::vector<int>& bets) {
    if (bets.size() != railChips.size())
        Log::Warning("ApplyChipValues: expected {} chip values, got {}.", railChips.size(), bets.size());
    // Server values {10, 50} give 10, 50, 25, 100, 500, 1000; a seventh value would be left out.
    std::vector<double> values(railChips.begin(), railChips.end());
    std::copy_n(bets.begin(), std::min(bets.size(), values.size()), values.begin());
    return values;
}

} // namespace

BetManager::BetManager(UIManager& screen, const GameData& table) : ui(screen), chipValues(UsableChips(table.bets)) {
    if (table.bets.empty())
        Log::Warning("ApplyChipDenominations: backend bets list is null/empty, keeping inspector chipValues.");
    // The rail shows the server's values as it names them; a chip worth less than 1 stakes nothing when tapped.
    ui->chipSelector->SetChips(table.bets.empty() ? RailValues({railChips.begin(), railChips.end()})
                                                  : RailValues(table.bets),
                               firstChosenChip);
    // Sorted before the stacks are made, since each ChipStack takes its own copy and
    // BreakIntoChips needs the largest first.
    std::ranges::sort(chipValues, std::greater());
    const Stakes limits = table.limits.value_or(usualLimits);
    // In the order of BetType, whose values index this array and both `areas`.
    const std::array byArea{limits.playerBet, limits.bankerBet, limits.tieBet};
    for (const BetType type : {OnPlayer, OnBanker, OnTie}) {
        areas[type] = {ui->areas[type].stack->Add<ChipStack>(*ui->chipSelector, chipValues), byArea[type]};
        ui->areas[type].maximum->SetText(std::to_string(byArea[type]));
    }
}

std::int64_t BetManager::GetTotalCurrentBet() const {
    return areas[OnPlayer].stack->Stake() + areas[OnBanker].stack->Stake() + areas[OnTie].stack->Stake();
}

bool BetManager::CanCover(std::int64_t total) {
    // currentBalance still includes the stakes on the table, which come off at the deal. Callers
    // therefore pass the whole total, not the increase: with a balance of 100 and 80 staked, a
    // chip of 25 asks for 105 and is refused.
    if (ui->currentBalance >= double(total)) return true;
    ui->LowBalPopup();
    return false;
}

void BetManager::PlaceBet(BetType betType) {
    const int value = int(ui->chipSelector->GetSelectedChipValue());
    // A chip above the area's whole limit is stopped here, before the controls change: on an empty
    // table AddBet would refuse it and leave the Deal button up with nothing staked. Past this
    // line, a refusal by AddBet means that the area already has a stake.
    if (value < 1 || betsLocked || !CanCover(GetTotalCurrentBet() + value) || value > areas[betType].limit) return;
    ui->ShowControls(UIManager::Controls::FirstBet);
    AddBet({betType, value});
}

void BetManager::AddBet(BetHistoryEntry bet) {
    const Area& area = areas[bet.betType];
    if (area.stack->Stake() + bet.chipValue > area.limit) return;
    Play("chip");
    DestroyWinningChips();
    area.stack->Add(bet.chipValue);
    betHistory.push_back(bet);
    UpdateTotalBetDisplay();
}

void BetManager::UndoLastBet() {
    if (betsLocked || betHistory.empty()) return;
    Play("click");
    areas[betHistory.back().betType].stack->Remove(betHistory.back().chipValue);
    betHistory.pop_back();
    UpdateTotalBetDisplay();
    if (GetTotalCurrentBet() == 0) ShowEmptyTable();
}

void BetManager::ClearAllBets() {
    if (betsLocked) return;
    Play("click");
    for (const Area& area : areas) area.stack->Clear();
    betHistory.clear();
    UpdateTotalBetDisplay();
    ShowEmptyTable();
}

void BetManager::ShowEmptyTable() {
    ui->ShowControls(betPlacedOnce ? UIManager::Controls::Repeat : UIManager::Controls::None);
}

void BetManager::DoubleBet() {
    if (betsLocked || !CanCover(2 * GetTotalCurrentBet())) return;
    Play("click");
    // Runs over a copy, because AddBet appends to betHistory meanwhile. The limit is met bet by
    // bet: 500 and 100 on an area limited to 1000 end at 700, as the second 500 is refused and the
    // second 100 fits.
    for (const BetHistoryEntry& bet : std::vector(betHistory)) AddBet(bet);
}

bool BetManager::Rebet() {
    // Its own click, and the clearing's after it.
    Play("click");
    if (betsLocked) return false;
    // Emptied before the check, so the total is that of the last round alone. When the balance
    // does not cover it, the table stays empty and lastBets is kept for another try.
    ClearAllBets();
    std::int64_t total = 0;
    for (const Area& area : areas) total = std::accumulate(area.lastBets.begin(), area.lastBets.end(), total);
    if (!CanCover(total)) return false;
    for (const BetType type : {OnPlayer, OnBanker, OnTie})
        for (const int value : areas[type].lastBets) AddBet({type, value});
    ui->ShowControls(UIManager::Controls::FirstBet);
    return true;
}

Stakes BetManager::SaveLastBets() {
    betsLocked = true;
    // Kept as the chips drawn, not as the taps: five 5s that merged into a 25 come back as one 25,
    // and a single undo then takes off all of it.
    for (Area& area : areas) area.lastBets = area.stack->Values();
    const auto on = [this](BetType type) { return int(areas[type].stack->Stake()); };
    return {.tieBet = on(OnTie), .playerBet = on(OnPlayer), .bankerBet = on(OnBanker)};
}

void BetManager::ClearBetHistoryAfterRound() {
    // These entries belong to the round just over. Left in place, they would be staked again by a
    // double, and undo would take off stakes that are gone.
    betHistory.clear();
    betsLocked = false;
    betPlacedOnce = true;
    ui->ShowControls(UIManager::Controls::Repeat);
}

void BetManager::Reopen() {
    // betHistory is kept, so undo and double go on working with the stakes that still lie there.
    betsLocked = false;
    ui->ShowControls(UIManager::Controls::FirstBet);
}

} // namespace Platform::Games::OT_ZYQE
