/*
 * Shows other players' bets as chips that fly from a leaderboard block or the dealer to a bet
 * area, and later plays the win and cashout animations over them. A chip comes from the pool,
 * waits in inFlight until it lands, then is listed in activeOpponentChips and chipsByBetArea, and
 * goes back through ReturnChipToPool. InitializeContainers has to run before bets are added, since
 * a bet on an area without a container is dropped. The winning areas and payouts must be in place
 * before the cashout, which reads them to sort the chips and clears them at its end.
 */
#include "OpponentChipManager.h"
#include "AudioManager.h"
#include "GameUtilities.h"

namespace Platform::Games::ML_JEVO {

namespace {
constexpr float chipSide = 100;
constexpr std::size_t mostIdleChips = 200;

float Spread(float range) { return Random::Range(-range, range); }
} // namespace

OpponentChipManager::OpponentChipManager(Node& flights, Node& dealerArea, Node& countArea)
    : flightSpace(flights), opponentDealerArea(dealerArea), playerCountArea(countArea) {}

void OpponentChipManager::Start() {
    for (int index = 0; index < CHIP_POOL_SIZE; ++index) chipPool.push_back(MakeChip());
}

// The completion callbacks of these tweens call back into this object, so the tweens on landed
// chips and win chips are killed before it goes. Idle chips have their nodes destroyed.
void OpponentChipManager::OnDestroy() {
    for (const auto* list : {&activeOpponentChips, &activeWinChips})
        for (const ChipRef& chip : *list)
            if (chip->node) Tweens::Kill(*chip->node);
    for (const ChipRef& chip : chipPool)
        if (chip->node) chip->node->Destroy();
    chipPool.clear();
}

OpponentChipManager::ChipRef OpponentChipManager::MakeChip() {
    auto chip = std::make_shared<Chip>();
    Node& node = Group(*opponentDealerArea, "OpponentChip", {.size = {chipSide, chipSide}});
    Picture(node, "Face", {.anchor = Anchor::Fill, .sprite = "chip/other"});
    // The amount in large type across the whole chip, so that it still reads where an area lays its chips small; a
    // long one shrinks to the box.
    chip->amount = Text(node, "Amount",
                        {.size = {chipSide * 1.04f, chipSide * 0.56f},
                         .align = Align::Center,
                         .style = TextStyle{.font = Font::Display, .size = 50, .outline = {0.12f, Rgb(0x1b1826)}}});
    chip->amount->SetMarkup(false);
    // Both badges sit on the same spot, which works because SetBadges shows at most one of them.
    chip->richestBadge =
        Picture(node, "RichestBadge", {.at = {36, 36}, .size = {40, 40}, .sprite = "richest"}).GetNode();
    chip->winnersBadge = Picture(node, "WinnerBadge", {.at = {36, 36}, .size = {40, 40}, .sprite = "winner"}).GetNode();
    chip->node = node;
    SetBadges(*chip, false, false);
    node.SetActive(false);
    return chip;
}

// Takes the chip that has been idle longest, or builds one when the pool is empty or the pooled
// chip has lost its node. Clearing `returned` lets ReturnChipToPool accept the chip again. The
// caller still has to set parent, position, scale, label and badges.
OpponentChipManager::ChipRef OpponentChipManager::GetPooledChip() {
    ChipRef chip;
    if (!chipPool.empty()) {
        chip = chipPool.front();
        chipPool.pop_front();
    }
    if (!chip || !chip->node) chip = MakeChip();
    chip->returned = false;
    chip->node->SetActive(true);
    return chip;
}

// May be called twice for one chip, for instance by a tween's completion and by
// ClearAllOpponentBets: the `returned` flag turns the second call into a no-op. It removes the
// chip from inFlight and from the two lookup maps, but not from the active lists or
// chipsByBetArea, which the callers clear themselves.
void OpponentChipManager::ReturnChipToPool(const ChipRef& chip) {
    if (!chip || chip->returned || !chip->node) return;
    chip->returned = true;
    std::erase(inFlight, chip);
    chipToUsername.erase(chip.get());
    chipToSpawnPosition.erase(chip.get());
    Node& node = *chip->node;
    // A tween left running would go on moving or scaling the chip after its next user has taken
    // it.
    Tweens::Kill(node);
    SetBadges(*chip, false, false);
    node.SetActive(false);
    node.SetScale(1);
    node.SetParent(*opponentDealerArea, Keep::Local);
    // A return never takes the pool beyond 200 idle chips; with 200 already waiting, the node is
    // destroyed instead.
    if (chipPool.size() < mostIdleChips) chipPool.push_back(chip);
    else node.Destroy();
}

// Richest takes precedence: with both flags set, only the richest badge shows.
void OpponentChipManager::SetBadges(const Chip& chip, bool richest, bool winner) {
    chip.richestBadge->SetActive(richest);
    chip.winnersBadge->SetActive(!richest && winner);
}

void OpponentChipManager::InitializeContainers(const std::vector<std::pair<std::string, Ref<Node>>>& parents) {
    opponentContainers.clear();
    for (const auto& [option, parent] : parents) {
        // An area without a parent gets no container, and later bets on it are skipped.
        if (!parent) continue;
        Node& container = Group(*parent, "OpponentChipContainer_" + option);
        // Containers stay hidden until their first chip arrives and are hidden again when the
        // round is cleared.
        container.SetActive(false);
        opponentContainers[option] = container;
        chipsByBetArea[option] = {};
    }
}

// Locked leaderboards, while present, hide later changes to the current ones, so block lookups
// keep to one ranking until the cashout ends.
const Leaderboards* OpponentChipManager::Boards() const {
    return lockedLeaderboards ? &*lockedLeaderboards : &currentLeaderboards;
}

bool OpponentChipManager::IsFirst(const std::vector<LeaderboardEntry>& list, const std::string& username) {
    return !list.empty() && list.front().username == username;
}

bool OpponentChipManager::IsOn(const std::vector<LeaderboardEntry>& list, const std::string& username) {
    return std::ranges::any_of(list, [&](const LeaderboardEntry& entry) { return entry.username == username; });
}

// Returns the player's leaderboard block and whether it is the richest one. The flag means nothing
// when the node is null, so callers test the node first. Null comes back for an empty name, a
// missing leaderboard controller or a player on neither list.
std::pair<Node*, bool> OpponentChipManager::GetSpawnPositionForPlayer(const std::string& username) const {
    if (username.empty() || !leaderboardController) return {nullptr, false};
    const Leaderboards& boards = *Boards();
    const bool onRichest = IsOn(boards.richest, username), onWinners = IsOn(boards.winners, username);
    const auto richestBlock = [&]() -> Node* {
        return onRichest ? leaderboardController->GetPlayerPosition(username, false) : nullptr;
    };
    const auto winnersBlock = [&]() -> Node* {
        return onWinners ? leaderboardController->GetPlayerPosition(username, true) : nullptr;
    };
    // Only a player who leads the richest list and not the winners list prefers the richest block.
    // A player first on both, or third on both, gets the winners block, with the other block as
    // fallback.
    if (IsFirst(boards.richest, username) && !IsFirst(boards.winners, username)) {
        if (Node* block = richestBlock()) return {block, true};
        return {winnersBlock(), false};
    }
    if (Node* block = winnersBlock()) return {block, false};
    return {richestBlock(), true};
}

Node* OpponentChipManager::ResolveLeaderboardPosition(const std::string& username) const {
    return GetSpawnPositionForPlayer(username).first;
}

Vec2 OpponentChipManager::ScatterAround(const Node& place, bool isDealer) const {
    if (isDealer) return {Spread(dealerScatterX), Spread(dealerScatterY)};
    const Vec2 size = place.Size();
    // The offset is 40% of the block's size either way, capped at 15 across and 10 down: a block
    // 30 wide scatters by up to 12, while one 100 wide would give 40 and is held to 15.
    return {Spread(std::min(0.4f * size.x, 15.0f)), Spread(std::min(0.4f * size.y, 10.0f))};
}

Vec2 OpponentChipManager::TargetIn(const Node& container) const {
    // The scatter shrinks with the chips of an area that lays them smaller.
    const float scale = container.WorldScale().x;
    return container.WorldPosition() + Vec2{Spread(betAreaScatterX), Spread(betAreaScatterY)} * scale;
}

Vec2 OpponentChipManager::InFlightSpace(Vec2 world) const { return flightSpace->ToLocal(world); }

// The scale a chip needs under flightSpace to look as it will inside the container. With chipScale
// 0.5, a container at world scale 0.6 and a flight space at 1.2, it is 0.5 * 0.6 / 1.2 = 0.25. A
// flight space scaled to zero would divide by zero, so plain chipScale is used.
float OpponentChipManager::LandingScale(const Node& container) const {
    const float space = flightSpace ? flightSpace->WorldScale().x : 1;
    return space > 0 ? chipScale * container.WorldScale().x / space : chipScale;
}

// Replaces the previous set; null just empties it, which makes every area a losing one.
void OpponentChipManager::SetWinningBetAreas(const std::vector<std::string>* options) {
    winningBetAreas.clear();
    if (options) winningBetAreas.insert(options->begin(), options->end());
}

void OpponentChipManager::AddOpponentBet(const std::string& betOption, double amount, const std::string& username) {
    if (!opponentContainers.contains(betOption)) {
        Log::Warning(
            "[OpponentChipAnim] AddOpponentBet SKIPPED: Container for '{}' not found in opponentContainers map.",
            betOption);
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayChipAdd();
    // The handle is kept so that ClearAllOpponentBets can stop a chip in mid-flight. Finished
    // handles are dropped on each call, which keeps the list from growing through a round.
    flights.push_back(StartRoutine(CR_SpawnAndAnimateChip(betOption, amount, username)));
    std::erase_if(flights, [](const RoutineHandle& flight) { return !flight.IsRunning(); });
}

// The strings are taken by value because the coroutine outlives the call that started it, and
// references could dangle after the first wait. AddOpponentBet has already checked the option, so
// `at` finds its container.
Routine OpponentChipManager::CR_SpawnAndAnimateChip(std::string option, double amount, std::string username) {
    const Ref<Node> container = opponentContainers.at(option);
    const auto [block, atRichest] = GetSpawnPositionForPlayer(username);
    const Ref<Node> spawn = block ? *block : *opponentDealerArea;
    const bool isDealer = !block;
    const ChipRef chip = GetPooledChip();
    // Until it lands, the chip is listed only here, so the win and cashout passes do not see it,
    // while ClearAllOpponentBets can still take it back.
    inFlight.push_back(chip);
    Node& node = *chip->node;
    node.SetParent(*spawn, Keep::Local);
    chip->amount->SetText(GameUtilities::FormatCurrency(amount));

    // Badges need locked leaderboards and go only to the leader of the list whose block the chip
    // leaves. A player first on both lists starts from the winners block if it is available, and
    // so carries the winner badge.
    if (lockedLeaderboards && !username.empty() && username != localPlayerUsername) {
        const bool richest = !isDealer && atRichest && IsFirst(lockedLeaderboards->richest, username);
        const bool winner = !richest && !isDealer && !atRichest && IsFirst(lockedLeaderboards->winners, username);
        SetBadges(*chip, richest, winner);
    } else {
        SetBadges(*chip, false, false);
    }
    node.SetPosition(ScatterAround(*spawn, isDealer));
    node.SetScale(0);
    container->SetActive(true);

    Tweens::Scale(node, chipScale, 0.2f).SetEase(Ease::OutBack);
    // Slightly longer than the 0.2 s pop, so that tween has ended before the flight starts its own
    // scale tween on the same node.
    co_await Wait(0.22f);
    // The container may have been destroyed during the wait; the chip then goes back to the pool
    // instead of flying to nothing.
    if (!container) co_return ReturnChipToPool(chip);
    // Keeping the world transform lets the chip change parent without a visible jump. From here
    // its target is expressed in flightSpace coordinates.
    node.SetParent(*flightSpace, Keep::World);
    Tweens::MoveLocal(node, InFlightSpace(TargetIn(*container)), dealerToBetDuration).SetEase(Ease::OutQuad);
    Tweens::Scale(node, LandingScale(*container), dealerToBetDuration).SetEase(Ease::OutQuad);
    co_await Wait(dealerToBetDuration);
    if (!container) co_return ReturnChipToPool(chip);
    // LandingScale was chosen so that, with the world size kept, the chip's scale inside the
    // container comes out as chipScale.
    node.SetParent(*container, Keep::World);
    std::erase(inFlight, chip);
    activeOpponentChips.push_back(chip);
    chipsByBetArea[option].push_back(chip);
    if (!username.empty()) chipToUsername[chip.get()] = username;
    // The dealer area is stored as well when the player had no block; CR_Cashout recognises it and
    // does not send winnings there.
    chipToSpawnPosition[chip.get()] = spawn;
}

// Puts the bets already on the table in place without a flight, one chip per player and area. Two
// bets of 50 and 100 by one player on "big" become a single chip of 150. The local player's own
// bets, unnamed bets and amounts of zero or less are left out.
void OpponentChipManager::AddJoinTimeBets(const std::vector<BetInfo>& bets) {
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, double>>>> sums;
    for (const BetInfo& bet : bets) {
        if (bet.betOption.empty() || bet.amount <= 0 || bet.username.empty() || bet.username == localPlayerUsername)
            continue;
        auto option = std::ranges::find(sums, bet.betOption, &decltype(sums)::value_type::first);
        if (option == sums.end()) option = sums.insert(sums.end(), {bet.betOption, {}});
        auto player = std::ranges::find(option->second, bet.username, &std::pair<std::string, double>::first);
        if (player == option->second.end()) option->second.emplace_back(bet.username, bet.amount);
        else player->second += bet.amount;
    }
    for (const auto& [option, players] : sums) {
        const auto container = opponentContainers.find(option);
        if (container == opponentContainers.end() || !container->second) continue;
        for (const auto& [username, sum] : players) {
            const ChipRef chip = GetPooledChip();
            chip->amount->SetText(GameUtilities::FormatCurrency(sum));
            if (lockedLeaderboards) {
                // No starting block is involved here, so a player who leads both lists gets the
                // richest badge.
                const bool richest = IsFirst(lockedLeaderboards->richest, username);
                SetBadges(*chip, richest, !richest && IsFirst(lockedLeaderboards->winners, username));
            } else {
                SetBadges(*chip, false, false);
            }
            Node& node = *chip->node;
            node.SetParent(*container->second, Keep::Local);
            node.SetScale(chipScale);
            node.SetPosition({Spread(betAreaScatterX), Spread(betAreaScatterY)});
            activeOpponentChips.push_back(chip);
            chipsByBetArea[option].push_back(chip);
            chipToUsername[chip.get()] = username;
            // Without a block nothing is stored, and the cashout falls back to the player count
            // area if it finds no block then either.
            if (Node* block = ResolveLeaderboardPosition(username)) chipToSpawnPosition[chip.get()] = *block;
            container->second->SetActive(true);
        }
    }
}

// Reads a chip's label back into a number: "2.5K" gives 2.5 * 1000 = 2500. Text that strtod does
// not consume to the end, an empty text, a lone "K" and non-finite values all give 0. The result
// is only as exact as the label.
double OpponentChipManager::ParseFormattedCurrency(std::string_view text) {
    std::string trimmed = Trim(std::string(text));
    double factor = 1;
    if (trimmed.ends_with('K') || trimmed.ends_with('k')) {
        factor = 1000;
        trimmed.pop_back();
    }
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    if (trimmed.empty() || end != trimmed.c_str() + trimmed.size() || !std::isfinite(value)) return 0;
    return value * factor;
}

void OpponentChipManager::PlayOpponentWinAnimations() {
    winAnimationRoutine.Stop();
    winAnimationRoutine = StartRoutine(CR_OpponentWinAnimation());
}

// Shrinks the chips of losing areas at once, then sends win chips from the dealer to each winning
// area. It keeps running until those chips have had time to land, and the cashout waits for that.
Routine OpponentChipManager::CR_OpponentWinAnimation() {
    for (auto& [option, chips] : chipsByBetArea) {
        if (winningBetAreas.contains(option)) continue;
        for (const ChipRef& chip : chips) {
            Tweens::Scale(*chip->node, 0, 0.25f).SetEase(Ease::InBack).SetOwner(this).OnComplete([this, chip] {
                ReturnChipToPool(chip);
            });
        }
        // The area forgets its chips now, while the callbacks keep them alive until they shrink
        // away. They remain in activeOpponentChips, so a round with losing chips only still passes
        // the empty check in PlayCashoutAnimation.
        chips.clear();
    }
    if (winningBetAreas.empty()) co_return;
    const float preFlight = preFlightDelay ? preFlightDelay() : 0.25f;
    const float flight = dealerToBetFlight ? dealerToBetFlight() : dealerToBetDuration;
    co_await Wait(preFlight);

    for (const std::string& option : winningBetAreas) {
        const auto container = opponentContainers.find(option);
        const auto chips = chipsByBetArea.find(option);
        if (container == opponentContainers.end() || !container->second || chips == chipsByBetArea.end()) continue;
        std::vector<std::pair<std::string, double>> stakes;
        for (const ChipRef& chip : chips->second) {
            const auto name = chipToUsername.find(chip.get());
            const std::string player = name == chipToUsername.end() ? "" : name->second;
            auto stake = std::ranges::find(stakes, player, &std::pair<std::string, double>::first);
            if (stake == stakes.end()) stake = stakes.insert(stakes.end(), {player, 0.0});
            // Chips without a known owner share the entry with the empty name and a stake of 0, so
            // their win chips fly with a blank label.
            if (name == chipToUsername.end()) continue;
            const double amount = ParseFormattedCurrency(chip->amount->GetText());
            if (amount > 0) stake->second += amount;
        }
        for (const auto& [player, stake] : stakes) {
            if (!player.empty() && player == localPlayerUsername) continue;
            // The win chips share twice the stake, whatever the area pays; the payouts settle the real amounts.
            const int count = Random::Range(2, 4);
            // With a stake of 100 and two chips, each reads 2 * 100 / 2 = 100.
            const std::string label = stake > 0 ? GameUtilities::FormatCurrency(2 * stake / count) : "";
            for (int index = 0; index < count; ++index) {
                const ChipRef chip = GetPooledChip();
                Node& node = *chip->node;
                node.SetParent(*opponentDealerArea, Keep::Local);
                SetBadges(*chip, false, false);
                chip->amount->SetText(label);
                node.SetPosition({Spread(dealerScatterX), Spread(dealerScatterY)});
                node.SetScale(0);
                // The start point is set in the dealer area's coordinates first; changing parent
                // afterwards keeps that place in the world.
                node.SetParent(*flightSpace, Keep::World);
                Tweens::Scale(node, LandingScale(*container->second) * 0.9f, 0.18f).SetEase(Ease::OutBack);
                Tweens::MoveLocal(node, InFlightSpace(TargetIn(*container->second)), 0.8f * flight)
                    .SetEase(Ease::OutQuad);
                // Win chips stay under flightSpace and never enter chipsByBetArea, so the cashout
                // handles them as a group of their own.
                activeWinChips.push_back(chip);
            }
        }
    }
    co_await Wait(flight);
}

// A second call during a running cashout is ignored, as is a call with no opponent chips on the
// table. The flag and the handle together cover both the wait for the win animation and the
// cashout itself.
void OpponentChipManager::PlayCashoutAnimation() {
    if (isCashoutRunning || cashoutRoutine.IsRunning()) {
        Log::Warning("[OpponentChipAnim] PlayCashoutAnimation SKIPPED: Cashout animation is already running.");
        return;
    }
    if (activeOpponentChips.empty()) {
        Log::Info("[OpponentChipAnim] PlayCashoutAnimation SKIPPED: activeOpponentChips count is 0.");
        return;
    }
    cashoutRoutine = StartRoutine(WaitForWinAnimationThenCashout());
}

Routine OpponentChipManager::WaitForWinAnimationThenCashout() {
    if (winAnimationRoutine.IsRunning()) co_await winAnimationRoutine;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayChipAdd();
    co_await CR_Cashout();
}

// Flies a chip in two legs through a point above or beside the midpoint, shrinking it on the
// second leg and returning it to the pool at the end. Positions are in world space, so rise and
// sideways are multiplied by the flight space's scale. Going from y 100 to y 300 with a rise of 60
// at scale 1, the middle lies at y 260.
void OpponentChipManager::Arc(const ChipRef& chip, Vec2 to, float rise, float sideways, float firstLeg,
                              float secondLeg) {
    Node& node = *chip->node;
    const float scale = flightSpace->WorldScale().y;
    const Vec2 from = node.WorldPosition();
    const Vec2 middle = (from + to) / 2.0f + Vec2{Spread(sideways), rise} * scale;
    Tweens::Sequence(node)
        .Append(Tweens::MoveWorld(node, middle, firstLeg).SetEase(Ease::OutQuad))
        .Append(Tweens::MoveWorld(node, to, secondLeg).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(node, 0, secondLeg).SetEase(Ease::InBack))
        .SetOwner(this)
        .OnComplete([this, chip] { ReturnChipToPool(chip); });
}

Routine OpponentChipManager::CR_Cashout() {
    isCashoutRunning = true;
    // A payout names a player but no area, so a player with a positive win counts as a winner on
    // each winning area where one of their chips lies.
    std::map<std::string, std::set<std::string>> winners;
    for (const Payout& payout : currentPayouts) {
        if (payout.win <= 0 || payout.username.empty()) continue;
        for (const std::string& option : winningBetAreas) {
            const auto chips = chipsByBetArea.find(option);
            if (chips == chipsByBetArea.end()) continue;
            const bool bet = std::ranges::any_of(chips->second, [&](const ChipRef& chip) {
                const auto name = chipToUsername.find(chip.get());
                return name != chipToUsername.end() && name->second == payout.username;
            });
            if (bet) winners[option].insert(payout.username);
        }
    }
    std::vector<ChipRef> losing, winning, unmatched;
    for (const auto& [option, chips] : chipsByBetArea) {
        const bool won = winningBetAreas.contains(option);
        for (const ChipRef& chip : chips) {
            // Under flightSpace the chips stay visible when the containers are hidden at the end.
            chip->node->SetParent(*flightSpace, Keep::World);
            const auto name = chipToUsername.find(chip.get());
            if (!won) losing.push_back(chip);
            else if (name != chipToUsername.end() && winners[option].contains(name->second)) winning.push_back(chip);
            else unmatched.push_back(chip);
        }
    }
    // Chips in `winning` are not in this list and keep their badges while they fly home.
    for (const auto* list : {&losing, &activeWinChips, &unmatched})
        for (const ChipRef& chip : *list) SetBadges(*chip, false, false);
    for (const ChipRef& chip : losing)
        Tweens::Scale(*chip->node, 0, 0.4f * cashoutDuration)
            .SetEase(Ease::InBack)
            .SetOwner(this)
            .OnComplete([this, chip] { ReturnChipToPool(chip); });
    // Lets the losing chips vanish before the others leave: with a cashoutDuration of 1, that is
    // 0.4 s of shrinking and 0.1 s of pause.
    co_await Wait(0.4f * cashoutDuration + 0.1f);

    const Vec2 countArea = playerCountArea->WorldPosition();
    for (const ChipRef& chip : winning) {
        const auto name = chipToUsername.find(chip.get());
        // The block is looked up afresh, then the remembered starting block is tried, and last the
        // count area. The name needs no check, since only chips with a known owner were put in
        // `winning`.
        Node* destination = ResolveLeaderboardPosition(name->second);
        if (!destination) {
            const auto spawn = chipToSpawnPosition.find(chip.get());
            if (spawn != chipToSpawnPosition.end() && spawn->second && spawn->second != opponentDealerArea)
                destination = spawn->second.Get();
        }
        Arc(chip, destination ? destination->WorldPosition() : countArea, cashoutArcHeight, 12, 0.45f * cashoutDuration,
            0.55f * cashoutDuration);
    }
    for (const ChipRef& chip : unmatched)
        Arc(chip, countArea, cashoutArcHeight, 12, 0.45f * cashoutDuration, 0.55f * cashoutDuration);
    for (const ChipRef& chip : activeWinChips) {
        chip->node->SetParent(*flightSpace, Keep::World);
        // The legs add up to 0.7 of cashoutDuration, so win chips arrive ahead of the players'
        // chips, whose legs take the whole of it.
        Arc(chip, countArea, 1.1f * cashoutArcHeight, 18, 0.35f * cashoutDuration, 0.35f * cashoutDuration);
    }
    co_await Wait(cashoutDuration);

    // The lists and maps are emptied only after the flights, because the steps above look up
    // owners and starting blocks in them. Releasing the locked leaderboards makes Boards return
    // the current ones again.
    activeOpponentChips.clear();
    activeWinChips.clear();
    chipToSpawnPosition.clear();
    chipToUsername.clear();
    winningBetAreas.clear();
    currentPayouts.clear();
    lockedLeaderboards.reset();
    for (auto& [option, chips] : chipsByBetArea) chips.clear();
    for (const auto& [option, container] : opponentContainers)
        if (container) container->SetActive(false);
    isCashoutRunning = false;
}

// Resets the table at once, from any stage of the round. The routines are stopped before chips are
// returned, so none of them can resume and move a chip that is already back in the pool.
void OpponentChipManager::ClearAllOpponentBets() {
    cashoutRoutine.Stop();
    // A stopped routine never reaches its own last line, so the flag is cleared here; otherwise
    // later cashouts would be refused.
    isCashoutRunning = false;
    winAnimationRoutine.Stop();
    for (const RoutineHandle& flight : flights) flight.Stop();
    flights.clear();
    // Chips still on their way to the table go back too.
    for (const ChipRef& chip : std::vector(inFlight)) ReturnChipToPool(chip);
    for (const auto* list : {&activeOpponentChips, &activeWinChips})
        for (const ChipRef& chip : *list) ReturnChipToPool(chip);
    activeOpponentChips.clear();
    activeWinChips.clear();
    chipToUsername.clear();
    chipToSpawnPosition.clear();
    winningBetAreas.clear();
    lockedLeaderboards.reset();
    for (const auto& [option, container] : opponentContainers)
        if (container) container->SetActive(false);
    for (auto& [option, chips] : chipsByBetArea) chips.clear();
}

} // namespace Platform::Games::ML_JEVO
