/*
 * Turns a new pair of leaderboards into moves of six reusable blocks, three per side.
 * UpdateLeaderboard reduces each list to slots 0 to 2, ApplySideUpdate compares them by username
 * with what the side last showed and starts the slides, and the longer of the two returned times
 * decides when the shared text and crown loops start and isAnimating falls back to false. Within a
 * side, shown, slotToBlock and restPositions are all keyed by slot, and a block follows its player
 * from slot to slot. Initialize has to record the rest positions before a slide can be aimed, so
 * UpdateLeaderboard runs it first when needed.
 */
#include "LeaderboardController.h"
#include "kit/widgets/GroupAlpha.h"

namespace Platform::Games::ML_JEVO {

namespace {
// Indexed by slot, with slot 0 on top and 140 units between neighbours; the array needs one height
// per slot up to MaxSlots.
constexpr std::array<float, 3> slotHeights{130, -10, -150};

void BuildBoardHeading(Node& board, const std::string& heading, const char* emblem) {
    Panel(board, "Heading",
          {.at = {0, 214},
           .size = {226, 60},
           .fill = Gradient::Vertical(Rgb(0x8e1b25), Rgb(0x5a0f18)),
           .radius = 30,
           .border = Rgb(0xf3c24b),
           .borderWidth = 2});
    Picture(board, "Emblem", {.at = {-84, 214}, .size = {40, 40}, .sprite = emblem});
    Title(board, "Title",
          {.at = {18, 214}, .size = {160, 40}, .text = heading, .fontSize = 28, .color = Rgb(0xf3c24b)});
}
} // namespace

LeaderboardController::LeaderboardController(Node& richestBoard, Node& winnersBoard) {
    richest.winners = false;
    winners.winners = true;
    BuildBoardHeading(richestBoard, "RICHEST", "richest");
    BuildBoardHeading(winnersBoard, "WINNERS", "winner");
    // Block i starts at slot i, but later updates hand blocks to other slots, so look a player's
    // block up in slotToBlock and not by its index in blocks.
    for (int slot = 0; slot < MaxSlots; ++slot) {
        richest.blocks.emplace_back(
            Block::Build(richestBoard, fmt::format("Richest{}", slot), {0, slotHeights[std::size_t(slot)]}));
        winners.blocks.emplace_back(
            Block::Build(winnersBoard, fmt::format("Winner{}", slot), {0, slotHeights[std::size_t(slot)]}));
        richestPositionBadges[std::size_t(slot)] = Assets::GetSprite(fmt::format("position/richest/{}", slot));
        winnersPositionBadges[std::size_t(slot)] = Assets::GetSprite(fmt::format("position/winners/{}", slot));
    }
    playerAvatars = Assets::GetSprites("avatar");
    leaderboardParent = {richestBoard, winnersBoard};
}

void LeaderboardController::ShowBoards(bool shown) const {
    for (const Ref<Node>& board : leaderboardParent)
        if (board) board->SetActive(shown);
}

// A delay of zero or less runs the call before After returns; otherwise the timer is kept in
// completions.
void LeaderboardController::After(float delay, std::function<void()> call) {
    if (delay <= 0) return call();
    completions.push_back(Engine::After(this, delay, std::move(call)));
}

// Blocks already on a board keep their picture, because the avatar is chosen in PrepareBlock,
// which runs for newcomers and not for players who stay.
void LeaderboardController::SetLocalPlayer(const std::string& username, const Sprite& avatar) {
    localPlayerUsername = username;
    localPlayerAvatar = avatar;
}

Routine LeaderboardController::WaitForAnimationComplete() {
    while (isAnimating) co_await NextFrame();
}

// Puts both sides back to empty and hidden. It can be called again: the rest positions of the
// first call are kept and the blocks return to their hidden places.
void LeaderboardController::Initialize() {
    StopAllAnimations();
    richest.shown.clear();
    winners.shown.clear();
    for (Side* side : {&richest, &winners}) {
        side->slotToBlock.clear();
        for (int slot = 0; slot < std::min<int>(MaxSlots, int(side->blocks.size())); ++slot) {
            Block& block = *side->blocks[std::size_t(slot)];
            // The rest position is read before the block is moved aside on the next line. On a
            // later call the block may stand anywhere, so reading it again would record a wrong
            // place.
            if (!isInitialized || !side->restPositions.contains(slot))
                side->restPositions[slot] = block.GetNode().Position();
            block.GetNode().SetPosition(GetHiddenPosition(*side, slot));
            block.HideAll();
            StopBlockAnimation(&block);
        }
    }
    ShowBoards(false);
    isAnimating = false;
    isInitialized = true;
}

// Gives at most three players a slot each, keyed 0 to 2. A null list gives an empty map, entries
// without a name are dropped, and a name listed twice keeps its lowest rank. Slots may have gaps:
// a single entry of rank 2 lands in slot 1 and leaves slot 0 empty.
std::map<int, LeaderboardEntry>
LeaderboardController::BuildTopThreeByRank(const std::vector<LeaderboardEntry>* entries) {
    std::vector<LeaderboardEntry> copies;
    if (entries)
        for (const LeaderboardEntry& entry : *entries)
            if (!entry.username.empty()) copies.push_back(entry);
    // Lower ranks have to claim their slots first, and the first copy of a repeated name wins. The
    // sort is not stable, so the order of players with equal rank is unspecified.
    std::ranges::sort(copies, {}, &LeaderboardEntry::rank);
    std::map<int, LeaderboardEntry> slots;
    std::set<std::string> placed;
    for (const LeaderboardEntry& entry : copies) {
        if (slots.size() >= MaxSlots) break;
        if (placed.contains(entry.username)) continue;
        // Ranks count from 1. Rank 0 or below is pulled to slot 0, and rank 7 to slot 2.
        int wanted = std::clamp(entry.rank - 1, 0, MaxSlots - 1);
        // A taken slot sends the player to the lowest free one. With ranks 1, 1 and 2 the first
        // gets slot 0, the second finds 0 taken and gets 1, and the third finds 1 taken and gets
        // 2.
        if (slots.contains(wanted)) {
            wanted = -1;
            for (int slot = 0; slot < MaxSlots && wanted < 0; ++slot)
                if (!slots.contains(slot)) wanted = slot;
            if (wanted < 0) continue;
        }
        slots[wanted] = entry;
        placed.insert(entry.username);
    }
    return slots;
}

// A null argument counts as two empty boards, so players still shown slide out. isAnimating is
// raised before any slide starts and is lowered by Hide or by the timers below.
void LeaderboardController::UpdateLeaderboard(const Leaderboards* leaderboards) {
    if (!isInitialized) Initialize();
    isAnimating = true;
    const auto topRichest = BuildTopThreeByRank(leaderboards ? &leaderboards->richest : nullptr);
    const auto topWinners = BuildTopThreeByRank(leaderboards ? &leaderboards->winners : nullptr);
    const bool nothingNew = topRichest.empty() && topWinners.empty();
    const bool nothingShown = richest.shown.empty() && winners.shown.empty();
    if (nothingNew && nothingShown) return Hide();

    ShowBoards(true);
    // Both sides start moving at the same moment, so the wait is the longer of their times and not
    // the sum.
    float delay = std::max(ApplySideUpdate(richest, topRichest), ApplySideUpdate(winners, topWinners));
    if (!nothingNew) {
        // With the default durations a plain entry takes 0.12 + 0.35 = 0.47 seconds, so the loops
        // start and the flag drops at 0.50.
        delay += 0.03f;
        RestartSynchronizedLoops(delay);
        After(delay, [this] { isAnimating = false; });
    } else {
        // Everyone is leaving, which takes 0.35 seconds by default; the boards stay active until
        // 0.40 so that the slide can be seen. No loops are started for empty boards.
        delay += 0.05f;
        After(delay, [this] { ShowBoards(false); });
        After(delay, [this] { isAnimating = false; });
    }
}

// The richest side hides to the left and the winners to the right: a rest x of 0 becomes -150 or
// 150 with the default offset, at unchanged height. A slot without a recorded rest position counts
// from the origin.
Vec2 LeaderboardController::GetHiddenPosition(const Side& side, int slot) const {
    const auto rest = side.restPositions.find(slot);
    const Vec2 place = rest == side.restPositions.end() ? Vec2{} : rest->second;
    return place + Vec2{side.winners ? hiddenOffsetX : -hiddenOffsetX, 0};
}

// Sorts blocks into leaving, kept and free, starts their moves and returns the seconds until the
// last one ends. Players are matched by username, so a changed rank moves the same block instead
// of replacing it.
float LeaderboardController::ApplySideUpdate(Side& side, const std::map<int, LeaderboardEntry>& entries) {
    std::map<std::string, int> oldSlots, newSlots;
    for (const auto& [slot, entry] : side.shown) oldSlots[entry.username] = slot;
    for (const auto& [slot, entry] : entries) newSlots[entry.username] = slot;

    std::vector<std::pair<Ref<Block>, int>> leaving;
    for (const auto& [slot, entry] : side.shown) {
        const auto block = side.slotToBlock.find(slot);
        if (newSlots.contains(entry.username) || block == side.slotToBlock.end() || !block->second) continue;
        // Cancels a delayed entry from an earlier update, which would otherwise pull the block
        // back to its rest place while it leaves.
        StopBlockAnimation(block->second.Get());
        leaving.emplace_back(block->second, slot);
    }
    // Keyed by the new slot. If the players of slots 0 and 1 swap, kept[0] holds the block that
    // stood in slot 1 and kept[1] the one from slot 0.
    std::map<int, Ref<Block>> kept;
    for (const auto& [slot, entry] : entries) {
        const auto old = oldSlots.find(entry.username);
        if (old == oldSlots.end()) continue;
        const auto block = side.slotToBlock.find(old->second);
        if (block == side.slotToBlock.end() || !block->second) continue;
        kept[slot] = block->second;
        // Needs the old entry to compare values, so side.shown must not be replaced before this
        // loop is done.
        UpdateExistingBlock(side, *block->second, side.shown.at(old->second), entry, old->second, slot);
    }
    // Blocks that neither stay nor leave are idle and can take a newcomer.
    std::vector<Ref<Block>> free;
    for (const Ref<Block>& block : side.blocks) {
        const bool isKept = std::ranges::any_of(kept, [&](const auto& pair) { return pair.second == block; });
        const bool isLeaving = std::ranges::any_of(leaving, [&](const auto& pair) { return pair.first == block; });
        if (!isKept && !isLeaving) free.push_back(block);
    }
    std::vector<int> entering;
    for (const auto& [slot, entry] : entries)
        if (!kept.contains(slot)) entering.push_back(slot);
    // With both leavers and newcomers the entry delay grows from 0.12 to 0.35 + 0.12 = 0.47
    // seconds, and the returned time becomes 0.82 with the default durations.
    const bool exitThenEnter = !leaving.empty() && !entering.empty();

    float result = 0;
    for (const auto& [slot, block] : kept) {
        Node& node = block->GetNode();
        // Drops a slide still under way so that two moves do not pull at one node; the new one
        // starts from wherever the block is now.
        Tweens::Kill(node);
        const auto rest = side.restPositions.find(slot);
        if (rest != side.restPositions.end())
            Tweens::Move(node, rest->second, slideDuration).SetEase(Ease::InOutQuad).SetDelay(valueSwitchDelay);
        result = std::max(result, valueSwitchDelay + slideDuration);
    }
    for (const auto& [block, oldSlot] : leaving) {
        if (!side.restPositions.contains(oldSlot)) continue;
        pendingHideBlocks.insert(block.Get());
        Node& node = block->GetNode();
        Tweens::Kill(node);
        const Ref<Block> held = block;
        // Registered for both completion and kill, so it may be called twice; erasing the pending
        // mark lets it hide the block at most once. When StopBlockAnimation has removed the mark,
        // the call does nothing.
        const auto hide = [this, held] {
            if (!held || !pendingHideBlocks.erase(held.Get())) return;
            held->HideAll();
        };
        Tweens::Move(node, GetHiddenPosition(side, oldSlot), slideDuration)
            .SetEase(Ease::InOutQuad)
            .SetOwner(this)
            .OnComplete(hide)
            .OnKill(hide);
        result = std::max(result, slideDuration);
    }
    if (exitThenEnter) result += slideDuration;
    // Replaced here and not earlier, because the loops above find blocks by their old slots. Slots
    // of leavers drop out, and the newcomers are added below.
    side.slotToBlock = kept;

    std::size_t nextLeaving = 0, nextFree = 0;
    for (const int slot : entering) {
        Ref<Block> block;
        // Blocks of leavers are taken before idle ones. Kept players and newcomers together fill
        // at most three slots, so the three blocks of a side suffice.
        if (nextLeaving < leaving.size()) block = leaving[nextLeaving++].first;
        else if (nextFree < free.size()) block = free[nextFree++];
        if (!block) continue;
        // Removes the pending hide mark before the block is filled, so the end of its old slide
        // cannot hide the new player.
        StopBlockAnimation(block.Get());
        PrepareBlock(side, *block, entries.at(slot), slot);
        Node& node = block->GetNode();
        Tweens::Kill(node);
        // The block may come from another height, so it jumps to the hidden place beside its new
        // slot and then slides in level.
        node.SetPosition(GetHiddenPosition(side, slot));
        const float delay = exitThenEnter ? slideDuration + valueSwitchDelay : valueSwitchDelay;
        const auto rest = side.restPositions.find(slot);
        if (rest != side.restPositions.end()) {
            if (delay > 0) {
                // The handle is stored so that StopBlockAnimation can cancel the entry while it
                // still waits.
                blockRoutines[block.Get()].push_back(StartRoutine(AnimateEnterAfterDelay(block, rest->second, delay)));
            } else {
                Tweens::Move(node, rest->second, slideDuration).SetEase(Ease::InOutQuad);
            }
        }
        result = std::max(result, std::max(delay, 0.0f) + slideDuration);
        side.slotToBlock[slot] = block;
    }
    // Records the target state while the blocks are still moving, so an update arriving mid-slide
    // is compared with this one and not with what is on screen.
    side.shown = entries;
    return result;
}

// Takes its arguments by value because it outlives the call that starts it, and checks the block
// again since it may be gone after the wait.
Routine LeaderboardController::AnimateEnterAfterDelay(Ref<Block> block, Vec2 rest, float delay) {
    co_await Wait(delay);
    if (!block) co_return;
    Tweens::Kill(block->GetNode());
    Tweens::Move(block->GetNode(), rest, slideDuration).SetEase(Ease::InOutQuad);
}

// Refreshes a player who stays. The text is switched back to the name when the slot changes; a new
// value alone leaves the name and value turn undisturbed.
void LeaderboardController::UpdateExistingBlock(Side& side, Block& block, const LeaderboardEntry& before,
                                                const LeaderboardEntry& after, int oldSlot, int newSlot) {
    if (side.Value(before) != side.Value(after)) block.UpdateBalance(side.Value(after));
    if (oldSlot != newSlot) {
        SetPositionBadge(side, block, newSlot);
        block.ShowName();
    } else if (useSeparateCrown) {
        // SetPositionBadge handles the crown on a move. Without one, this call stops a pop in
        // progress and puts the crown at its full or zero size.
        block.SetCrownVisible(newSlot == 0);
    }
}

// ShowName has to come last: ResetTextState makes both labels opaque and active, and ShowName then
// hides the value again.
void LeaderboardController::PrepareBlock(Side& side, Block& block, const LeaderboardEntry& entry, int slot) {
    block.SetPlayerData(entry.username, side.Value(entry), PickAvatar(entry.username));
    SetPositionBadge(side, block, slot);
    ResetTextState(block.NameText);
    ResetTextState(block.BalanceText);
    block.ShowName();
}

// A fade that was cut short can leave the label shifted down, half transparent or inactive, so all
// three are restored for the block's next player.
void LeaderboardController::ResetTextState(const Ref<Label>& text) const {
    if (!text) return;
    Node& node = text->GetNode();
    Tweens::Kill(node);
    node.SetPosition({});
    SetGroupAlpha(node, 1);
    node.SetActive(true);
}

// A slot outside the badge array passes an empty sprite, which makes the block hide its medal.
void LeaderboardController::SetPositionBadge(const Side& side, Block& block, int slot) const {
    const auto& badges = side.winners ? winnersPositionBadges : richestPositionBadges;
    block.SetPositionBadge(slot >= 0 && slot < int(badges.size()) ? badges[std::size_t(slot)] : Sprite{});
    if (useSeparateCrown) block.SetCrownVisible(slot == 0);
}

// The local player's own picture takes precedence over the cache, so it wins even if a random one
// was stored before the name was known. Other players keep their first random picture across
// updates and on both boards.
Sprite LeaderboardController::PickAvatar(const std::string& username) {
    if (username.empty()) return GetRandomAvatar();
    if (username == localPlayerUsername && !localPlayerUsername.empty() && localPlayerAvatar) return localPlayerAvatar;
    const auto cached = cachedAvatars.find(username);
    if (cached != cachedAvatars.end()) return cached->second;
    const Sprite avatar = GetRandomAvatar();
    // An empty result is not stored, so the player can still get a picture once playerAvatars is
    // filled.
    if (avatar) cachedAvatars[username] = avatar;
    return avatar;
}

Sprite LeaderboardController::GetRandomAvatar() const {
    return playerAvatars.empty() ? Sprite{} : Random::Pick(playerAvatars);
}

void LeaderboardController::StopBlockAnimation(Block* block) {
    if (!block) return;
    block->StopCrownPulse();
    // Must come before the tween is killed: killing calls the hide handler, which would hide the
    // block if its mark were still there.
    pendingHideBlocks.erase(block);
    const auto routines = blockRoutines.find(block);
    if (routines != blockRoutines.end()) {
        for (const RoutineHandle& routine : routines->second) routine.Stop();
        blockRoutines.erase(routines);
    }
    Tweens::Kill(block->GetNode());
    if (block->NameText) Tweens::Kill(block->NameText->GetNode());
    if (block->BalanceText) Tweens::Kill(block->BalanceText->GetNode());
}

void LeaderboardController::StopSynchronizedLoops() {
    syncedTextLoopRoutine.Stop();
    syncedCrownLoopRoutine.Stop();
    delayedLoopStartRoutine.Stop();
}

void LeaderboardController::StopAllAnimations() {
    for (const auto& [block, routines] : blockRoutines)
        for (const RoutineHandle& routine : routines) routine.Stop();
    // Cleared before the blocks are visited, because StopBlockAnimation erases entries from this
    // same map.
    blockRoutines.clear();
    StopSynchronizedLoops();
    for (Side* side : {&richest, &winners})
        for (const Ref<Block>& block : side->blocks) StopBlockAnimation(block.Get());
}

// Empties the boards at once, without slides. With shown cleared, the next update treats each
// player as a newcomer; rest positions and cached avatars are kept.
void LeaderboardController::Hide() {
    StopAllAnimations();
    for (Side* side : {&richest, &winners}) {
        for (const Ref<Block>& block : side->blocks)
            if (block) block->HideAll();
        side->shown.clear();
        side->slotToBlock.clear();
    }
    ShowBoards(false);
    isAnimating = false;
}

// Lists blocks that have both a shown entry and a slot, richest side first. Leavers are missing
// from it as soon as ApplySideUpdate returns, even while they still slide.
std::vector<Ref<LeaderboardPlayerBlock>> LeaderboardController::GetVisibleBlocks() const {
    std::vector<Ref<Block>> visible;
    for (const Side* side : {&richest, &winners})
        for (const auto& [slot, block] : side->slotToBlock)
            if (block && side->shown.contains(slot) && std::ranges::find(visible, block) == visible.end())
                visible.push_back(block);
    return visible;
}

// One pair of loops serves both boards, which keeps their texts and crowns in step. A start still
// waiting from an earlier update is cancelled too.
void LeaderboardController::RestartSynchronizedLoops(float delay) {
    StopSynchronizedLoops();
    delayedLoopStartRoutine = StartRoutine(StartSynchronizedLoopsAfterDelay(delay));
}

Routine LeaderboardController::StartSynchronizedLoopsAfterDelay(float delay) {
    if (delay > 0) co_await Wait(delay);
    const auto blocks = GetVisibleBlocks();
    if (blocks.empty()) co_return;
    // Brings newcomers and players who stayed to the same phase before the shared loop begins,
    // whichever text they were showing.
    for (const Ref<Block>& block : blocks) block->ShowName();
    syncedTextLoopRoutine = StartRoutine(RunSynchronizedTextLoop());
    syncedCrownLoopRoutine = StartRoutine(RunSynchronizedCrownLoop());
}

// One round takes 2 + 0.6 + 2 + 0.6 = 5.2 seconds by default. The blocks are fetched anew for each
// transition, and the loop ends by itself when a round begins with empty boards.
Routine LeaderboardController::RunSynchronizedTextLoop() {
    while (true) {
        if (GetVisibleBlocks().empty()) co_return;
        co_await Wait(nameDuration);
        co_await TransitionTextSet(GetVisibleBlocks(), true);
        co_await Wait(balanceDuration);
        co_await TransitionTextSet(GetVisibleBlocks(), false);
        if (loopInterval > 0) co_await Wait(loopInterval);
    }
}

// The list is held by value so that the blocks faded out in the first half are the same ones faded
// in after the wait, even if the boards change in between.
Routine LeaderboardController::TransitionTextSet(std::vector<Ref<Block>> blocks, bool toValues) {
    for (const Ref<Block>& block : blocks)
        if (block) FadeOutDown(toValues ? block->NameText : block->BalanceText);
    co_await Wait(fadeSpeed);
    for (const Ref<Block>& block : blocks)
        if (block) FadeInUp(toValues ? block->BalanceText : block->NameText);
    co_await Wait(fadeSpeed);
}

// The tween runs linearly from 0 to 1 and the easing is applied by hand, so one progress value
// drives both position and alpha. The back-in curve first dips below 0; clamping keeps the label
// still and opaque until it rises.
void LeaderboardController::FadeOutDown(const Ref<Label>& text) {
    if (!text) return;
    Node& node = text->GetNode();
    CanvasGroup& group = node.GetOrAdd<CanvasGroup>();
    const Vec2 from = node.Position();
    const Vec2 to = from - Vec2{0, textMoveDistance};
    const Ref<Node> held = node;
    Tweens::Number(node, 0, 1, fadeSpeed,
                   [held, &group, from, to](double progress) {
                       const float eased = Eased(Ease::InBack, float(progress));
                       held->SetPosition(from + (to - from) * Clamp01(eased));
                       group.alpha = Clamp01(1 - eased);
                   })
        .SetEase(Ease::Linear)
        .OnComplete([held, &group] {
            // The label returns to its rest place once it is invisible, so a later ShowText finds
            // it in position.
            held->SetPosition({});
            group.alpha = 0;
            held->SetActive(false);
        });
}

void LeaderboardController::FadeInUp(const Ref<Label>& text) {
    if (!text) return;
    Node& node = text->GetNode();
    CanvasGroup& group = node.GetOrAdd<CanvasGroup>();
    // The label starts one move distance below its place and fully transparent before it is
    // activated, so it does not flash at full strength. At an eased value of 0.5 it stands 12
    // units low with alpha 0.5.
    node.SetPosition({0, -textMoveDistance});
    group.alpha = 0;
    node.SetActive(true);
    const Ref<Node> held = node;
    const float distance = textMoveDistance;
    Tweens::Number(node, 0, 1, fadeSpeed,
                   [held, &group, distance](double progress) {
                       const float eased = Eased(Ease::OutBack, float(progress));
                       group.alpha = Clamp01(eased);
                       // The back-out curve passes 1 before settling; the clamp stops the label
                       // from rising above its place.
                       held->SetPosition({0, -distance * (1 - Clamp01(eased))});
                   })
        .SetEase(Ease::Linear)
        .OnComplete([held, &group] {
            held->SetPosition({});
            group.alpha = 1;
        });
}

// Pops the crowns at once and then every 1.6 seconds by default. Slot 0 is looked up each time, so
// a new first place takes over without a restart; the loop runs until StopSynchronizedLoops.
Routine LeaderboardController::RunSynchronizedCrownLoop() {
    while (true) {
        for (Side* side : {&richest, &winners}) {
            const auto block = side->slotToBlock.find(0);
            if (side->shown.contains(0) && block != side->slotToBlock.end() && block->second)
                block->second->PlayCrownPulse(crownPulseDuration);
        }
        co_await Wait(crownPulseInterval);
    }
}

// Expects the full username, not the masked one on the block. The node may still be sliding, and
// the result is null for an empty or unlisted name.
Node* LeaderboardController::GetPlayerPosition(const std::string& username, bool checkWinners) const {
    if (username.empty()) return nullptr;
    const Side& side = checkWinners ? winners : richest;
    for (const auto& [slot, entry] : side.shown) {
        if (entry.username != username) continue;
        const auto block = side.slotToBlock.find(slot);
        return block != side.slotToBlock.end() && block->second ? &block->second->GetNode() : nullptr;
    }
    return nullptr;
}

} // namespace Platform::Games::ML_JEVO
