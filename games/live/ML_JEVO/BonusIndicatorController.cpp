/*
 * Keeps one ready-made badge per bet option and takes it through a round: falling in with its
 * multipliers, then turning green and shrinking away on a win, or being hidden on a loss.
 * InitializePool has to run first, as options without a badge are skipped. activeBonusOptions and
 * currentMultipliers hold the present announcement, which HandleDiceResult then goes through. The
 * fall and exit tweens are kept in activeSequences under a prefix and the option, and take
 * themselves out when killed.
 */
#include "BonusIndicatorController.h"
#include "AudioManager.h"
#include "GameUtilities.h"

namespace Platform::Games::ML_JEVO {

BonusIndicatorController::BonusIndicatorController()
    : brown(BonusSprites::Named("bonus/brown")), green(BonusSprites::Named("bonus/green")) {}

void BonusIndicatorController::InitializePool(const std::vector<std::pair<std::string, Ref<Node>>>& containers) {
    // A second call changes nothing, even with other containers; the set of options is fixed by
    // the first call.
    if (isPoolInitialized) {
        if (showDebugLogs) Log::Info("[BonusIndicator] Pool already initialized – skipping.");
        return;
    }
    for (const auto& [option, container] : containers) {
        // An option without a container gets no badge, and IndicatorOf later returns null for it.
        if (!container) continue;
        BonusIndicator& indicator = BonusIndicator::Build(PlaceOver(*container, option), "BonusIndicator_" + option);
        indicator.betOption = option;
        indicator.GetNode().SetScale(1);
        indicator.HideAllRows();
        indicator.GetNode().SetActive(false);
        indicatorPool[option] = indicator;
    }
    isPoolInitialized = true;
    if (showDebugLogs)
        Log::Info("[BonusIndicator] Pool initialized – {0} indicators pre-spawned.", indicatorPool.size());
}

Node& BonusIndicatorController::PlaceOver(Node& container, const std::string& option) {
    // The badge lies over the whole area, its printing included, so it goes on this layer, where the container is,
    // at the size of the area that holds it.
    const Node* area = container.Parent();
    // An area that is missing or has no width yet is given the size the badge is built at, 150 by
    // 190.
    const Vec2 size = area && area->Size().x > 0 ? area->Size() : Vec2{150, 190};
    Node& place = Group(GetNode(), "Bonus_" + option, {.size = size});
    place.SetWorldPosition(area ? area->WorldPosition() : container.WorldPosition());
    // Shrinks the badge to fit with a small margin but does not enlarge it: an area of 100 by 190
    // gives min(1, 0.64, 0.96) = 0.64. The scale sits on this outer node, so the tweens on the
    // badge itself can work towards plain 1.
    place.SetScale(std::min({1.0f, 0.96f * size.x / 150, 0.96f * size.y / 190}));
    return place;
}

BonusIndicator* BonusIndicatorController::IndicatorOf(const std::string& betOption) const {
    const auto found = indicatorPool.find(betOption);
    return found == indicatorPool.end() ? nullptr : found->second.Get();
}

// Puts a tween under its key and ends the one that was there. The old entry is erased and killed
// before the new one goes in, because the old tween's OnKill erases by key and would otherwise
// remove its successor.
void BonusIndicatorController::Store(const std::string& key, Tween sequence) {
    const auto previous = activeSequences.find(key);
    if (previous != activeSequences.end()) {
        // Copied out first, since erasing the entry invalidates the iterator.
        const Tween old = previous->second;
        activeSequences.erase(previous);
        old.Kill();
    }
    activeSequences[key] = sequence;
}

void BonusIndicatorController::ShowBonusAnnouncements(const OrderedMap<std::string, std::vector<double>>& bonus) {
    // This walks activeBonusOptions, so it has to come before the list is cleared.
    HideAllActiveIndicators();
    activeBonusOptions.clear();
    currentMultipliers.clear();
    int stagger = 0;
    for (const auto& [option, multipliers] : bonus) {
        // Empty lists use up no stagger step: with A, an empty B and C, A falls at step 0 and C at
        // step 1.
        if (multipliers.empty()) continue;
        ShowBonus(option, multipliers, stagger++);
    }
    if (showDebugLogs) Log::Info("[BonusIndicator] Showing bonuses for {0} bet option(s).", activeBonusOptions.size());
}

// Fills the badge, then lets it drop by shrinking from fallStartScale to 1, with a shake on
// landing. The badge is made visible inside the sequence, when its own delay is over, so later
// badges stay unseen until their turn.
void BonusIndicatorController::ShowBonus(const std::string& option, const std::vector<double>& multipliers,
                                         int staggerIndex) {
    BonusIndicator* indicator = IndicatorOf(option);
    if (!indicator) {
        if (showDebugLogs) Log::Warning("[BonusIndicator] No pooled indicator for '{}'", option);
        return;
    }
    currentMultipliers[option] = multipliers;
    if (supportDecimalMultipliers) {
        indicator->Setup(multipliers, brown, green.dot, false);
    } else {
        std::vector<int> whole;
        // Without decimal support the fraction is cut off, not rounded: 2.5 is shown as 2.
        for (const double multiplier : multipliers) whole.push_back(GameUtilities::WholeNumber(std::trunc(multiplier)));
        indicator->Setup(whole, brown, false);
    }
    Node& node = indicator->GetNode();
    Tweens::Kill(node);
    node.SetPosition({});
    node.SetScale(fallStartScale);

    const float delay = fallStaggerDelay * float(staggerIndex);
    const Ref<Node> target = node;
    const Tween sequence = Tweens::Sequence(node)
                               .AppendInterval(delay)
                               .AppendCallback([target] {
                                   if (target) target->SetActive(true);
                                   if (AudioManager* audio = AudioManager::Instance()) audio->PlayBonusSpawn();
                               })
                               .Append(Tweens::Scale(node, 1, fallDuration).SetEase(fallEase));
    // The landing is three shakes of equal length at full, 0.7 and 0.4 strength, the last with
    // half the vibrato, so it dies down in steps.
    const float third = landingPunchDuration / 3;
    const Tweens::Shake shake{.vibrato = earthquakeVibrato, .randomness = earthquakeRandomness, .fadeOut = false};
    sequence.Append(Tweens::ShakePosition(node, Vec2(earthquakeStrength), third, shake))
        .Append(Tweens::ShakePosition(node, Vec2(earthquakeStrength * 0.7f), third, shake))
        .Append(Tweens::ShakePosition(node, Vec2(earthquakeStrength * 0.4f), third,
                                      {.vibrato = earthquakeVibrato / 2, .randomness = earthquakeRandomness}));
    const std::string key = "fall_" + option;
    sequence.SetOwner(this).OnKill([this, key] { activeSequences.erase(key); });
    Store(key, sequence);
    activeBonusOptions.push_back(option);
    if (showDebugLogs)
        Log::Info("[BonusIndicator] Falling in {0} row(s) for '{1}' (stagger={2:.2f}s)", multipliers.size(), option,
                  delay);
}

// A null list counts as no winners, and all announced badges are hidden. activeBonusOptions is
// left as it is, so the next HideAllActiveIndicators still resets them.
void BonusIndicatorController::HandleDiceResult(const std::vector<std::string>* winningOptions) {
    const std::set<std::string> winning = winningOptions
                                              ? std::set<std::string>(winningOptions->begin(), winningOptions->end())
                                              : std::set<std::string>{};
    for (const std::string& option : activeBonusOptions) {
        BonusIndicator* indicator = IndicatorOf(option);
        if (!indicator) continue;
        if (winning.contains(option)) {
            AnimateIndicatorToGreen(indicator, option);
            if (showDebugLogs) Log::Info("[BonusIndicator] {} → GREEN (winning).", option);
        } else {
            indicator->GetNode().SetActive(false);
            if (showDebugLogs) Log::Info("[BonusIndicator] {} → hidden (not winning).", option);
        }
    }
}

void BonusIndicatorController::AnimateIndicatorToGreen(BonusIndicator* indicator, const std::string& option) {
    // isWon lets a badge win once: a repeated result neither restarts the swap nor plays the sound
    // again. ClearAllIndicators resets it.
    if (!indicator || indicator->isWon || !currentMultipliers.contains(option)) return;
    indicator->isWon = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBonusHit();
    const Ref<BonusIndicator> held = *indicator;
    // The exit begins when the swap reports its end, so the reference is checked again at that
    // point.
    indicator->AnimateToGreen(green, scaleOutDuration, scaleInDuration, [this, held] {
        if (held) AnimateIndicatorOut(held.Get());
    });
    if (showDebugLogs) Log::Info("[BonusIndicator] Animating to green for '{}'", option);
}

// Holds the green badge for winHoldDuration, then shrinks it to nothing. Tweens still running on
// the badge node are killed first, as a fall would work against the same scale.
void BonusIndicatorController::AnimateIndicatorOut(BonusIndicator* indicator) {
    if (!indicator) return;
    Node& node = indicator->GetNode();
    Tweens::Kill(node);
    const std::string key = "exit_" + indicator->betOption;
    const Ref<Node> target = node;
    const Tween sequence = Tweens::Sequence(node)
                               .AppendInterval(winHoldDuration)
                               .Append(Tweens::Scale(node, 0, winExitDuration).SetEase(winExitEase))
                               .OnComplete([this, target] {
                                   if (!target) return;
                                   // The scale goes back to 1 as the badge is hidden, so the
                                   // pooled badge is not left at zero size.
                                   target->SetScale(1);
                                   target->SetActive(false);
                                   if (showDebugLogs) Log::Info("[BonusIndicator] Win indicator exited cleanly.");
                               })
                               .SetOwner(this)
                               .OnKill([this, key] { activeSequences.erase(key); });
    Store(key, sequence);
}

// Tweens run on two nodes, the colour swap on the holder and the fall and exit on the badge, so
// both are killed. Ending the swap also keeps its callback from starting an exit on a badge that
// has just been reset.
void BonusIndicatorController::ResetHolder(BonusIndicator& indicator) {
    if (Node* holder = indicator.GetNode().Find("NumberHolder")) {
        Tweens::Kill(*holder);
        holder->SetScale(1);
    }
    Node& node = indicator.GetNode();
    Tweens::Kill(node);
    node.SetScale(1);
    node.SetPosition({});
    indicator.HideAllRows();
    node.SetActive(false);
}

// Leaves the list itself alone; the callers clear it afterwards.
void BonusIndicatorController::HideAllActiveIndicators() {
    for (const std::string& option : activeBonusOptions)
        if (BonusIndicator* indicator = IndicatorOf(option)) ResetHolder(*indicator);
}

void BonusIndicatorController::ClearAllIndicators() {
    HideAllActiveIndicators();
    // The map is emptied into a local copy before the loop, because each kill may run an OnKill
    // that erases from activeSequences, which must not be the container being walked.
    const auto sequences = std::exchange(activeSequences, {});
    for (const auto& [key, sequence] : sequences) sequence.Kill();
    // Goes through the whole pool, not just the announced options, so that isWon is also reset on
    // badges from earlier announcements.
    for (const auto& [option, indicator] : indicatorPool) {
        if (!indicator) continue;
        ResetHolder(*indicator);
        indicator->isWon = false;
    }
    activeBonusOptions.clear();
    currentMultipliers.clear();
    if (showDebugLogs) Log::Info("[BonusIndicator] All indicators cleared.");
}

} // namespace Platform::Games::ML_JEVO
