/*
 * Moves pooled chips between the dealer, the betting areas and the player's header, in routines
 * that share the pool and the lists of chips in use. PlayDiceResultAnimation works out each area's
 * win, then Payout clears the losing stacks, flies the win onto the others and hides stake chips
 * under them. PlayCashoutAnimation comes after it: Sweep takes up the chips that Payout listed and
 * sends them to the header. Refunds run on their own, with chips that are inactive at that moment.
 * A chip ends its trip in ReturnToDealer, and ResetAll forces that state from any point.
 */
#include "ChipWinAnimationController.h"
#include "AudioManager.h"
#include "BetController.h"
#include "GameManager.h"
#include "GameUtilities.h"

namespace Platform::Games::ML_JEVO {

namespace {

void PlayChipSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayChipAdd();
}

/// The face after the last "_" of "single_4" or "specific_3_4"; 0 for any other.
int FaceOf(const std::string& option) {
    const std::size_t underscore = option.rfind('_');
    const std::string digits = underscore == std::string::npos ? "" : option.substr(underscore + 1);
    // Just one digit from 1 to 6 passes: "single_4" gives 4, while "single_7", "single_12" and a
    // name without an underscore give 0, which callers take as no win.
    if (digits.size() != 1 || digits[0] < '1' || digits[0] > '6') return 0;
    return digits[0] - '0';
}

} // namespace

void ChipWinAnimationController::Start() {
    // Without a spawn point the pool stays empty, and the loops that draw from it place no chips.
    if (!dealerSpawnPoint) return;
    for (int i = 0; i < dealerPoolSize; ++i) {
        Chip& chip = Chip::Build(*dealerSpawnPoint, "PoolChip" + std::to_string(i), chipSize, true);
        ReturnToDealer(chip, true);
        dealerPool.push_back(chip);
    }
}

void ChipWinAnimationController::OnDestroy() {
    winCoroutine.Stop();
    cashoutRoutine.Stop();
    clearWinComps.Cancel();
    for (const Ref<Chip>& chip : dealerPool) {
        // The completion callbacks of the flights hold this controller, so the tweens must not
        // outlive it.
        if (chip) Tweens::Kill(chip->GetNode());
    }
}

Vec2 ChipWinAnimationController::DealerScatter() const {
    return {Random::Range(-dealerScatterX, dealerScatterX), Random::Range(-dealerScatterY, dealerScatterY)};
}

float ChipWinAnimationController::ScaleOn(const PlayerBetComponent& stack) const {
    // Pool chips are built at chipSize, so the ratio brings them to the stack's own size: for a
    // stack of 46 and a pool size of 56 the scale is 46 / 56, about 0.82. The test keeps a zero
    // chipSize from being divided by.
    return chipSize > 0 ? chipWorkingScale * stack.chipSize / chipSize : chipWorkingScale;
}

void ChipWinAnimationController::ReturnToDealer(Chip& chip, bool scattered) {
    Node& node = chip.GetNode();
    // Running tweens go first, or they would write over the position and scale set below. The chip
    // ends inactive, which is how Refund recognises one that it may take.
    Tweens::Kill(node);
    if (node.Parent() != dealerSpawnPoint.Get()) node.SetParent(*dealerSpawnPoint, Keep::Local);
    node.SetPosition(scattered ? DealerScatter() : Vec2{});
    node.SetScale(0);
    node.SetActive(false);
}

// Gives the win before any bonus, and 0 for an unknown option or when there is no game manager.
// The dice are checked only for the single and specific options; for small, big, odd, even and the
// sums the caller must pass an area that has won.
double ChipWinAnimationController::CalculateActualWin(const std::string& option, double betAmount,
                                                      const DiceResultData& result) const {
    if (!room.gameManager) return 0;
    const Wagers& wagers = room.gameManager->CurrentWagers;
    const std::array<int, 3> dice{result.dice1, result.dice2, result.dice3};
    const auto matches = [&](int face) { return int(std::ranges::count(dice, face)); };
    if (option.starts_with("single_")) {
        const int face = FaceOf(option);
        if (face == 0) return 0;
        const std::array<const BetWager*, 3> pays{&wagers.side_bets.single_match_1, &wagers.side_bets.single_match_2,
                                                  &wagers.side_bets.single_match_3};
        const int count = matches(face);
        // The number of matching dice picks the pay: dice 4, 4, 2 on "single_4" count 2, so
        // pays[1], single_match_2, applies. A count of 0 must return first, since it would index
        // below the array.
        return count == 0 ? 0 : pays[std::size_t(count - 1)]->CalculateWin(betAmount);
    }
    if (option.starts_with("specific_3_")) {
        const int face = FaceOf(option);
        const int count = face == 0 ? 0 : matches(face);
        // Two matching dice pay here too, at their own wager: dice 3, 3, 5 on "specific_3_3" use
        // specific_2, and 3, 3, 3 use specific_3.
        if (count == 2) return wagers.side_bets.specific_2.CalculateWin(betAmount);
        return count == 3 ? wagers.side_bets.specific_3.CalculateWin(betAmount) : 0;
    }
    if (option == "small") return wagers.main_bets.small.CalculateWin(betAmount);
    if (option == "big") return wagers.main_bets.big.CalculateWin(betAmount);
    if (option == "odd") return wagers.main_bets.odd.CalculateWin(betAmount);
    if (option == "even") return wagers.main_bets.even.CalculateWin(betAmount);
    const BetWager* sum = ML_JEVO::GetWagerForBetOption(wagers, option);
    // The prefix test keeps a wager found for some other kind of option from being paid here.
    return option.starts_with("sum_") && sum ? sum->CalculateWin(betAmount) : 0;
}

std::vector<ChipCombinationItem> ChipWinAnimationController::CombinationOf(double amount,
                                                                           const std::vector<double>& values,
                                                                           std::size_t pictures) const {
    // The chip values of the table are tried first. With none, or with no combination found, the
    // whole amount becomes one chip whose picture follows from its size, so the result is never
    // empty.
    if (!values.empty()) {
        std::vector<ChipCombinationItem> items = GameUtilities::FindChipCombination(amount, values);
        if (!items.empty()) return items;
    }
    const int last = int(pictures) - 1;
    // Larger amounts take lower indices: 500 and up keep 0, 120 takes 1, 50 takes 2, 7 takes 4 and
    // 3 takes 5. Each is capped at the last picture, so with three pictures an amount of 7 takes
    // 2.
    int index = 0;
    if (pictures > 0 && amount < 500) {
        if (amount >= 100) index = std::min(1, last);
        else if (amount >= 50) index = std::min(2, last);
        else if (amount >= 10) index = std::min(3, last);
        else if (amount >= 5) index = std::min(4, last);
        else index = std::min(5, last);
    }
    return {{amount, index}};
}

void ChipWinAnimationController::ShowAsItem(Chip& chip, const std::vector<ChipCombinationItem>& items, std::size_t i,
                                            const std::vector<std::string>& pictures) const {
    if (pictures.empty() || items.empty()) return;
    // Wraps round when more chips are shown than the combination has, as a raised minChipsPerWin
    // can ask: with two items, the third chip repeats the first.
    const ChipCombinationItem& item = items[i % items.size()];
    const int index = std::clamp(item.chipIndex, 0, int(pictures.size()) - 1);
    chip.SetData(pictures[std::size_t(index)], GameUtilities::FormatCurrency(item.amount), index);
}

// The payout

void ChipWinAnimationController::PlayDiceResultAnimation(const std::vector<WinAreaData>& areas,
                                                         const DiceResultData& result) {
    // Payout sets this flag and clears it once its chips have landed; ResetAll clears it as well.
    if (isAnimating) return Log::Warning("[ChipWinAnim] A payout is still flying; this one is refused.");
    if (areas.empty()) return Log::Info("[ChipWinAnim] No winning areas to pay.");
    winCoroutine.Stop();
    std::vector<WinAreaData> paid;
    for (const WinAreaData& area : areas) {
        if (area.betAmount <= 0) continue;
        // The table's pays, times the bonus that the close of the bets announced on the area, as the server pays it.
        const double bonus = room.gameManager ? room.gameManager->BonusOn(area.betOption) : 1;
        const double win = CalculateActualWin(area.betOption, area.betAmount, result) * bonus;
        // The ratio covers the bonus too: a stake of 10 that wins 20 with a bonus of 3 is stored
        // as win 60, ratio 6. An area that wins nothing is left out, and Payout then treats its
        // stack as lost.
        if (win > 0) paid.push_back({area.betOption, area.betAreaTarget, area.betAmount, win, win / area.betAmount});
    }
    // Started even when no area is paid, because the routine also clears the losing stacks.
    winCoroutine = StartRoutine(Payout(std::move(paid)));
}

Routine ChipWinAnimationController::Payout(std::vector<WinAreaData> areas) {
    isAnimating = true;
    winAreaComponents.clear();
    BetController* bets = room.betController.Get();
    const std::vector<double> values = bets ? bets->GetChipValues() : std::vector<double>{};
    const std::vector<std::string> pictures = bets ? bets->GetChipSprites() : std::vector<std::string>{};

    // Every stack whose option is not among the paid areas has lost, and is emptied before any
    // chip flies.
    if (bets) {
        for (const std::string& option : bets->GetAllBetOptions()) {
            if (std::ranges::count(areas, option, &WinAreaData::betOption) > 0) continue;
            PlayerBetComponent* stack = bets->GetPlayerBetComponent(option);
            if (stack && stack->HasBets()) stack->Clear();
        }
    }

    std::vector<Assignment> assignments;
    // The next unused slot of the pool, shared by all areas. If the first area takes five chips
    // for its win and two for its stake, the second starts at slot 7. When the pool runs out,
    // later areas get fewer chips or none, and the payout goes on.
    std::size_t p = 0;
    for (const WinAreaData& area : areas) {
        PlayerBetComponent* stack = bets ? bets->GetPlayerBetComponent(area.betOption) : nullptr;
        if (!area.betAreaTarget || !stack) continue;
        winAreaComponents.push_back(*stack);
        PlayChipSound();
        const std::vector<ChipCombinationItem> paidItems = CombinationOf(area.winAmount, values, pictures.size());
        // The number of chips is limited for display only: with the default limits, a win that
        // splits into twelve chips shows the first eight.
        const int count = std::clamp(int(paidItems.size()), minChipsPerWin, maxChipsPerWin);
        int walked = 0;
        // `walked` also counts empty slots that the loop skips, so that `p` moves past them and no
        // slot is used for two areas.
        for (int i = 0; i < count && p + std::size_t(i) < dealerPool.size(); ++i, ++walked) {
            const Ref<Chip>& chip = dealerPool[p + std::size_t(i)];
            if (!chip) continue;
            ShowAsItem(*chip, paidItems, std::size_t(i), pictures);
            Node& node = chip->GetNode();
            node.SetActive(true);
            node.SetPosition(DealerScatter());
            node.SetScale(0);
            Tweens::Scale(node, chipWorkingScale, 0.18f).SetEase(Ease::OutBack);
            assignments.push_back(
                {chip,
                 *stack,
                 {Random::Range(-betAreaScatterX, betAreaScatterX), Random::Range(-betAreaScatterY, betAreaScatterY)}});
            activeWinChips.push_back(chip);
        }
        p += std::size_t(walked);

        // This product is the whole win again, and it sets how many stake chips will fly home: a
        // stake of 5 at ratio 2 gives 10, so two chips; from 20 it is three. The next step lowers
        // that to the number of chips in the stake's combination.
        const double win = area.winRatio * area.betAmount;
        const std::vector<ChipCombinationItem> stakeItems = CombinationOf(area.betAmount, values, pictures.size());
        int stakeChips = area.winRatio <= 0 ? 0 : win >= 20 ? 3 : win >= 5 ? 2 : win > 0 ? 1 : 0;
        stakeChips = std::min(stakeChips, std::max(1, int(stakeItems.size())));
        walked = 0;
        for (int i = 0; i < stakeChips && p + std::size_t(i) < dealerPool.size(); ++i, ++walked) {
            const Ref<Chip>& chip = dealerPool[p + std::size_t(i)];
            if (!chip) continue;
            ShowAsItem(*chip, stakeItems, std::size_t(i), pictures);
            Node& node = chip->GetNode();
            // Stake chips do not fly in from the dealer. They wait in the stack's node, hidden and
            // at scale 0, until Sweep shows them.
            node.SetParent(stack->GetNode(), Keep::Local);
            node.SetAsFirstSibling();
            node.SetPosition(
                {Random::Range(-betAreaScatterX, betAreaScatterX), Random::Range(-betAreaScatterY, betAreaScatterY)});
            node.SetScale(0);
            node.SetActive(false);
            stakeReturnChips.push_back(chip);
        }
        p += std::size_t(walked);
    }

    // The win chips have popped up at the dealer; they stay there for this pause while the losing
    // areas empty.
    co_await Wait(losingAreaClearDuration);

    struct Flight {
        Ref<Chip> chip;
        Vec2 target;
        float scale;
    };
    std::vector<Flight> flights;
    for (const Assignment& assignment : assignments) {
        // Checked again, since the chip or the stack may have gone during the wait.
        if (!assignment.chip || !assignment.area) continue;
        Node& area = assignment.area->GetNode();
        // Keeping the world position stops the chip from jumping when it changes parent; the tween
        // below then starts from where it is seen at the dealer.
        assignment.chip->GetNode().SetParent(area, Keep::World);
        assignment.chip->GetNode().SetAsFirstSibling();
        flights.push_back({assignment.chip, assignment.offset, ScaleOn(*assignment.area)});
    }
    // The stacks start their win animation while the chips are still in the air: at the default
    // 0.6 of a 0.65 second flight, after 0.39 seconds. The callback has its own copy of the areas,
    // as this routine may be stopped before then.
    if (enableWinAnimations && !assignments.empty()) {
        After(
            this, dealerToBetDuration * animationStartPercent,
            [this, areas] {
                BetController* controller = room.betController.Get();
                for (const WinAreaData& area : areas) {
                    PlayerBetComponent* stack =
                        controller ? controller->GetPlayerBetComponent(area.betOption) : nullptr;
                    if (stack && area.betAmount > 0) stack->AnimateWinWithRatio(area.winRatio);
                }
            },
            TimeBase::Real);
    }
    // A chip comes down to the size of the stack that it joins as it flies, so that it lands as one of its chips
    // and, on a narrow area, crosses the printing for no longer than it must. It flies in the stack's own space, to
    // land on it however the window changes its shape meanwhile.
    for (const auto& [chip, target, scale] : flights) {
        Node& node = chip->GetNode();
        Tweens::MoveLocal(node, target, dealerToBetDuration).SetEase(Ease::OutQuad).OnComplete([&node, target] {
            node.SetLocalPosition(target);
        });
        Tweens::Scale(node, scale, dealerToBetDuration).SetEase(Ease::OutQuad);
    }
    co_await Wait(dealerToBetDuration);
    // A new payout is accepted from here on. The landed chips remain in activeWinChips, where the
    // sweep finds them.
    isAnimating = false;
}

// The sweep to the player's header

Tween ChipWinAnimationController::FlyHome(Node& chip, float arcScale) {
    // Flies in two legs through a raised middle point, slowing into it and speeding up out of it.
    // The legs take 0.45 and 0.55 of betToPlayerDuration, so together they last exactly that long,
    // and the chip shrinks to nothing on the second. playerNameTarget must be set; the callers
    // check it.
    const Vec2 from = chip.WorldPosition();
    const Vec2 target = playerNameTarget->WorldPosition();
    Vec2 middle = (from + target) / 2.f;
    // Positions here are in world space, so the arc and its sideways spread are scaled by the
    // parent's world scale. The chip must therefore be under its final parent before the flight
    // starts.
    const float worldUnit = chip.Parent() ? chip.Parent()->WorldScale().y : 1;
    middle += Vec2{Random::Range(-18.f, 18.f), arcHeight * arcScale} * worldUnit;
    return Tweens::Sequence(chip)
        .Append(Tweens::MoveWorld(chip, middle, 0.45f * betToPlayerDuration).SetEase(Ease::OutQuad))
        .Append(Tweens::MoveWorld(chip, target, 0.55f * betToPlayerDuration).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(chip, 0.f, 0.55f * betToPlayerDuration).SetEase(Ease::InBack));
}

void ChipWinAnimationController::PlayCashoutAnimation() {
    if (!playerNameTarget) return Log::Error("[ChipWinAnim] playerNameTarget is null!");
    if (activeWinChips.empty() && stakeReturnChips.empty()) return Log::Info("[ChipWinAnim] No chips to sweep.");
    // Only one sweep runs at a time; a second call replaces the first.
    cashoutRoutine.Stop();
    cashoutRoutine = StartRoutine(Sweep());
}

Routine ChipWinAnimationController::Sweep() {
    std::vector<Ref<Chip>> swept = activeWinChips;
    for (const Ref<Chip>& chip : stakeReturnChips) {
        if (!chip) continue;
        Node& node = chip->GetNode();
        node.SetActive(true);
        // The chip still lies in the stack where Payout put it, so its parent tells which size it
        // must grow to.
        const PlayerBetComponent* stack = node.Parent() ? node.Parent()->Get<PlayerBetComponent>() : nullptr;
        Tweens::Scale(node, stack ? ScaleOn(*stack) : chipWorkingScale, 0.12f).SetEase(Ease::OutBack);
        if (room.betController) room.betController->RefreshBadgesForContainer(node.Parent());
        swept.push_back(chip);
    }
    stakeReturnChips.clear();
    co_await NextFrame();

    Node& holder = chipContainer ? *chipContainer : *dealerSpawnPoint;
    for (const Ref<Chip>& chip : swept) {
        // The chips leave the stacks before those are cleared below, and under one holder they all
        // fly with the same arc unit.
        if (chip && chip->GetNode().Parent() != &holder) chip->GetNode().SetParent(holder, Keep::World);
    }
    // Takes the list and leaves the member empty, so the delayed callback works on its own copy
    // and a later payout can fill a new one.
    std::vector<Ref<PlayerBetComponent>> areas = std::exchange(winAreaComponents, {});
    if (!areas.empty()) {
        clearWinComps.Cancel();
        // The stacks empty shortly after take-off, halfway through the first leg: 0.225 of 0.75
        // seconds is about 0.17.
        clearWinComps = After(
            this, 0.225f * betToPlayerDuration,
            [areas] {
                for (const Ref<PlayerBetComponent>& area : areas) {
                    if (area) area->Clear();
                }
            },
            TimeBase::Real);
    }
    for (const Ref<Chip>& chip : swept) {
        if (!chip) continue;
        FlyHome(chip->GetNode(), 1).OnComplete([this, chip] {
            PlayChipSound();
            if (chip) ReturnToDealer(*chip, false);
        });
    }
    // A little longer than the flight, so that the completion callbacks have put the chips back
    // before the lists are emptied.
    co_await Wait(betToPlayerDuration + 0.25f);
    activeWinChips.clear();
    stakeReturnChips.clear();
}

// Refunds

void ChipWinAnimationController::PlayRefundAnimation(const std::vector<std::pair<std::string, double>>& refunds,
                                                     bool clearComponentsAfter) {
    if (refunds.empty()) return Log::Info("[ChipWinAnim] Nothing to refund.");
    Log::Info("[ChipWinAnim] Refunding {} area(s).", refunds.size());
    // The handle is not kept, so a second refund does not stop the first; both can be in the air
    // at once.
    StartRoutine(Refund(refunds, clearComponentsAfter));
}

Routine ChipWinAnimationController::Refund(std::vector<std::pair<std::string, double>> refunds,
                                           bool clearComponentsAfter) {
    BetController* bets = room.betController.Get();
    if (!playerNameTarget || !bets) {
        Log::Error("[ChipWinAnim] playerNameTarget or betController is null!");
        co_return;
    }
    const std::vector<std::string> pictures = bets->GetChipSprites();
    const std::vector<double> values = bets->GetChipValues();
    // ShowAsItem is not used here, and the index clamp further down needs at least one picture.
    if (pictures.empty()) {
        Log::Error("[ChipWinAnim] chipSprites is null or empty!");
        co_return;
    }
    struct Noted {
        Ref<PlayerBetComponent> area;
        std::vector<ChipCombinationItem> chips;
    };
    // The chips of each area are noted before anything is cleared, because Clear would take away
    // the bets that they are read from.
    std::vector<Noted> noted;
    for (const auto& [option, amount] : refunds) {
        PlayerBetComponent* stack = bets->GetPlayerBetComponent(option);
        if (!stack) continue;
        std::vector<ChipCombinationItem> chips;
        // When the stack is to be emptied, its own bets fly, chip for chip. Otherwise, or when it
        // holds none, the refunded amount is split into chips, with 1 standing in for an amount of
        // zero or less.
        if (clearComponentsAfter) {
            for (const BetData& bet : stack->GetBetData()) chips.push_back({bet.amount, bet.chipIndex});
        }
        if (chips.empty()) chips = CombinationOf(amount > 0 ? amount : 1, values, pictures.size());
        noted.push_back({*stack, std::move(chips)});
    }
    if (noted.empty()) co_return;

    Node& holder = chipContainer ? *chipContainer : *dealerSpawnPoint;
    std::vector<Ref<Chip>> flying;
    std::size_t q = 0;
    for (const Noted& entry : noted) {
        if (!entry.area) continue;
        const Vec2 at = entry.area->GetNode().WorldPosition();
        // As large on screen as the chips of the stack that it leaves.
        const float holderScale = holder.WorldScale().x;
        // Converts the stack's size on screen into the holder's scale: a chip at 0.82 in a stack
        // with world scale 0.5, under a holder at 1, gets 0.41.
        const float scale =
            ScaleOn(*entry.area) * (holderScale > 0 ? entry.area->GetNode().WorldScale().x / holderScale : 1);
        for (const ChipCombinationItem& item : entry.chips) {
            while (q < dealerPool.size() && dealerPool[q] && dealerPool[q]->GetNode().IsActiveSelf()) ++q;
            // Out of free chips: the remaining ones are not drawn, but their stacks are still
            // cleared below when that was asked.
            if (q >= dealerPool.size()) break;
            // Moving on at once keeps the same chip from being taken twice, since `q` never goes
            // back.
            const Ref<Chip> chip = dealerPool[q++];
            if (!chip) continue;
            const int index = std::clamp(item.chipIndex, 0, int(pictures.size()) - 1);
            chip->SetData(pictures[std::size_t(index)], GameUtilities::FormatCurrency(item.amount), index);
            Node& node = chip->GetNode();
            Tweens::Kill(node);
            node.SetParent(holder, Keep::Local);
            node.SetWorldPosition(at);
            // The scatter is added after the world position is set, so it is measured in the
            // holder's units.
            node.SetPosition(node.Position() + Vec2{Random::Range(-betAreaScatterX, betAreaScatterX),
                                                    Random::Range(-betAreaScatterY, betAreaScatterY)});
            node.SetScale(scale);
            node.SetActive(true);
            flying.push_back(chip);
        }
    }
    // Done before the first wait, so the flying chips take the place of the stack's within the
    // same frame.
    if (clearComponentsAfter) {
        for (const Noted& entry : noted) {
            if (entry.area) entry.area->Clear();
        }
    }
    co_await NextFrame();
    if (flying.empty()) co_return;
    for (const Ref<Chip>& chip : flying) {
        // A flatter arc than the sweep's: 0.8 of an arcHeight of 110 is 88 units.
        FlyHome(chip->GetNode(), 0.8f).OnComplete([this, chip] {
            PlayChipSound();
            if (chip) ReturnToDealer(*chip, true);
        });
    }
    co_await Wait(betToPlayerDuration);
}

void ChipWinAnimationController::ResetAll() {
    // The routines stop before the chips go home, or they could go on to move chips that have just
    // been put back. ReturnToDealer then kills the flights still running.
    winCoroutine.Stop();
    cashoutRoutine.Stop();
    for (const Ref<Chip>& chip : dealerPool) {
        if (chip) ReturnToDealer(*chip, true);
    }
    // A pending clear from an earlier sweep must not empty stacks that already hold new bets.
    clearWinComps.Cancel();
    activeWinChips.clear();
    stakeReturnChips.clear();
    winAreaComponents.clear();
    // A payout stopped halfway never reaches the line that lowers this flag, and without this
    // every later payout would be refused.
    isAnimating = false;
}

} // namespace Platform::Games::ML_JEVO
