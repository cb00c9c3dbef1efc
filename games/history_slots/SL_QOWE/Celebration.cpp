/*
 * Builds two hidden panels and two bursts of fireworks once, then replays them through coroutines
 * for each big win. ShowBigWin is the gated way in for a round's own win, while the wheel and the
 * free games' total call PlayBigWinVisuals directly, after WinPanelRoutine has covered the screen.
 * The nodes are reused, so each run first resets what the last one left on. IsSpecialWinActive
 * reads whether these nodes are active, so showing and hiding them also drives the game's
 * controls.
 */
#include "Celebration.h"

#include "kit/popups/Dialog.h"

namespace Platform::Games::SL_QOWE {

Celebration::Celebration(Node& layer, GameAudio& audio) : audio(audio) {
    winPanel = Group(layer, "WinPanel");
    Backdrop(*winPanel, "Shade", {.color = Assets::GetColor("dark")});
    Picture(*winPanel, "Emblem", {.size = {520, 520}, .sprite = "emblem"});
    // WinPanelRoutine requires this group to set the alpha before its fade.
    winPanel->Add<CanvasGroup>();
    winPanel->SetActive(false);

    winPopupPanel = Group(layer, "WinPopup");
    Backdrop(*winPopupPanel, "Shade", {.color = Color::Black.WithAlpha(0.6f)});
    bgAnimation = Picture(*winPopupPanel, "Rays", {.size = {1400, 900}, .sprite = "fireworks"}).GetNode();
    Tweens::RotateBy(*bgAnimation, -30, 6).SetLoops(Tween::endless, Loop::Yoyo).SetEase(Ease::InOutSine);
    winStatueImageRect = Picture(*winPopupPanel, "Statue", {.size = {380, 380}, .sprite = "statue"}).GetNode();
    // The index is the slot in coinDiamondAnimation, whose size of two must match this list.
    for (const auto& [index, name, sprite] : {std::tuple{0, "Coins", "coin"}, {1, "Gems", "gem"}})
        coinDiamondAnimation[index] = Group(*winPopupPanel, name)
                                          .Add<StarRain>(RainOptions{.sprite = sprite,
                                                                     .size = 90,
                                                                     .disableEndFadeAndScale = true,
                                                                     .spawnInterval = {0.05f, 0.12f},
                                                                     .prewarmCount = {8, 14}});
    winTitleBG = Panel(*winPopupPanel, "TitleBG",
                       {.at = {0, -10}, .size = {1160, 520}, .fill = Color::Black.WithAlpha(0.45f), .radius = 120});
    winPopupTitleImage = Picture(*winPopupPanel, "Title", {.at = {0, 120}, .size = {1000, 280}});
    winPopupText = Title(*winPopupPanel, "Amount", {.at = {0, -140}, .size = {900, 170}, .fontSize = 150});
    winPopupPanel->SetActive(false);

    // The bursts hang on the layer, not on winPopupPanel, so the closing one can play on once the
    // popup is hidden.
    const auto fireworks = [&layer](const char* name) -> ImageAnimation& {
        Image& image = Picture(layer, name, {.size = {1400, 900}, .sprite = "fireworks"});
        image.raycastTarget = false;
        image.GetNode().SetActive(false);
        return ImageAnimation::On(image, Frames::Named("fireworks-burst"), false);
    };
    firstFireWorkImageAnimation = fireworks("FirstFireworks");
    secondFireWorkImageAnimation = fireworks("SecondFireworks");
}

// The ratio must be above 50 for the colossal title: 50 exactly still gets the big one. The lower
// bound of 30 is not tested here but handed to the round's rules as their threshold. isQuiet is
// read once, before anything shows.
Routine Celebration::ShowBigWin(double win, double ratio) {
    if (isQuiet()) co_return;
    co_await PlayBigWinVisuals(win, ratio > colossalWinRatio);
}

Routine Celebration::WaitForAnimationFinished(ImageAnimation& animation, float maxWaitSeconds) {
    // The wait tests this reference each time, so an animation that has gone counts as finished.
    const Ref<ImageAnimation> watched = animation;
    co_await WaitUntil([watched] { return !watched || !watched->IsPlaying(); }, maxWaitSeconds);
    if (watched && watched->IsPlaying())
        Log::Warning("[UIManager] {0} never reached FINISHED within {1}s — continuing anyway to avoid a stuck UI.",
                     watched->GetNode().Name(), maxWaitSeconds);
}

// isColossal changes only the title's picture and node name; sound, timing and count are the same
// for both.
Routine Celebration::PlayBigWinVisuals(double win, bool isColossal) {
    audio->Play("colossal-win");
    ImageAnimation& opening = *firstFireWorkImageAnimation;
    opening.GetNode().SetActive(true);
    opening.StartAnimation();
    co_await Wait(0.2f);

    winPopupPanel->SetActive(true);
    bgAnimation->SetActive(true);
    PopIn(*bgAnimation, 1, 0.4f);
    // The last run hid only the panel around these, so they would otherwise show before the
    // opening burst is over.
    for (const Ref<Node>& hidden : {winTitleBG, Ref<Node>(winPopupTitleImage->GetNode()), winStatueImageRect})
        hidden->SetActive(false);
    for (const Ref<StarRain>& rain : coinDiamondAnimation) rain->GetNode().SetActive(false);
    co_await WaitForAnimationFinished(opening, 6);
    opening.GetNode().SetActive(false);

    winPopupTitleImage->SetSprite(Assets::GetSprite(isColossal ? "colossal-win" : "big-win"));
    winPopupTitleImage->GetNode().SetName(isColossal ? "ColossalTitle" : "BigTitle");
    winTitleBG->SetActive(true);
    winPopupTitleImage->GetNode().SetActive(true);
    winPopupText->SetText("0");
    // The statue climbs from below while the amount counts, and comes to rest whole behind the title, so that no edge
    // cuts it; it does not hold the celebration up.
    statueClimb.Kill();
    winStatueImageRect->SetActive(true);
    winStatueImageRect->SetPosition({0, statueStart});
    statueClimb = Tweens::MoveY(*winStatueImageRect, statueRest, statueClimbDuration).SetEase(Ease::OutCubic);
    // Runs beside the routine rather than being awaited. Halves round to the even digit: a win of
    // 0.125 ends as 0.12 in the popup, while onCount finally gets 0.125.
    Tweens::Number(this, 0, win, 2,
                   [this](double shown) {
                       winPopupText->SetText(FormatNumber(RoundHalfEven(shown, 2)));
                       if (onCount) onCount(RoundHalfEven(shown, 2));
                   })
        .SetEase(Ease::OutQuad)
        .OnComplete([this, win] {
            winPopupText->SetText(FormatNumber(RoundHalfEven(win, 2)));
            // The meter writes three decimals: it ends on the win itself, not on the count's two.
            if (onCount) onCount(win);
        });
    // Covers both the count of 2 seconds and the statue's climb of 2.5, and leaves the finished
    // amount standing before the rain.
    co_await Wait(5);
    for (const Ref<StarRain>& rain : coinDiamondAnimation) {
        rain->GetNode().SetActive(true);
        rain->PlayStarRain();
    }
    co_await Wait(4);
    ImageAnimation& closing = *secondFireWorkImageAnimation;
    // The closing burst goes on before the popup goes off, so IsSpecialWinActive has no gap
    // between them.
    closing.GetNode().SetActive(true);
    closing.StartAnimation();
    co_await Wait(0.7f);

    winPopupPanel->SetActive(false);
    for (const Ref<StarRain>& rain : coinDiamondAnimation) rain->StopStarRain();
    statueClimb.Kill();
    winPopupTitleImage->GetNode().SetName("Title");
    co_await WaitForAnimationFinished(closing, 6);
    closing.GetNode().SetActive(false);
}

// Takes about a second: half to fade in, half to hold, then the panel goes at once. An empty
// onOpaque is allowed.
Routine Celebration::WinPanelRoutine(std::function<void()> onOpaque) {
    winPanel->Require<CanvasGroup>().alpha = 0;
    winPanel->SetActive(true);
    co_await Tweens::Fade(*winPanel, 1, 0.5f);
    // Runs only at full alpha, so a change of look behind the panel is not seen.
    if (onOpaque) onOpaque();
    co_await Wait(0.5f);
    winPanel->SetActive(false);
}

} // namespace Platform::Games::SL_QOWE
