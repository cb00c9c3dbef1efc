/*
 * Builds three overlays under the awards node and runs them as timed routines: the big win, the
 * bonus total and the free-spin trigger. The constructor makes the nodes once, all hidden, and
 * each sequence shows, animates and hides them again, so what one run changes has to be put back
 * for the next. The bonus total and the trigger also move the reels through ContentMotion, and the
 * trigger trades the game logo for the free-spin logo until EndFreeSpinTriggerSequence swaps them
 * back. The big and the bonus win each keep an active flag, which Skip clears along with their
 * visuals.
 */
#include "Celebrations.h"

#include "engine/base/Multiples.h"
#include "kit/line_slot/SpinWinCountUp.h"
#include "kit/popups/Dialog.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_ZUQI {
namespace {

constexpr float bigWinCountDuration = 1.5f;
constexpr float bigWinHoldDuration = 6.5f;
constexpr int bigWinAmountShowFrame = 105;
constexpr int bigWinAmountHideFrame = 175;

constexpr float bonusWinShowDelay = 1;
constexpr float bonusWinCountDuration = 1.5f;
constexpr float bonusWinHoldDuration = 2;
constexpr double BigWinThreshold = 3;
constexpr double MegaWinThreshold = 6;
constexpr double SuperWinThreshold = 10;

constexpr float freeSpinsSplitDuration = 0.4f;
constexpr float freeSpinsCountDuration = 1;
constexpr float freeSpinsFlyDuration = 0.6f;
constexpr float freeSpinsSplitDistance = 250;
constexpr float freeSpinsCountHoldDuration = 0.5f;
constexpr float freeSpinsCountFadeDuration = 0.3f;

/// The popups count on single-precision numbers, in the bar's three decimals.
Tween CountUp(Owner owner, Label& text, double to, float seconds) {
    // The owner is the handle that later stops the count: Skip kills by the same label that is
    // passed here.
    return CountInSinglePrecision(owner, text, to, seconds, "F3");
}

/// The big win does not hold the next spin up, which ends it: its dimming takes no presses.
Node& Show(Node& awards, std::string name, bool blocks) {
    Node& panel = blocks ? Backdrop(awards, name, {.color = Rgb(0x07140c, 0.72f)})
                         : Panel(awards, name, {.anchor = Anchor::Fill, .fill = Rgb(0x07140c, 0.6f)});
    panel.SetActive(false);
    CelebrationRays(panel, {.size = 1300, .color = Rgb(0xffd54a, 0.55f), .degreesPerSecond = 0});
    return panel;
}

} // namespace

// The thresholds are tested from the highest down, because a total that reaches 10 bets also
// reaches 6 and 3. A total of 14 on a bet of 2 misses 20 but reaches 12, so it is "mega". The name
// returned also picks the sprite "tier/mega".
std::optional<std::string_view> GetBonusWinTier(double total, double bet) {
    if (bet <= 0) return std::nullopt;
    // Three bets of 0.1 reach the big tier, however the quotient of 0.3 and 0.1 rounds.
    const auto reaches = [&](double times) { return ReachesMultiple(total, times, bet); };
    if (reaches(SuperWinThreshold)) return "super";
    if (reaches(MegaWinThreshold)) return "mega";
    if (reaches(BigWinThreshold)) return "big";
    return std::nullopt;
}

Celebrations& Celebrations::Build(Node& awards, GameAudio& audio, ContentMotion& content, LogoPlaces logo) {
    return awards.Add<Celebrations>(awards, audio, content, std::move(logo));
}

Celebrations::Celebrations(Node& awards, GameAudio& audio, ContentMotion& content, LogoPlaces places)
    : audio(audio), content(content), logo(std::move(places)) {
    BigWinSequencePanel = Show(awards, "BigWinSequence", false);
    Image& banner = Picture(*BigWinSequencePanel, "Banner", {.at = {0, 130}, .size = {900, 450}, .sprite = "big-win"});
    BigWinPanel = ImageAnimation::On(banner, Frames::Named("big-win-shine"));
    BigWinAmountText = Title(*BigWinSequencePanel, "Amount", {.at = {0, -190}, .size = {900, 150}, .fontSize = 128});

    BonusWinSequencePanel = Show(awards, "BonusWinSequence", true);
    // Starts with the big tier's picture; PlayBonusWinSequence sets the reached tier's before the
    // panel shows.
    BonusNameGraphicImage =
        Picture(*BonusWinSequencePanel, "Tier", {.at = {0, 140}, .size = {760, 380}, .sprite = "tier/big"});
    BonusWinAmountText =
        Title(*BonusWinSequencePanel, "Amount", {.at = {0, -170}, .size = {900, 150}, .fontSize = 128});
    Image& coins =
        Picture(*BonusWinSequencePanel, "Coins", {.at = {0, 60}, .size = {1400, 900}, .sprite = "coin-rain"});
    BonusWinCoinFallingAnim = ImageAnimation::On(coins, Frames::Named("coin-rain"), false);

    DarkenOverlay = Backdrop(awards, "FreeSpinTrigger", {.color = Rgb(0x07140c, 0.7f)});
    DarkenOverlay->SetActive(false);
    FreeGraphic =
        Picture(*DarkenOverlay, "Free", {.at = {-230, 40}, .size = {440, 180}, .sprite = "title-free"}).GetNode();
    SpinsGraphic =
        Picture(*DarkenOverlay, "Spins", {.at = {250, 40}, .size = {440, 180}, .sprite = "title-spins"}).GetNode();
    FreeSpinsCount = Title(*DarkenOverlay, "Count", {.at = {0, 40}, .size = {300, 240}, .fontSize = 220});
    // Hidden apart from its overlay, which opens with the two words alone; the count appears once
    // they have split.
    FreeSpinsCount->GetNode().SetActive(false);
}

Routine Celebrations::PlayBigWinSequence(double win) {
    _bigWinActive = true;
    onOpening.Raise();
    BigWinAmountText->SetText(Money(0));
    BigWinAmountText->GetNode().SetActive(false);
    BigWinSequencePanel->SetActive(true);
    BigWinPanel->StartAnimation();
    audio->Play("superBonusWinner");
    // Runs beside this routine, not inside it: the amount follows the banner's frames while the
    // wait below keeps to 1.5 + 6.5 = 8 s.
    RestartRoutine(bigWinAmount, BigWinAmount(win));
    co_await Wait(bigWinCountDuration + bigWinHoldDuration);
    BigWinSequencePanel->SetActive(false);
    _bigWinActive = false;
}

// Turns the show and hide frames into seconds from the length of the banner's own sequence. At
// 0.04 s a frame, the amount would appear at 4.2 s and go at 7 s, 2.8 s later. With no frames both
// times stay 0, which also avoids a division by zero.
Routine Celebrations::BigWinAmount(double win) {
    // The amount keeps time with the banner's frames.
    float showAt = 0;
    float hideAt = 0;
    if (const int frames = int(BigWinPanel->textureArray.size()); frames > 0) {
        const float frame = BigWinPanel->GetSequenceDuration() / float(frames);
        showAt = float(bigWinAmountShowFrame) * frame;
        hideAt = float(bigWinAmountHideFrame) * frame;
    }
    co_await Wait(showAt);
    Node& amount = BigWinAmountText->GetNode();
    amount.SetActive(true);
    // Read before the pop-in changes it, so that the end can put back the same scale.
    const Vec2 scale = amount.Scale();
    PopIn(amount, scale, 0.6f);
    CountUp(BigWinAmountText.Get(), *BigWinAmountText, win, bigWinCountDuration);
    co_await Wait(std::max(hideAt - showAt, 0.0f));
    // The count is owned by the label and the pop by its node, so each needs its own kill before
    // the scale is reset.
    Tweens::Kill(BigWinAmountText.Get());
    Tweens::Kill(amount);
    amount.SetScale(scale);
    amount.SetActive(false);
}

// From the start, the panel opens at 1 s, the reels shrink from 1.7 to 2.2 s behind it, the count
// ends at 2.5 s, the reels grow back from 4 s and the panel closes at 4.5 s. Below a tier it
// returns before the flag is set or the reels are touched.
Routine Celebrations::PlayBonusWinSequence(double total, double bet) {
    const std::optional<std::string_view> tier = GetBonusWinTier(total, bet);
    if (!tier) co_return;
    _bonusWinActive = true;
    content->DrawBack(1.7f);
    co_await Wait(bonusWinShowDelay);
    onOpening.Raise();
    BonusNameGraphicImage->SetSprite(fmt::format("tier/{}", *tier));
    BonusWinSequencePanel->SetActive(true);
    BonusWinCoinFallingAnim->doLoopAnimation = true;
    BonusWinCoinFallingAnim->StartAnimation();
    audio->Play("superBonusWinner");
    co_await CountUp(BonusWinAmountText.Get(), *BonusWinAmountText, total, bonusWinCountDuration);
    // The last half second of the hold is kept for the reels' return, so they are back at full
    // size as the panel closes.
    co_await Wait(std::max(bonusWinHoldDuration - 0.5f, 0.0f));
    content->Restore(0.5f);
    co_await Wait(0.5f);
    BonusWinCoinFallingAnim->StopAnimation();
    BonusWinCoinFallingAnim->doLoopAnimation = false;
    BonusWinSequencePanel->SetActive(false);
    _bonusWinActive = false;
}

// Takes 2.8 s: 0.4 for the split, 1 for the count, 0.6 for the flight, 0.5 of hold and 0.3 of
// fade. The zoom is reset first and takes 0.3 s, so it has settled before the logo's position is
// read for the flight.
Routine Celebrations::PlayFreeSpinTriggerSequence(int count) {
    content->ResetAnticipationZoom();
    onOpening.Raise();
    DarkenOverlay->SetActive(true);
    // The split moves by an offset, so the resting places are noted first; the words fly back to
    // them, and the next trigger starts from there.
    const Vec2 freeAt = FreeGraphic->Position();
    const Vec2 spinsAt = SpinsGraphic->Position();
    Node& number = FreeSpinsCount->GetNode();
    const Vec2 numberAt = number.Position();
    FreeGraphic->SetActive(true);
    SpinsGraphic->SetActive(true);
    Tweens::MoveBy(*SpinsGraphic, {freeSpinsSplitDistance, 0}, freeSpinsSplitDuration).SetEase(Ease::OutBack);
    co_await Tweens::MoveBy(*FreeGraphic, {-freeSpinsSplitDistance, 0}, freeSpinsSplitDuration).SetEase(Ease::OutBack);

    FreeSpinsCount->SetText(std::to_string(count));
    number.SetActive(true);
    PopIn(number, 1, 0.4f);
    co_await Wait(freeSpinsCountDuration);

    // Moves in world space because the logo hangs under a different parent than the count. Without
    // a logo the count shrinks where it stands, and the timing stays the same.
    if (logo.FreeSpinsLogoDisplay)
        Tweens::MoveWorld(number, logo.FreeSpinsLogoDisplay->WorldPosition(), freeSpinsFlyDuration)
            .SetEase(Ease::InCubic);
    Tweens::Scale(number, 0.35f, freeSpinsFlyDuration).SetEase(Ease::InCubic);
    Tweens::Move(*FreeGraphic, freeAt, freeSpinsFlyDuration).SetEase(Ease::InBack);
    Tweens::Move(*SpinsGraphic, spinsAt, freeSpinsFlyDuration).SetEase(Ease::InBack);
    co_await Wait(freeSpinsFlyDuration);
    co_await Wait(freeSpinsCountHoldDuration);
    co_await Tweens::Fade(number, 0, freeSpinsCountFadeDuration);

    // The next trigger uses this same node, so its place, scale and alpha are restored after the
    // flight and the fade. The kill comes first so that no tween writes over them.
    Tweens::Kill(number);
    number.SetActive(false);
    number.SetPosition(numberAt);
    number.SetScale(1);
    number.GetOrAdd<CanvasGroup>().alpha = 1;
    FreeGraphic->SetActive(false);
    SpinsGraphic->SetActive(false);
    if (logo.MainLogo) logo.MainLogo->SetActive(false);
    if (logo.FreeSpinsLogoCountText) logo.FreeSpinsLogoCountText->SetText(std::to_string(count));
    if (logo.FreeSpinsLogoDisplay) logo.FreeSpinsLogoDisplay->SetActive(true);
    DarkenOverlay->SetActive(false);
}

// The new number is set while the text is squashed flat, so the change itself is not seen; the
// whole move takes 0.25 s. A squash still under way is killed first, as both would drive the same
// scale. The callback holds the label and the count by value and does not need this component.
void Celebrations::UpdateFreeSpinsRemaining(int count) {
    if (!logo.FreeSpinsLogoCountText) return;
    Node& text = logo.FreeSpinsLogoCountText->GetNode();
    Tweens::Kill(text);
    const Ref<Label> label = logo.FreeSpinsLogoCountText;
    Tweens::ScaleY(text, 0, 0.1f).SetEase(Ease::InBack).OnComplete([label, count] {
        label->SetText(std::to_string(count));
        Tweens::ScaleY(label->GetNode(), 1, 0.15f).SetEase(Ease::OutBack);
    });
}

void Celebrations::EndFreeSpinTriggerSequence() {
    if (logo.MainLogo) logo.MainLogo->SetActive(true);
    if (logo.FreeSpinsLogoDisplay) logo.FreeSpinsLogoDisplay->SetActive(false);
}

// Stops the amount's routine first, so that it cannot wake and show the amount again after the
// hiding below. Restore(0) also cancels a draw-back still waiting out its delay and sets the reels
// to full size at once. The free-spin trigger is left alone.
void Celebrations::Skip() {
    bigWinAmount.Stop();
    Tweens::Kill(BigWinAmountText.Get());
    Tweens::Kill(BonusWinAmountText.Get());
    Tweens::Kill(BigWinAmountText->GetNode());
    BigWinAmountText->GetNode().SetActive(false);
    BonusWinCoinFallingAnim->StopAnimation();
    BonusWinCoinFallingAnim->doLoopAnimation = false;
    BonusWinSequencePanel->SetActive(false);
    BigWinSequencePanel->SetActive(false);
    content->Restore(0);
    _bigWinActive = false;
    _bonusWinActive = false;
}

} // namespace Platform::Games::SL_ZUQI
