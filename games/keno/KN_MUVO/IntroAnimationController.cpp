/*
 * Plays the opening in the tray and animates the logo. The parts are built out of sight, above the
 * tray or at scale zero, and one sequence brings them in after a short delay. The first press of
 * Play takes the whole panel away, at whatever point the opening has reached.
 */
#include "IntroAnimationController.h"

namespace Platform::Games::KN_MUVO {

IntroAnimationController::IntroAnimationController(Node& panel, Game given) : game(std::move(given)) {
    mainArea = Panel(panel, "MainArea", {.at = {0, 1500}, .size = {1000, 80}, .radius = Shape::round});
    for (const Sprite& sprite : Assets::GetSprites("intro-ball")) {
        const Vec2 above{-440 + 74 * float(balls.size()), 800};
        balls.emplace_back(Picture(panel, "IntroBall", {.at = above, .size = {68, 68}, .sprite = sprite}).GetNode());
    }
    const Ref<Label> greeting = Title(panel, "Text", {.at = {110, 0}, .size = {690, 64}, .fontSize = 50});
    const auto greet = [greeting](int picks) {
        greeting->SetText(picks == 1 ? "PICK 1 NUMBER" : fmt::format("PICK UP TO {} NUMBERS", picks));
    };
    greet(GameConfig::MAX_NUMBERS);
    // Until the server's limit is known, the greeting names the game's own maximum.
    game.events->OnGameInitialized.Add(this, [greet, model = game.model] { greet(model->PlayablePicks()); });
    text = greeting->GetNode();
    text->SetScale(0);
    game.events->OnPlayButtonClicked.Add(this, &IntroAnimationController::Dismiss);
}

void IntroAnimationController::Start() {
    pending = After(this, 0.5, [this] { PlayIntro(); });
}

void IntroAnimationController::PlayIntro() {
    game.events->OnIntroAnimationStarted.Raise();
    After(this, 0.5, [this] { game.audio->Play("game-start"); });
    currentSequence = Tweens::Sequence(this)
                          .Append(Tweens::MoveY(*mainArea, 0, 0.8f).SetEase(Ease::OutBounce))
                          .Append(Tweens::Scale(*mainArea, 1.05f, 0.15f))
                          .Append(Tweens::Scale(*mainArea, 1.0f, 0.15f).SetEase(Ease::InQuad));
    // The first ball falls as the plaque lands, and the others follow 0.15 apart. With three balls
    // they start at 0.8, 0.95 and 1.1, and `at` ends at 1.25. The greeting then grows from 1.95, a
    // quarter second after the last ball has settled at 1.7.
    float at = 0.8f;
    for (const Ref<Node>& ball : balls) {
        currentSequence.Insert(at, Tweens::MoveY(*ball, 0, 0.6f).SetEase(Ease::OutBounce));
        at += 0.15f;
    }
    currentSequence.Insert(at + 0.7f, Tweens::Scale(*text, 1.0f, 0.4f).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(*text, 1.1f, 0.2f))
        .Append(Tweens::Scale(*text, 1.0f, 0.2f).SetEase(Ease::InQuad))
        .SetRealTime()
        .OnComplete([this] { game.events->OnIntroAnimationCompleted.Raise(); });
}

// Hears the press itself, so a Play that the controller refuses also dismisses the intro; later
// presses return at once. Cancelling `pending` covers a press before the opening has begun, and
// the completed event is raised even then.
void IntroAnimationController::Dismiss() {
    if (std::exchange(isDismissed, true)) return;
    pending.Cancel();
    currentSequence.Kill();
    Tweens::Scale(GetNode(), 0.0f, 0.2f).SetEase(Ease::InBack).SetRealTime().OnComplete([this] {
        GetNode().SetActive(false);
        game.events->OnIntroAnimationCompleted.Raise();
    });
}

Routine LogoAnimation::Animate() {
    const std::vector<Sprite> logoFrames = Assets::GetSequence("logo");
    while (true) {
        for (const Sprite& frame : logoFrames) {
            GetNode().Require<Image>().SetSprite(frame);
            co_await Wait(0.05);
        }
        // This wait also keeps the endless loop from spinning without a pause if the sequence has
        // no frames.
        co_await Wait(5);
    }
}

} // namespace Platform::Games::KN_MUVO
