/*
 * Draws and animates one cell of the grid with tweens, which move and scale it, and routines,
 * which change its pictures frame by frame. A cell is built once and then goes round through
 * Setup, some Play calls and ResetCell. Each Play call first clears whatever was running with
 * KillActiveTweens, then stores its callbacks in the pending members and starts activeSequence or
 * a routine. The end of the animation takes the callback out of its member and calls it, so
 * emptying the members is what silences a caller's callback.
 */
#include "CellView.h"

#include "../AudioManager.h"

namespace Platform::Games::SL_TOKRA {
namespace {

constexpr float BurstFps = 45;
constexpr float BombThreadFps = 30;
constexpr float BombBlastFps = 40;
// Takes the place of a bomb's second strip when that is empty, so the number still comes up a
// moment after the explosion sound.
constexpr float WaitBombFallback = 0.35f;
constexpr float cycleFps = 24;

} // namespace

CellView& CellView::Build(Node& parent, std::string name, Vec2 size) {
    Node& cell = parent.AddChild(std::move(name), {.size = size});
    Image& symbol = Picture(cell, "Symbol", {.size = size});
    // Swollen three times as it bursts, it covers a cell and a half.
    Image& burst = Picture(cell, "Burst", {.size = size * 0.55f, .sprite = "burst"});
    Label& win = UseGlyphs(Title(cell, "WinAmount", {.size = {size.x * 1.4f, 44}, .fontSize = 40}));
    Label& multiplier =
        UseGlyphs(Title(cell, "Multiplier", {.at = {0, -6}, .size = {size.x * 1.2f, 56}, .fontSize = 50}));
    return cell.Add<CellView>(symbol, multiplier, win, burst);
}

CellView::CellView(Image& symbol, Label& multiplier, Label& winAmount, Image& burst)
    : symbolImage(symbol), burstEffectImage(burst), multiplierText(multiplier), winAmountText(winAmount) {
    // The symbol's parent is the cell's own node, so the group's alpha shows or hides all the
    // parts together.
    canvasGroup = symbol.GetNode().Parent()->GetOrAdd<CanvasGroup>();
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
    for (Graphic* graphic : {static_cast<Graphic*>(&symbol), static_cast<Graphic*>(&burst),
                             static_cast<Graphic*>(&multiplier), static_cast<Graphic*>(&winAmount)})
        graphic->raycastTarget = false;
    multiplier.SetWrap(false);
    winAmount.SetWrap(false);
    burst.GetNode().SetActive(false);
    multiplier.GetNode().SetActive(false);
    winAmount.GetNode().SetActive(false);
}

// The label is switched on as the win pulse starts but stays at scale 0 for the first 0.44 s, so
// being active isn't enough; the scale tells whether the player can see it.
bool CellView::IsShowingWinAmount() const {
    return winAmountText->GetNode().IsActiveSelf() && winAmountText->GetNode().Scale().x > 0.01f;
}

void CellView::KillActiveTweens() {
    // The callbacks are emptied before anything is stopped, so nothing below can still reach a
    // caller whose animation is being replaced.
    pendingComplete = nullptr;
    pendingDetonated = nullptr;
    pendingCellComplete = nullptr;
    activeAnimRoutine.Stop();
    activeBurstRoutine.Stop();
    activeSequence.Kill();
    for (Node* node : {&multiplierText->GetNode(), &winAmountText->GetNode(), &burstEffectImage->GetNode(),
                       &symbolImage->GetNode(), &GetNode()})
        Tweens::Kill(*node);
    // Fades run on the image and the group, not on their nodes, so the loop above doesn't cover
    // them.
    Tweens::Kill(*burstEffectImage);
    Tweens::Kill(*canvasGroup);
}

void CellView::Setup(SymbolType symbol, const Sprite* sprite, int multiplier) {
    KillActiveTweens();
    hasBaseSprite = sprite != nullptr;
    // Without a sprite the old picture stays stored, but hasBaseSprite then keeps Preface,
    // CycleFrames and CompleteAnimation from bringing it back.
    if (sprite) baseSymbolSprite = *sprite;
    currentSymbol = symbol;
    currentMultiplier = multiplier;
    if (sprite) symbolImage->SetSprite(*sprite);
    symbolImage->SetColor(Color::White);
    symbolImage->GetNode().SetActive(hasBaseSprite);
    Node& text = multiplierText->GetNode();
    if (symbol == SymbolType::MultiplierBomb) {
        symbolImage->GetNode().SetScale(1.15f);
        text.SetActive(multiplier >= 1);
        text.SetScale(1);
        if (multiplier >= 1) multiplierText->SetText(SpriteTextUtility::FormatBombMultiplier(multiplier));
    } else {
        // These sizes sit on the symbol's node while falls and pulses scale the cell's node, so
        // the two multiply: a Lollipop in a 1.24 swell is drawn at 1.75 × 1.24 = 2.17.
        // CompleteAnimation repeats the numbers and must change with them.
        symbolImage->GetNode().SetScale(symbol == SymbolType::Lollipop ? 1.75f : 1.0f);
        text.SetActive(false);
    }
    winAmountText->GetNode().SetActive(false);
    burstEffectImage->GetNode().SetActive(false);
    burstEffectImage->GetNode().SetScale(1);
    canvasGroup->alpha = 1;
    GetNode().SetScale(1);
    GetNode().SetRotation(0);
}

// With no strip, an empty one or an inactive cell nothing starts and the still picture stays. The
// routine gets its own copy of the strip, so the caller's need not outlive the animation.
void CellView::StartFrames(const FrameStrip* frames, float duration, float delay) {
    if (frames && !frames->empty() && GetNode().IsActive())
        activeAnimRoutine = StartRoutine(CycleFrames(*frames, duration, delay));
}

void CellView::PlayWinAnimation(const FrameStrip* frames, float duration, double winAmount,
                                std::function<void()> onComplete) {
    // Must come before the callback is stored, because it empties the pending members; the other
    // Play methods keep the same order.
    KillActiveTweens();
    if (GetNode().SiblingIndex() != GetNode().Parent()->ChildCount() - 1) GetNode().SetAsLastSibling();
    Node& cell = GetNode();
    pendingComplete = std::move(onComplete);
    // The pulse takes 0.16 + 0.14 + 0.14 + 0.10 = 0.54 s whatever the duration, which sets the
    // length of the frames and of the label's rise. With an amount, the sequence ends when that
    // rise does: for a duration of 0.9, at 0.44 + 0.9 = 1.34 s.
    activeSequence = Tweens::Sequence(this)
                         .Append(Tweens::Scale(cell, 1.24f, 0.16f).SetEase(Ease::OutBack))
                         .Append(Tweens::Scale(cell, 1.08f, 0.14f).SetEase(Ease::InOutQuad))
                         .Append(Tweens::Scale(cell, 1.18f, 0.14f).SetEase(Ease::OutQuad))
                         .Append(Tweens::Scale(cell, 1.0f, 0.10f).SetEase(Ease::OutQuad));
    if (winAmount > 0) {
        Node& label = winAmountText->GetNode();
        winAmountText->SetText(SpriteTextUtility::FormatWithSpriteAsset(winAmount, winAmountText.Get(), false, true));
        label.SetActive(true);
        Tweens::Kill(label);
        label.SetScale(0);
        label.SetPosition({0, 0});
        // The amount shows only 0.44 s into the pulse, as the last swell settles.
        activeSequence.Insert(0.44f, Tweens::Scale(label, 1.25f, 0.18f).SetEase(Ease::OutBack))
            .Insert(0.44f, Tweens::MoveY(label, 45, duration).SetEase(Ease::OutQuad));
    }
    // The callback is moved out of its member before the call. It may start another animation on
    // this cell or reset it, and must then neither wipe the new callback nor be destroyed while it
    // runs.
    activeSequence.OnComplete([this] {
        if (auto done = std::exchange(pendingComplete, nullptr)) done();
    });
    StartFrames(frames, duration, 0);
}

// The symbol swells and shrinks away in 0.2 s; the burst's frames run from 0.1 s to 0.38 s at the
// latest, then it fades for 0.06 s, so the callback comes after 0.44 s. The cell is left without a
// visible symbol, and the callback is where the owner takes it back.
void CellView::PlayExplodeAnimation(const FrameStrip* burstFrames, std::function<void(CellView&)> onComplete) {
    KillActiveTweens();
    winAmountText->GetNode().SetActive(false);
    pendingCellComplete = std::move(onComplete);
    Image& burst = *burstEffectImage;
    burst.GetNode().SetActive(false);
    burst.SetColor(Color::White);
    burst.GetNode().SetScale(3);
    Node& symbol = symbolImage->GetNode();
    activeSequence = Tweens::Sequence(this)
                         .Append(Tweens::Scale(symbol, 1.25f, 0.08f).SetEase(Ease::OutQuad))
                         .Append(Tweens::Scale(symbol, 0, 0.12f).SetEase(Ease::InBack))
                         .Insert(0.38f, Tweens::Fade(burst, 0, 0.06f).SetEase(Ease::InQuad));
    if (burstFrames && !burstFrames->empty() && GetNode().IsActive()) {
        burst.SetSprite(burstFrames->front());
        activeBurstRoutine = StartRoutine(CycleBurstFrames(*burstFrames, 0.28f, 0.1f));
    } else {
        burst.SetSprite("burst");
    }
    activeSequence.OnComplete([this] {
        symbolImage->GetNode().SetActive(false);
        symbolImage->GetNode().SetScale(1);
        burstEffectImage->GetNode().SetActive(false);
        burstEffectImage->SetColor(Color::White);
        if (auto done = std::exchange(pendingCellComplete, nullptr)) done(*this);
    });
}

Routine CellView::CycleBurstFrames(FrameStrip frames, float duration, float delay) {
    if (frames.empty()) co_return;
    co_await Wait(delay);
    burstEffectImage->GetNode().SetActive(true);
    co_await PlayFramesOnce(*burstEffectImage, std::move(frames), BurstFps, duration);
}

// Puts back what a broken-off animation may have left, before the cell moves. Position, the
// symbol's own scale and a bomb's number are not touched, so Setup must have run before.
void CellView::Preface() {
    Node& cell = GetNode();
    cell.SetScale(1);
    cell.SetRotation(0);
    canvasGroup->alpha = 1;
    symbolImage->GetNode().SetActive(hasBaseSprite);
    if (hasBaseSprite) symbolImage->SetSprite(baseSymbolSprite);
    burstEffectImage->GetNode().SetActive(false);
    burstEffectImage->SetColor(Color::White);
    burstEffectImage->GetNode().SetScale(1);
    winAmountText->GetNode().SetActive(false);
}

void CellView::PlayFallAnimation(Vec2 target, float duration, std::function<void()> onComplete, float delay,
                                 const FrameStrip* animFrames) {
    KillActiveTweens();
    Preface();
    Node& cell = GetNode();
    pendingComplete = std::move(onComplete);
    // The move takes 74% of the duration, and the squash on landing adds a fixed 0.18 s: a
    // duration of 0.24 gives 0.178 + 0.18 = 0.36 s until the callback, not counting the delay.
    const float move = 0.74f * duration;
    activeSequence = Tweens::Sequence(this);
    if (delay > 0) activeSequence.AppendInterval(delay);
    activeSequence.Append(Tweens::Move(cell, target, move).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(cell, Vec2(0.95f, 1.06f), move * 0.65f).SetEase(Ease::InQuad))
        .Append(Tweens::Scale(cell, Vec2(1.14f, 0.86f), 0.07f).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(cell, Vec2(0.98f, 1.02f), 0.06f).SetEase(Ease::InOutQuad))
        .Append(Tweens::Scale(cell, 1.0f, 0.05f).SetEase(Ease::OutQuad))
        .OnComplete([this] {
            if (auto done = std::exchange(pendingComplete, nullptr)) done();
        });
    StartFrames(animFrames, move, delay);
}

void CellView::PlayDropInAnimation(Vec2 target, float delay, float duration, std::function<void()> onComplete,
                                   const FrameStrip* animFrames, std::function<void()> onImpact) {
    KillActiveTweens();
    Preface();
    Node& cell = GetNode();
    pendingComplete = std::move(onComplete);
    // The impact shares this member with a bomb's detonation; a cell plays one animation at a
    // time, so the two can't meet. It fires when the move ends, before the squash, while
    // onComplete waits for the whole bounce.
    pendingDetonated = std::move(onImpact);
    const float move = 0.74f * duration;
    activeSequence = Tweens::Sequence(this);
    if (delay > 0) activeSequence.AppendInterval(delay);
    activeSequence.Append(Tweens::Move(cell, target, move).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(cell, Vec2(0.92f, 1.1f), move * 0.65f).SetEase(Ease::InQuad))
        .AppendCallback([this] {
            if (auto impact = std::exchange(pendingDetonated, nullptr)) impact();
        })
        .Append(Tweens::Scale(cell, Vec2(1.16f, 0.84f), 0.07f).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(cell, Vec2(0.96f, 1.04f), 0.07f).SetEase(Ease::InOutQuad))
        .Append(Tweens::Scale(cell, 1.0f, 0.06f).SetEase(Ease::OutQuad));
    if (currentSymbol == SymbolType::Lollipop) activeSequence.Append(Tweens::PunchScale(cell, 0.14f, 0.24f, 3, 0.3f));
    activeSequence.OnComplete([this] {
        if (auto done = std::exchange(pendingComplete, nullptr)) done();
    });
    StartFrames(animFrames, move, delay);
}

void CellView::PlayClearDropAnimation(float delay, float duration, std::function<void(CellView&)> onComplete) {
    KillActiveTweens();
    Node& cell = GetNode();
    cell.SetScale(1);
    cell.SetRotation(0);
    pendingCellComplete = std::move(onComplete);
    activeSequence = Tweens::Sequence(this);
    if (delay > 0) activeSequence.AppendInterval(delay);
    // The goal is reckoned from where the cell is now, before the delay, so the cell must not be
    // moved between this call and the start of its fall.
    activeSequence.Append(Tweens::MoveY(cell, cell.Position().y - 1100, duration).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(cell, Vec2(0.9f, 1.12f), 0.7f * duration).SetEase(Ease::InQuad))
        .OnComplete([this] {
            if (auto done = std::exchange(pendingCellComplete, nullptr)) done(*this);
        });
}

// There is no callback, so a caller has to wait a time of its own. The burst ends transparent but
// still active, until a method such as Setup, Preface or ResetCell hides it.
void CellView::PlayScatterTriggerAnimation(const FrameStrip* frames, float duration) {
    KillActiveTweens();
    Image& burst = *burstEffectImage;
    burst.SetSprite("burst");
    burst.GetNode().SetActive(true);
    burst.SetColor(Color(1, 0.9f, 0.2f, 1));
    burst.GetNode().SetScale(0);
    activeSequence = Tweens::Sequence(this)
                         .Append(Tweens::Scale(burst.GetNode(), 1.7f, 0.3f).SetEase(Ease::OutBack))
                         .Join(Tweens::Fade(burst, 0, 0.35f).SetEase(Ease::InQuad));
    StartFrames(frames, duration, 0);
}

void CellView::PlayMultiplierBombRevealAnimation(int multiplier, std::function<void()> onComplete,
                                                 const FrameStrip* threadFrames, const FrameStrip* blastFrames,
                                                 std::function<void()> onDetonated) {
    KillActiveTweens();
    currentMultiplier = multiplier;
    GetNode().SetAsLastSibling();
    Node& text = multiplierText->GetNode();
    multiplierText->SetText(SpriteTextUtility::FormatBombMultiplier(multiplier));
    text.SetActive(multiplier >= 1);
    text.SetScale(1);
    burstEffectImage->GetNode().SetActive(false);
    // An inactive cell isn't given the routine; both callbacks fire at once, detonation first, so
    // a caller waiting for them goes on.
    if (!GetNode().IsActive()) {
        if (onDetonated) onDetonated();
        if (onComplete) onComplete();
        return;
    }
    pendingComplete = std::move(onComplete);
    pendingDetonated = std::move(onDetonated);
    activeBurstRoutine = StartRoutine(
        PlayBombBlastSequence(blastFrames ? *blastFrames : FrameStrip{}, threadFrames ? *threadFrames : FrameStrip{}));
}

Routine CellView::PlayBombBlastSequence(FrameStrip first, FrameStrip second) {
    if (!first.empty()) co_await PlayFramesOnce(*symbolImage, std::move(first), BombThreadFps, 1e9f);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBombExplode();
    if (!second.empty()) co_await PlayFramesOnce(*symbolImage, std::move(second), BombBlastFps, 1e9f);
    else co_await Wait(WaitBombFallback);
    burstEffectImage->GetNode().SetActive(false);
    Node& text = multiplierText->GetNode();
    // Without a value there is no number to pop up, so the callbacks are called here, in the same
    // order as the sequence below calls them.
    if (currentMultiplier < 1) {
        if (auto detonated = std::exchange(pendingDetonated, nullptr)) detonated();
        if (auto done = std::exchange(pendingComplete, nullptr)) done();
        co_return;
    }
    text.SetActive(true);
    text.SetAsLastSibling();
    text.SetScale(0);
    // The number pops up for 0.32 s, then is hidden as the detonation is reported. The routine
    // ends here while the sequence goes on, so stopping the routine alone wouldn't silence the
    // callbacks.
    activeSequence = Tweens::Sequence(this)
                         .Append(Tweens::Scale(text, 1.4f, 0.2f).SetEase(Ease::OutBack))
                         .Append(Tweens::Scale(text, 1.0f, 0.12f).SetEase(Ease::InOutQuad))
                         .AppendCallback([this] {
                             multiplierText->GetNode().SetActive(false);
                             if (auto detonated = std::exchange(pendingDetonated, nullptr)) detonated();
                         })
                         .OnComplete([this] {
                             if (auto done = std::exchange(pendingComplete, nullptr)) done();
                         });
}

Routine CellView::PlayFramesOnce(Image& target, FrameStrip frames, float fps, float maxDuration) {
    // The limit cuts a long strip short rather than speeding it up. At 45 fps and a limit of 0.28
    // s, 20 frames would need 0.44 s; ceil(45 × 0.28) = 13, so last is 12 and the other seven
    // aren't shown. An empty strip gives -1 and ends the routine.
    const float total = std::min(float(frames.size()) / fps, maxDuration);
    const int last = std::min(int(frames.size()), int(std::ceil(fps * total))) - 1;
    if (last < 0) co_return;
    int shown = -1;
    float elapsed = 0;
    while (elapsed < total) {
        const int index = std::min(int(elapsed * fps), last);
        if (index != shown) target.SetSprite(frames[std::size_t(shown = index)]);
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
    }
    // A long game frame may have jumped past the end of the strip; the last picture is still set,
    // as the target rests on it.
    if (shown != last) target.SetSprite(frames[std::size_t(last)]);
}

// Stopped midway, it leaves a frame of the strip on the symbol, which Setup, Preface or
// CompleteAnimation replaces with the base picture.
Routine CellView::CycleFrames(FrameStrip frames, float duration, float startDelay) {
    if (frames.empty()) co_return;
    if (startDelay > 0) co_await Wait(startDelay);
    const float tick = 1 / cycleFps;
    float elapsed = 0, timer = 0;
    std::size_t index = 0;
    symbolImage->SetSprite(frames[0]);
    while (elapsed < duration) {
        co_await NextFrame();
        const float delta = Clock::DeltaTime();
        elapsed += delta;
        timer += delta;
        if (timer >= tick) {
            // A game frame of 0.1 s holds int(0.1 × 24) = 2 ticks: the strip moves on by two
            // pictures and the remaining 0.017 s stays in the timer, so the pace doesn't depend on
            // the frame rate.
            const int steps = std::max(1, int(timer / tick));
            timer -= float(steps) * tick;
            index = (index + std::size_t(steps)) % frames.size();
            symbolImage->SetSprite(frames[index]);
        }
    }
    if (hasBaseSprite) symbolImage->SetSprite(baseSymbolSprite);
}

void CellView::ResetCell() {
    KillActiveTweens();
    hasBaseSprite = false;
    GetNode().SetScale(1);
    GetNode().SetRotation(0);
    // Alpha hides the cell, while its node stays as active as it was. currentSymbol and
    // currentMultiplier keep their old values until the next Setup.
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    canvasGroup->interactable = false;
    symbolImage->SetSprite(Sprite());
    symbolImage->GetNode().SetActive(false);
    symbolImage->GetNode().SetScale(1);
    multiplierText->GetNode().SetActive(false);
    winAmountText->GetNode().SetActive(false);
    burstEffectImage->GetNode().SetActive(false);
    burstEffectImage->SetColor(Color::White);
    burstEffectImage->GetNode().SetScale(1);
}

void CellView::CompleteAnimation() {
    activeAnimRoutine.Stop();
    activeBurstRoutine.Stop();
    burstEffectImage->GetNode().SetActive(false);
    if (currentMultiplier > 0) {
        multiplierText->GetNode().SetActive(true);
        multiplierText->GetNode().SetScale(1);
    }
    // The callbacks are dropped, so a routine that counts them has to watch for the slam stop
    // itself, as GridView::LandCells does.
    pendingComplete = nullptr;
    pendingDetonated = nullptr;
    pendingCellComplete = nullptr;
    activeSequence.Kill();
    Tweens::Kill(GetNode());
    if (hasBaseSprite) {
        symbolImage->SetSprite(baseSymbolSprite);
        symbolImage->GetNode().SetActive(true);
    }
    symbolImage->GetNode().SetScale(currentSymbol == SymbolType::MultiplierBomb ? 1.15f
                                    : currentSymbol == SymbolType::Lollipop     ? 1.75f
                                                                                : 1.0f);
    // The position isn't touched, since the cell doesn't know its slot;
    // GridView::FinishAndPlaceAll sets it right afterwards.
    GetNode().SetScale(1);
    GetNode().SetRotation(0);
    canvasGroup->alpha = 1;
}

void CellView::SetClipRect(bool enabled) {
    for (const Ref<Graphic>& graphic : GetNode().GetAllInChildren<Graphic>(Search::All)) graphic->maskable = enabled;
}

} // namespace Platform::Games::SL_TOKRA
