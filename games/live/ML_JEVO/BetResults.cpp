// What the betting table does once the dice are known, and the leaders' badges on the player's chips.

#include "BetController.h"
#include "GameManager.h"
#include "OpponentChipManager.h"

namespace Platform::Games::ML_JEVO {

// Lists the options that the dice pay, in the spelling used as keys of `areaBets`. Side "Big" with
// 2, 5, 5 and sum 12 gives big, sum_12, single_2 and single_5. The sum is the one reported in the
// result, not added up from the dice, and a side that is none of the four names adds nothing.
std::vector<std::string> BetController::CalculateWinningOptionsFromDice(const DiceResultData& result) {
    std::vector<std::string> options;
    const std::string side = ToLower(result.matchSide);
    // Odd and even win only as the server's side, though they light by the total.
    if (side == "small" || side == "big" || side == "odd" || side == "even") options.push_back(side);
    options.push_back("sum_" + std::to_string(result.sum));
    std::vector<int> seen;
    for (const int face : {result.dice1, result.dice2, result.dice3}) {
        // A face rolled twice is listed once, so callers do not meet the same single option again.
        if (std::ranges::count(seen, face) > 0) continue;
        seen.push_back(face);
        options.push_back("single_" + std::to_string(face));
    }
    if (result.dice1 == result.dice2 && result.dice2 == result.dice3)
        options.push_back("specific_3_" + std::to_string(result.dice1));
    return options;
}

// An option without a wager still yields an entry, with a win of 0, so the area is kept in the
// list.
WinAreaData BetController::WinOf(const std::string& option, double amount, const BaseBetArea& area) const {
    const BetWager* wager = room.gameManager->GetWagerForBetOption(option);
    return {option, area.PlayerBetContainer, amount, wager ? wager->CalculateWin(amount) : 0, 0};
}

// Must run while `areaBets` still holds the round's stakes, because the entries copy the amounts
// and GetWinningAreasData prefers them later, when the stakes may have changed. The old snapshot
// is dropped first, so a round without wins leaves it empty rather than holding the previous
// round's areas.
void BetController::CacheWinningAreasData(const DiceResultData& result) {
    cachedWinAreas.clear();
    const std::vector<std::string> winning = CalculateWinningOptionsFromDice(result);
    Log::Info("[BetControllerAnim] CacheWinningAreasData: SNAPSHOTTING winning areas while areaBets count={}. Dice: "
              "side={}, sum={}. Winning options from dice: {}",
              areaBets.size(), result.matchSide, result.sum, Join(winning, ", "));
    for (const auto& [option, amount] : areaBets) {
        const BaseBetArea* area = GetBetAreaByOption(option);
        if (std::ranges::count(winning, option) == 0 || !area || !area->PlayerBetContainer) continue;
        cachedWinAreas.push_back(WinOf(option, amount, *area));
        Log::Info("[BetControllerAnim] SNAPSHOTTED WINNING AREA: '{}' -> betAmount={}, winAmount={}.", option, amount,
                  cachedWinAreas.back().winAmount);
    }
    Log::Info("[BetControllerAnim] CacheWinningAreasData finished: {} winning area(s) snapshotted.",
              cachedWinAreas.size());
}

// Tries three sources in turn: the snapshot, the dice result against the present stakes, and, with
// neither, the areas that are lit. The last one depends on the highlight methods having run and on
// ClearAllWinHighlights not having run since.
std::vector<WinAreaData> BetController::GetWinningAreasData(const std::optional<DiceResultData>& result) {
    if (!cachedWinAreas.empty()) {
        Log::Info("[BetControllerAnim] GetWinningAreasData: Returning {} snapshotted winning area(s).",
                  cachedWinAreas.size());
        // Returned as a copy and not used up, so a repeated call gives the same areas.
        return cachedWinAreas;
    }
    std::vector<WinAreaData> areas;
    if (!result) {
        for (const auto& [option, amount] : areaBets) {
            const BaseBetArea* area = GetBetAreaByOption(option);
            if (area && area->PlayerBetContainer && area->IsHighlighted())
                areas.push_back(WinOf(option, amount, *area));
        }
        return areas;
    }
    const std::vector<std::string> winning = CalculateWinningOptionsFromDice(*result);
    Log::Info("[BetControllerAnim] GetWinningAreasData (fallback): diceResult side={}, sum={}. Active player areaBets "
              "count: {}. Winning options from dice: {}",
              result->matchSide, result->sum, areaBets.size(), Join(winning, ", "));
    for (const auto& [option, amount] : areaBets) {
        if (std::ranges::count(winning, option) == 0) {
            Log::Info("[BetControllerAnim] Area '{}' (amount={}) is NOT a winning option.", option, amount);
            continue;
        }
        const BaseBetArea* area = GetBetAreaByOption(option);
        if (!area || !area->PlayerBetContainer) {
            Log::Warning("[BetControllerAnim] Transform for winning area '{}' is NULL!", option);
            continue;
        }
        areas.push_back(WinOf(option, amount, *area));
        Log::Info("[BetControllerAnim] MATCHED WINNING AREA: '{}' -> betAmount={}, winAmount={}.", option, amount,
                  areas.back().winAmount);
    }
    Log::Info("[BetControllerAnim] GetWinningAreasData finished: {} winning area(s) compiled for chip flight.",
              areas.size());
    return areas;
}

// Goes by the highlights, not by the dice, so it must be called between lighting the areas and
// clearing them.
std::vector<std::string> BetController::GetWinningBetOptions() const {
    std::vector<std::string> options;
    for (const auto& [option, amount] : areaBets) {
        const BaseBetArea* area = GetBetAreaByOption(option);
        if (area && area->IsHighlighted()) options.push_back(option);
    }
    return options;
}

// The map sorts its keys, so the options come in alphabetical order and not in the order the bets
// were placed.
std::vector<std::string> BetController::GetCurrentBetOptions() const {
    std::vector<std::string> options;
    for (const auto& [option, amount] : areaBets) options.push_back(option);
    return options;
}

// Side "big" with sum 11 lights big, odd and `SumAreas[7]`. The first four areas are set both ways
// on every call, but sum areas are only ever switched on here, so an earlier one stays lit until
// ClearAllWinHighlights.
void BetController::HighlightWinningAreas(const std::string& matchSide, int sum) {
    SmallArea.SetHighlight(matchSide == "small");
    BigArea.SetHighlight(matchSide == "big");
    // By the total's parity alone, a triple's included.
    OddArea.SetHighlight(sum % 2 != 0);
    EvenArea.SetHighlight(sum % 2 == 0);
    // `SumAreas` starts at sum 4; a sum of 3 fails the first test and one beyond the last area
    // fails the second.
    if (sum >= 4 && sum - 4 < int(SumAreas.size())) SumAreas[std::size_t(sum - 4)].SetHighlight(true);
}

// Only switches areas on. Faces outside the areas' range are skipped, and a repeated face merely
// lights the same area again.
void BetController::HighlightTripleDiceResult(int dice1, int dice2, int dice3) {
    if (dice1 == dice2 && dice2 == dice3 && dice1 >= 1 && dice1 <= int(TripleDiceAreas.size()))
        TripleDiceAreas[std::size_t(dice1 - 1)].SetHighlight(true);
    for (const int face : {dice1, dice2, dice3}) {
        if (face >= 1 && face <= int(SingleDiceAreas.size())) SingleDiceAreas[std::size_t(face - 1)].SetHighlight(true);
    }
}

void BetController::ClearAllWinHighlights() {
    for (const BaseBetArea* area : AllAreas()) area->SetHighlight(false);
}

// Badges

void BetController::RefreshPlayerLeaderboardStatus() {
    // Only the first entry of a list counts as its leader. The empty name is ruled out so that an
    // entry without a name cannot match before the player's name is set.
    const auto leads = [this](const std::vector<LeaderboardEntry>& list) {
        return !currentPlayerUsername.empty() && !list.empty() && list.front().username == currentPlayerUsername;
    };
    isPlayerRichest = leads(currentLeaderboards.richest);
    isPlayerWinner = leads(currentLeaderboards.winners);
}

// Updates the status without repainting chips. The `lastApplied` flags still hold what was
// painted, so the next SetLeaderboardData sees the difference and repaints.
void BetController::SetCurrentPlayerUsername(const std::string& name) {
    currentPlayerUsername = name;
    RefreshPlayerLeaderboardStatus();
}

void BetController::SetLeaderboardData(const Leaderboards& leaderboards) {
    currentLeaderboards = leaderboards;
    OpponentChipManager* others = room.opponentChipManager.Get();
    // The opponents' manager gets new boards only while it has no chips out and no cashout
    // running; otherwise this update is not passed on to it.
    if (others && !others->IsCashoutRunning() && !others->HasActiveChips()) others->SetLeaderboardData(leaderboards);
    RefreshPlayerLeaderboardStatus();
    // Repaints only when the player's standing differs from what the chips show, so a board that
    // changes among other players costs no walk over the areas.
    if (!badgesLocked && (isPlayerRichest != lastAppliedRichest || isPlayerWinner != lastAppliedWinner))
        RefreshAllPlayerChipBadges();
}

void BetController::UnlockBadges() {
    // The lock has to be lifted first, since the repaint below returns at once while it is set.
    // Boards that arrived during the lock were stored but not painted, and this is where they take
    // effect.
    badgesLocked = false;
    RefreshPlayerLeaderboardStatus();
    lastAppliedRichest = !isPlayerRichest;
    lastAppliedWinner = !isPlayerWinner;
    RefreshAllPlayerChipBadges();
}

void BetController::RefreshAllPlayerChipBadges() {
    // Leaving before the `lastApplied` flags are written keeps them true to what the chips really
    // show.
    if (badgesLocked) return;
    for (const BaseBetArea* area : AllAreas()) ApplyBadgesToContainer(area->PlayerBetContainer.Get());
    lastAppliedRichest = isPlayerRichest;
    lastAppliedWinner = isPlayerWinner;
}

// Badges one container's chips with the present standing, without touching the `lastApplied`
// flags, which describe the whole table.
void BetController::RefreshBadgesForContainer(Node* container) {
    if (!badgesLocked) ApplyBadgesToContainer(container);
}

void BetController::ApplyBadgesToContainer(Node* container) {
    if (!container || badgesLocked) return;
    for (const Ref<Chip>& chip : container->GetAllInChildren<Chip>()) {
        // Chips in the container that do not sit under a PlayerBetComponent are left as they are.
        if (!chip->GetNode().GetInParent<PlayerBetComponent>()) continue;
        if (isPlayerRichest || isPlayerWinner) chip->SetLeaderboardBadge(isPlayerRichest, isPlayerWinner);
        else chip->ClearLeaderboardBadge();
    }
}

} // namespace Platform::Games::ML_JEVO
