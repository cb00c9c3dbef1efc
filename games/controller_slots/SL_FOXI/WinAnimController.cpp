/*
 * Presents a win according to how many total bets it is worth. Trigger picks the tier, starts the
 * sound and restarts Run, which shows a small amount at once or counts a big one up while the
 * titles escalate, then holds and closes. Skip only raises a flag that the count, the waits and
 * the rain look at, so a skipped run still shows the full amount and plays its outro. SnapHideAll
 * is the common resting state, set after building and at both ends of a run.
 */
#include "WinAnimController.h"

#include "engine/base/Multiples.h"
#include "kit/slot_controller/Hud.h"
#include "kit/slot_controller/PrizePanel.h"
#include "kit/slot_controller/TextFormatter.h"

namespace Platform::Games::SL_FOXI {

using Tier = WinAnimController::Tier;

struct TierRules {
    /// The least win, in total bets.
    double multiple;
    float lerpDuration;
    int spawnCount;
    /// The count, in total bets, at which its title gives way to the next.
    double swapAt;
};

static TierRules RulesOf(Tier tier) {
    // Indexed by the order of Tier, so a new tier needs its row in the same place. The titles
    // change earlier than the tiers begin: Big gives way at 5 bets and Mega at 10, though a Mega
    // win needs 10 and a Booming one 15.
    static constexpr std::array<TierRules, 5> rules{
        {{0, 0, 0, 0}, {0.5, 1.2f, 0, 0}, {5, 2.5f, 10, 5}, {10, 3.5f, 20, 10}, {15, 4.5f, 30, 0}}};
    return rules.at(std::size_t(tier));
}

constexpr float scaleUpDuration = 0.5f;
constexpr float scaleDownDuration = 0.35f;
constexpr float swapDownDuration = 0.18f;
constexpr float swapUpDuration = 0.28f;
constexpr float postLerpHold = 1.5f;
constexpr float panelFadeInDuration = 0.2f;
constexpr float rainRespawnInterval = 0.6f;
constexpr float winAudioFadeOutDuration = 0.35f;
constexpr float textOnlyY = 14;

WinAnimController& WinAnimController::Build(Node& parent, AudioController& audio) {
    WinAnimController& win = parent.Add<WinAnimController>();
    win.audio = audio;
    win.panel = Group(parent, "WinPanel");
    win.bigStage = Panel(*win.panel, "Shade", {.anchor = Anchor::Fill, .fill = Rgb(0x0a0318, 0.78f)});
    TurningRays(*win.bigStage, 1500, Rgb(0xffb3f0, 0.5f));
    win.coinPool = FallingParticlePool::Build(*win.panel, "Coins", false);
    win.diamondPool = FallingParticlePool::Build(*win.panel, "Diamonds", true);
    for (const auto& [tier, name] : {std::pair{Tier::Big, "big"}, {Tier::Mega, "mega"}, {Tier::Booming, "booming"}}) {
        Image& title = Picture(*win.panel, name, {.at = {0, 150}, .size = {960, 480}, .sprite = name});
        ImageAnimation::On(title, Frames::Named(name), true, true);
        win.titles[tier] = title.GetNode();
    }
    // A small win stands over the board, where a line's own amount may show: a plate keeps the two apart.
    win.plate = Panel(*win.panel, "Plate", {.at = {0, textOnlyY}, .size = {400, 200}, .style = PlateShape(56)});
    win.winText = SpriteText(*win.panel, "WinText", {.size = {1000, 210}, .fontSize = 170});
    win.SnapHideAll();
    return win;
}

// Tried from the highest down, so the first match is the largest tier. At a bet of 2, a win of 12
// is 6 bets and gives Big, 4 gives TextOnly, and 0.5 gives None.
Tier WinAnimController::ResolveTier(double win, double bet) {
    for (const Tier tier : {Tier::Booming, Tier::Mega, Tier::Big, Tier::TextOnly})
        if (ReachesMultiple(win, RulesOf(tier).multiple, bet)) return tier;
    return Tier::None;
}

void WinAnimController::Trigger(double winAmount, double totalBet) {
    if (winAmount <= 0 || totalBet <= 0) return;
    const Tier tier = ResolveTier(winAmount, totalBet);
    if (tier == Tier::None) return audio->Play("normalwin");
    // Skip comes before the new key is stored, because it fades the sound under the old key and
    // empties it. Run lowers the flag again.
    Skip();
    activeAudioKey = tier >= Tier::Big ? "bigwin" : "normalwin";
    audio->Play(activeAudioKey);
    RestartRoutine(runRoutine, Run(winAmount, totalBet, tier));
}

void WinAnimController::Skip() {
    if (!IsPlaying()) return;
    skip = true;
    audio->FadeOut(std::exchange(activeAudioKey, {}), winAudioFadeOutDuration);
}

Routine WinAnimController::Run(double win, double bet, Tier tier) {
    const bool isBig = tier >= Tier::Big;
    skip = false;
    // A restart can cut the previous run at any point, so its titles, tweens and rain are cleared
    // first.
    SnapHideAll();
    // Fixed from the final win, so that the number of decimals doesn't change during the count.
    decimals = TextFormatter::GetSignificantDecimals(win, isBig ? 2 : 0);
    panel->SetActive(true);
    bigStage->SetActive(isBig);
    winText->GetNode().SetY(isBig ? -170 : textOnlyY);
    plate->SetActive(!isBig);
    Tweens::Fade(*panel, 1, panelFadeInDuration);
    Tweens::Fade(*winText, 1, panelFadeInDuration);

    ShowAmount(isBig ? 0 : win);
    // Measured after ShowAmount, since the width follows the text just set.
    plate->SetWidth(winText->PreferredSize().x + 120);
    if (isBig) {
        // Every big win opens with the Big title, whatever its tier. This also sets activeAnim,
        // which CountUp needs to find the next swap.
        ShowTitle(Tier::Big, scaleUpDuration);
        PopIn(winText->GetNode(), 1, scaleUpDuration);
        rainRoutine = StartRoutine(RainLoop(RulesOf(tier).spawnCount));
        co_await CountUp(win, bet, tier);
    } else {
        co_await WaitOrSkip(RulesOf(tier).lerpDuration);
    }
    co_await WaitOrSkip(postLerpHold);
    co_await Outro(tier);
}

Routine WinAnimController::CountUp(double win, double bet, Tier tier) {
    const float duration = RulesOf(tier).lerpDuration;
    // Time spent in a swap isn't added to elapsed, so the count resumes where it stopped. A
    // Booming win of 20 bets over 4.5 seconds reaches 5 bets after 1.125 counted seconds and 10
    // after 2.25.
    for (float elapsed = 0; elapsed < duration && !skip;) {
        elapsed += Clock::DeltaTime();
        const double shown = win * Clamp01(elapsed / duration);
        ShowAmount(shown);
        // A swap holds the count, and so does the frame after it.
        if (activeAnim < tier && ReachesMultiple(shown, RulesOf(activeAnim).swapAt, bet)) {
            co_await SwapToNextTitle();
            co_await NextFrame();
        }
        co_await NextFrame();
    }
    // Sets the exact win after the last step or a skip. One long frame can pass several thresholds
    // while the loop swaps once per step, so the titles still due follow here, unless the run was
    // skipped.
    ShowAmount(win);
    while (!skip && activeAnim < tier) co_await SwapToNextTitle();
}

// Only to be called below the last tier, as titles.at throws for a tier without a title. The old
// title may still be popping in, so its tween is killed before it shrinks.
Routine WinAnimController::SwapToNextTitle() {
    const Ref<Node> old = titles.at(activeAnim);
    Tweens::Kill(old);
    co_await Tweens::Scale(*old, 0.0f, swapDownDuration).SetEase(Ease::InBack);
    old->SetActive(false);
    co_await ShowTitle(Tier(int(activeAnim) + 1), swapUpDuration);
}

Tween WinAnimController::ShowTitle(Tier tier, float seconds) {
    activeAnim = tier;
    titles.at(tier)->SetActive(true);
    return PopIn(*titles.at(tier), 1, seconds);
}

Routine WinAnimController::RainLoop(int perBurst) {
    while (!skip) {
        const RoutineHandle coins = coinPool->SpawnBurst(perBurst / 2);
        // The diamonds take the remainder, so an odd count loses nothing.
        const RoutineHandle diamonds = diamondPool->SpawnBurst(perBurst - perBurst / 2);
        co_await coins;
        co_await diamonds;
        co_await WaitOrSkip(rainRespawnInterval);
    }
}

Routine WinAnimController::Outro(Tier tier) {
    rainRoutine.Stop();
    coinPool->FadeOutAndReturnAll();
    diamondPool->FadeOutAndReturnAll();
    Tweens::Fade(*winText, 0, scaleDownDuration);
    // A small win has no title and activeAnim is None, so the lookup must stay behind this check.
    if (tier >= Tier::Big)
        for (Node* node : {&winText->GetNode(), titles.at(activeAnim).Get()}) {
            Tweens::Kill(node);
            Tweens::Scale(*node, 0.0f, scaleDownDuration).SetEase(Ease::InBack);
        }
    co_await Wait(scaleDownDuration);
    co_await Tweens::Fade(*panel, 0, panelFadeInDuration);
    SnapHideAll();
    activeAudioKey.clear();
}

// Ends at once when the flag is already up, so after a skip the final hold takes no time.
WaitUntil WinAnimController::WaitOrSkip(float seconds) {
    return WaitUntil([this] { return skip; }, seconds);
}

void WinAnimController::ShowAmount(double amount) { winText->SetText(TextFormatter::FormatSprite(amount, decimals)); }

void WinAnimController::SnapHideAll() {
    rainRoutine.Stop();
    for (const auto& [tier, title] : titles) {
        Tweens::Kill(title);
        title->SetActive(false);
    }
    Tweens::Kill(panel);
    Tweens::KillInside(winText->GetNode());
    // The outro shrinks the text of a big win to nothing, and a small win has no pop-in to bring
    // it back.
    winText->GetNode().SetScale(1);
    winText->SetAlpha(0);
    // Run fades the panel and the text up to 1, so both are left transparent here.
    panel->GetOrAdd<CanvasGroup>().alpha = 0;
    panel->SetActive(false);
    activeAnim = Tier::None;
}

} // namespace Platform::Games::SL_FOXI
