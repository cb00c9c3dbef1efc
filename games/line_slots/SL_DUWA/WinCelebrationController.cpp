/*
 * Runs a win's celebration as a chain of tweens over one node tree that is built once and used
 * again for each win. Play resets everything and starts a count from 0 to 1; its steps write the
 * amount and set off the big-win and mega-win entrances. The count's end starts the hold timer,
 * the hold's end starts the outro, and the outro's end resets to idle. Skip leads from the count
 * or the hold straight to the outro. The tween handles, the timer and the flags are shared by all
 * these paths, so each path stops what an earlier one left running.
 */
#include "WinCelebrationController.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_DUWA {

WinCelebrationController& WinCelebrationController::Build(UIManager& ui, AudioController& audio,
                                                          std::array<TierSettings, 3> tiers, Vec2 stage, Vec2 frame) {
    return ui.Awards().AddChild("Celebration").Add<WinCelebrationController>(ui, audio, std::move(tiers), stage, frame);
}

WinCelebrationController::WinCelebrationController(UIManager& ui, AudioController& audio,
                                                   std::array<TierSettings, 3> tiers, Vec2 stage, Vec2 frame)
    : tiers(std::move(tiers)), ui(ui), audio(audio), root(Group(ui.Awards(), "WinCelebration")), stage(stage),
      frame(frame) {
    Node& layer = *root;
    rootGroup = layer.Add<CanvasGroup>();
    // The dimming is the skip area.
    blocker = Backdrop(layer, "SkipCelebration", {.color = Color::Black});
    blockerImage = blocker->Get<Graphic>();
    blocker->Add<PointerEvents>().onClick.Add(this, &WinCelebrationController::Skip);
    // Built without a turn of its own, because EnterBigWin spins it with a tween that HardReset
    // can kill.
    glowBG = CelebrationRays(layer, {.name = "Glow",
                                     .at = stage + Vec2{0, 80},
                                     .size = 1100,
                                     .color = Assets::GetColor("accent"),
                                     .degreesPerSecond = 0,
                                     .blend = Blend::Additive})
                 .GetNode();
    // A dancer, not a second parrot beside the one at the backdrop's edge.
    character = Picture(layer, "Dancer", {.size = Vec2(characterSize), .sprite = "dancer/yellow"}).GetNode();
    coinFountain = TossFountain::Build(layer, "Coins",
                                       {.spawnOrigin = stage + Vec2{0, -200},
                                        .aim = ThrowByRanges({420, 640}, {160, 760}),
                                        .coinSize = 80,
                                        .upDurationRange = {0.55f, 0.8f},
                                        .downDurationRange = {0.7f, 1.0f},
                                        .fallToY = -720});
    bigWinLabel = Picture(layer, "BigWinLabel", {.at = stage + Vec2{0, 200}, .size = {760, 380}, .sprite = "label/big"})
                      .GetNode();
    megaWinLabel =
        Picture(layer, "MegaWinLabel", {.at = stage + Vec2{0, 200}, .size = {760, 380}, .sprite = "label/mega"})
            .GetNode();
    // Slim, along the frame's lower edge, so that the rows and lines that pay show whole above it.
    Node& plate = Panel(layer, "Plate",
                        {.at = stage + Vec2{0, -330},
                         .size = {560, 84},
                         .fill = Rgb(0x06251c, 0.97f),
                         .radius = Shape::round,
                         .border = Assets::GetColor("accent"),
                         .borderWidth = 5});
    winText = SpriteNumberText(
        Text(plate, "Amount", {.anchor = Anchor::Fill, .fontSize = 72, .align = Align::Center, .markup = true}));
    // Must stay last: the reset touches the nodes built above. No callback is stored yet, so its
    // Finish calls nothing.
    HardReset();
}

// The dancer waits beyond the window's right edge until the big-win stage calls her in, and then dances beside the
// frame's right side, in the room that the window leaves there: at her full size where it is wide enough, and smaller
// in a window no wider than the design, where the wheel fills the room at the reels' left.
void WinCelebrationController::PlaceCharacter() {
    const float frameRight = stage.x + frame.x / 2;
    const float edge = root->Size().x / 2;
    // For example, with the stage at x 0, a frame 1000 wide and a root 1920 wide, the room is 960
    // - 500 - 24 = 436, so she shrinks from 460 to 436. Her centre is then at 500 + 12 + 218 = 730
    // and her right side at 948, one margin short of the edge.
    const float size = std::min(characterSize, edge - frameRight - 2 * characterMargin);
    character->SetSize(Vec2(size));
    const float y = stage.y - 195;
    characterPointB = {frameRight + characterMargin + size / 2, y};
    // Beyond the edge of a window as wide as any that she may be resized to while she waits.
    characterPointA = {std::max(1560.f, edge + size), y};
}

// Tiers count from 1, so tier 1 reads index 0, and 0 or 4 gives null. The pointer leads into the
// member array, which is why the count's callbacks can keep it while they run.
const TierSettings* WinCelebrationController::SettingsOf(int tier) const {
    return tier >= 1 && tier <= 3 ? &tiers[tier - 1] : nullptr;
}

float WinCelebrationController::GetLerpDuration(int tier) const {
    const TierSettings* settings = SettingsOf(tier);
    return settings ? std::max(settings->lerpDuration, MinLerpDuration) : -1;
}

void WinCelebrationController::Play(int tier, double amount, std::function<void()> finished) {
    const TierSettings* settings = SettingsOf(tier);
    if (!settings) {
        // Returns before the reset, so a celebration that is already running goes on and keeps its
        // own callback.
        Log::Warning("WinCelebrationController: unknown tier {}", tier);
        if (finished) finished();
        return;
    }
    // Has to come before the new callback is stored: the reset ends in Finish, which runs whatever
    // callback is held, here that of the celebration being cut short.
    HardReset();
    targetAmount = amount;
    onFinished = std::move(finished);
    isPlaying = true;
    root->SetActive(true);
    ui->RaiseAwards();
    winText.SetNumber(0);
    PlayAudio(settings->audioKey);
    rootGroup->alpha = 0;
    rootGroup->blocksRaycasts = true;
    rootFade = Tweens::Fade(*rootGroup, 1, rootFadeInDuration);
    // The progress is linear in time, and Step applies the tier's curve to the amount alone. The
    // stages therefore go by time: with a count of 0.8 s, a bigWinAt of 0.4 falls at 0.32 s,
    // whatever the curve shows by then.
    count = Tweens::Number(this, 0, 1, GetLerpDuration(tier),
                           [this, settings](double progress) { Step(*settings, progress); })
                .SetEase(Ease::Linear)
                .OnComplete([this, settings] {
                    winText.SetNumber(targetAmount);
                    hold = After(this, settings->holdDuration, [this] { BeginOutro(); }, TimeBase::Real);
                });
}

void WinCelebrationController::Step(const TierSettings& tier, double progress) {
    winText.SetNumber(targetAmount * Eased(tier.lerpCurve, float(progress)));
    // Progress stays past a threshold once it is reached, so the flags let each entrance run once.
    // When one long step passes both thresholds, the big win enters first and the mega win
    // replaces it in the same call.
    if (tier.showBigWin && !bigWinShown && progress >= tier.bigWinAt) EnterBigWin();
    if (tier.showMegaWin && !megaWinShown && progress >= tier.megaWinAt) SwapToMegaWin(tier);
}

void WinCelebrationController::EnterBigWin() {
    bigWinShown = true;
    glowBG->SetActive(true);
    glowBG->SetScale(0);
    glowBG->SetRotation(0);
    glowScale = Tweens::Scale(*glowBG, 1, labelScaleUpDuration).SetEase(Ease::OutBack);
    glowSpin = Tweens::RotateBy(*glowBG, -360, glowRotateDuration)
                   .SetEase(Ease::Linear)
                   .SetLoops(Tween::endless, Loop::Incremental);
    bigWinLabel->SetActive(true);
    bigWinLabel->SetScale(0);
    bigLabel = Tweens::Scale(*bigWinLabel, 1, labelScaleUpDuration).SetEase(Ease::OutBack);
    blocker->SetActive(true);
    blockerImage->SetColor(Color::Black.WithAlpha(0));
    // Until this stage the blocker is inactive and takes no taps, so a tier without the big win
    // can be ended early only by a call to Skip.
    blockerImage->raycastTarget = true;
    blockerFade = Tweens::Fade(*blockerImage, blockerAlpha, blockerFadeDuration);
    // Measured again here, since the window may have changed size after the reset that placed her
    // last.
    PlaceCharacter();
    character->SetLocalPosition(characterPointA);
    characterMove = Tweens::MoveLocal(*character, characterPointB, characterMoveInDuration).SetEase(Ease::OutBack);
    coinFountain->StartFountain();
}

void WinCelebrationController::SwapToMegaWin(const TierSettings& tier) {
    megaWinShown = true;
    PlayAudioOneShot(tier.megaWinAudioKey);
    // The label may still be growing: with the default times the swap comes 0.15 * 0.8 = 0.12 s
    // after an entrance that takes 0.35 s. Without the kill, two tweens would write the same
    // scale.
    bigLabel.Kill();
    if (bigWinLabel->IsActiveSelf())
        bigLabel = Tweens::Scale(*bigWinLabel, 0, labelScaleDownDuration).SetEase(Ease::InBack).OnComplete([this] {
            bigWinLabel->SetActive(false);
        });
    megaWinLabel->SetActive(true);
    megaWinLabel->SetScale(0);
    megaLabel = Tweens::Scale(*megaWinLabel, 1, labelScaleUpDuration).SetEase(Ease::OutBack);
}

void WinCelebrationController::PlayAudio(const std::string& key) {
    if (!key.empty()) audio->PlayWLAudio(key);
}

// Over whatever the win-line source plays, which goes on.
void WinCelebrationController::PlayAudioOneShot(const std::string& key) {
    if (!key.empty()) audio->Play(key);
}

void WinCelebrationController::Skip() {
    if (!isPlaying) return;
    // Stopped before the full amount is written, so that no later step puts a smaller one over it.
    // In the hold the count has already ended.
    count.Kill();
    winText.SetNumber(targetAmount);
    BeginOutro();
}

// While playing, the reset comes by way of the outro's end; otherwise it happens at once.
void WinCelebrationController::SkipAndReset() {
    if (isPlaying) Skip();
    else HardReset();
}

void WinCelebrationController::BeginOutro() {
    hold.Cancel();
    // The celebration still counts as playing during its outro, so another Skip can get here and
    // must not start a second one.
    if (outro.IsActive()) return;
    // The caller hears of the end as the outro starts, not after it. The reset at the outro's end
    // then finds no callback left to run.
    Finish();
    blockerImage->raycastTarget = false;
    coinFountain->StopFountain();
    coinFountain->FadeOutAllActive(coinFadeOutDuration);
    // The tweens that would work against the outro stop here. The glow's spin is left out, so it
    // goes on turning while it shrinks, until the reset kills it.
    for (Tween* tween : {&blockerFade, &characterMove, &glowScale, &bigLabel, &megaLabel, &rootFade}) tween->Kill();
    outro = Tweens::Sequence(this);
    if (blocker->IsActiveSelf()) outro.Join(Tweens::Fade(*blockerImage, 0, resetFadeDuration));
    for (const Ref<Node>& shown : {glowBG, bigWinLabel, megaWinLabel})
        if (shown->IsActiveSelf()) outro.Join(Tweens::Scale(*shown, 0, labelScaleDownDuration).SetEase(Ease::InBack));
    // This is the longest of the joined moves at 0.35 s, so it sets when the reset comes; the
    // coins' fade of 0.3 s is over by then. Without a big-win stage she is already at this point.
    outro.Join(Tweens::MoveLocal(*character, characterPointA, characterMoveOutDuration).SetEase(Ease::InBack));
    outro.Join(Tweens::Fade(*rootGroup, 0, resetFadeDuration));
    outro.OnComplete([this] { HardReset(); });
}

void WinCelebrationController::KillAll() {
    for (Tween* tween :
         {&rootFade, &count, &blockerFade, &characterMove, &glowSpin, &glowScale, &bigLabel, &megaLabel, &outro})
        tween->Kill();
    hold.Cancel();
}

void WinCelebrationController::HardReset() {
    // First, so that no running tween or timer changes the idle values set below.
    KillAll();
    for (const Ref<Node>& node : {glowBG, bigWinLabel, megaWinLabel}) {
        node->SetScale(0);
        node->SetRotation(0);
        node->SetActive(false);
    }
    blockerImage->SetColor(Color::Black.WithAlpha(0));
    blockerImage->raycastTarget = false;
    blocker->SetActive(false);
    PlaceCharacter();
    character->SetLocalPosition(characterPointA);
    coinFountain->StopFountain();
    coinFountain->ClearAll();
    winText.SetNumber(0);
    rootGroup->alpha = 0;
    rootGroup->blocksRaycasts = false;
    root->SetActive(false);
    isPlaying = bigWinShown = megaWinShown = false;
    // Last, so that a callback run from here finds IsPlaying false and the stage cleared.
    Finish();
}

void WinCelebrationController::Finish() {
    // The member is emptied before the call, so the callback runs once, even if it leads back
    // here.
    if (std::function<void()> finished = std::exchange(onFinished, {})) finished();
}

} // namespace Platform::Games::SL_DUWA
