/*
 * Presents a win on one cell, over its symbol: a box, a frame sequence or a rig, and an amount.
 * Frames run in two ways: Cover shows them and PlayLoops or PlayFor starts them, while the Stage
 * methods prepare an animation that waits for StartStagedAnimation. The symbol is hidden while
 * either stands in for it, and Uncover, StopWinAnimation or Lower brings it back. The timers, the
 * loop target and the staged callback are shared by these ways, so each new start first drops what
 * the last one left.
 */
#include "kit/reels/StripCell.h"

#include "kit/widgets/SpriteNumberFormatter.h"

namespace Kit {

StripCell::StripCell(const Layers& layers, Image& symbol) : symbol(symbol) {
    winBox = Picture(layers.box, "WinBox",
                     {.anchor = Anchor::Fill, .size = {28, 28}, .sprite = "win-box", .fit = Fit::Stretch})
                 .GetNode();
    animation =
        Picture(layers.frames, "WinAnimation", {.size = symbol.GetNode().Size()}).GetNode().Add<ImageAnimation>();
    // Runs after every loop of the frames. Uncover leaves the staged callback in place, so the
    // callback is still called on the loop that reaches the target.
    animation->onLoopComplete.Add(this, [this](int loops) {
        if (loopTarget && loops >= *loopTarget) Uncover();
        if (stagedOnFinished) stagedOnFinished();
    });
    winLineText = Title(layers.amount, "WinLineText", {.size = {layers.amount.Size().x, 110}, .fontSize = 92});
    Node& rig = layers.frames.AddChild("WinRig", {.size = symbol.GetNode().Size()});
    skeletalGraphic = rig.Add<RigGraphic>();
    skeletalGraphic->frozen = true;
    rig.SetActive(false);
    // Comes last, as it resets the box, frames, rig and text made above.
    Clear();
}

void StripCell::EnableWinBox(const Sprite& look) {
    // An empty look keeps the sprite the box already has.
    if (look) winBox->Require<Image>().SetSprite(look);
    winBox->SetActive(true);
    symbol->tint = Color::White;
}

void StripCell::Swell() {
    // Has no end of its own; Pulse and Lower stop it by killing the tweens inside the symbol's
    // node.
    Tweens::Scale(symbol->GetNode(), 1.07f, 0.38f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
}

void StripCell::Pulse(int loops) {
    Node& node = symbol->GetNode();
    // A swell or an earlier pulse would otherwise go on pulling at the same scale and alpha.
    Tweens::KillInside(node);
    node.SetScale(1);
    symbol->SetAlpha(1);
    pulsing = true;
    Tweens::Sequence(node)
        .Append(Tweens::Scale(node, 1.15f, 0.25f).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(node, 1, 0.25f).SetEase(Ease::InQuad))
        .Join(Tweens::Sequence(node)
                  .Append(Tweens::Fade(*symbol, 0.4f, 0.12f).SetEase(Ease::OutQuad))
                  .Append(Tweens::Fade(*symbol, 1, 0.12f).SetEase(Ease::InQuad)))
        .SetLoops(std::max(loops, 1))
        .OnComplete([this] {
            symbol->GetNode().SetScale(1);
            symbol->SetAlpha(1);
            pulsing = false;
        });
}

void StripCell::ShowWinLineText(const std::string& text, bool pops) {
    winLineText->SetText(text);
    Node& label = winLineText->GetNode();
    if (pops) {
        AnimateTextScaleAppear(label);
        return;
    }
    // Ends a pop that may still be running, which would go on changing the scale set here.
    Tweens::Kill(label);
    label.SetScale(1);
    label.SetActive(true);
}

bool StripCell::Cover(int symbolId, FramePace pace, float fadeIn) {
    return Cover(fmt::format("win/{}", symbolId), pace, fadeIn);
}

bool StripCell::Cover(std::string_view sequence, FramePace pace, float fadeIn) {
    // Leaves the cell untouched when there are no frames, so the caller can show the win in
    // another way.
    if (!HasFrames(sequence)) return false;
    timeBox.Cancel();
    frameStart.Cancel();
    loopTarget.reset();
    // A callback from an earlier staging would otherwise be called by the loops of these frames.
    stagedOnFinished = nullptr;
    animation->SetSequence(sequence);
    // Covered frames loop until their loops or their time are over, whatever a staged single pass left behind,
    // unless the pace asks for one pass.
    animation->doLoopAnimation = !pace.once;
    // A pass length wins over a speed when both are given; with neither, the sequence's own
    // setting stands.
    if (pace.passSeconds > 0) {
        animation->dynamicLoopDuration = pace.passSeconds;
    } else if (pace.speed > 0) {
        animation->useDynamicFramerate = false;
        animation->AnimationSpeed = pace.speed;
    }
    animation->RevertToInitialState();
    ShowFrames();
    // Must follow ShowFrames, which sets the frames to full alpha.
    if (fadeIn > 0) {
        Image& frames = animation->GetNode().Require<Image>();
        frames.SetAlpha(0);
        Tweens::Fade(frames, 1, fadeIn);
    }
    FadeSymbol(0, pace.symbolFade);
    return true;
}

void StripCell::PlayLoops(int loops) {
    // With 2, the handler in the constructor uncovers the cell when the second loop completes.
    loopTarget = loops;
    animation->StartAnimation();
}

void StripCell::PlayFor(float seconds, float startsAfter) {
    if (startsAfter > 0) frameStart = After(this, startsAfter, [this] { animation->StartAnimation(); });
    else animation->StartAnimation();
    // Both timers start now, so the delay is part of the time: 3 seconds with a start after 1
    // leave 2 of play.
    timeBox = After(this, seconds, [this] { Uncover(); });
}

void StripCell::Uncover() {
    // The symbol stands again at once and the frames fade out over it, so that the cell is never empty on the way.
    timeBox.Cancel();
    frameStart.Cancel();
    loopTarget.reset();
    Tweens::Kill(symbol);
    symbol->SetAlpha(1);
    animation->CancelAllPending();
    uncovering = true;
    Tweens::Kill(animation->GetNode().Require<Image>());
    // The fade may outlast the cell, so its end checks the reference before hiding the frames.
    Tweens::Fade(animation->GetNode().Require<Image>(), 0, uncoverDuration).OnComplete([cell = Ref<StripCell>(this)] {
        if (cell) cell->HideFrames();
    });
}

void StripCell::ShowFrames() {
    Image& frames = animation->GetNode().Require<Image>();
    // Stops a fade left by Uncover, whose end would hide the frames just shown.
    Tweens::Kill(frames);
    frames.SetAlpha(1);
    uncovering = false;
    animation->GetNode().SetActive(true);
}

void StripCell::HideFrames() {
    Image& frames = animation->GetNode().Require<Image>();
    Tweens::Kill(frames);
    // Full alpha is restored for the next showing, since Uncover has faded the frames to 0.
    frames.SetAlpha(1);
    uncovering = false;
    animation->GetNode().SetActive(false);
}

void StripCell::FadeSymbol(float alpha, float seconds) {
    Tweens::Kill(symbol);
    Tweens::Fade(*symbol, alpha, seconds);
}

bool StripCell::StageSkeletalAnimation(int symbolId, const Rig& rig, const std::string& animationName,
                                       const std::string& skinName, std::function<void()> onFinished, bool loop) {
    // Every refusal comes before the first change, so on false the cell looks as it did.
    if (!rig || animationName.empty()) return false;
    if (!rig.HasAnimation(animationName)) {
        Log::Error("[SlotSymbolView] Symbol {0}: skeleton has no animation '{1}'. Check the symbolWinAnims entry on "
                   "SlotView.",
                   symbolId, animationName);
        return false;
    }
    // Clears away the frames only when the cell turns from frames to a rig; a cell already in rig
    // mode has done so.
    if (!skeletalMode) {
        timeBox.Cancel();
        frameStart.Cancel();
        loopTarget.reset();
        animation->StopAnimation();
        HideFrames();
        frameAnimationStaged = false;
    }
    skeletalMode = true;
    // The rig is set again only when it differs from the last one; the tracks and pose are reset
    // either way.
    if (appliedSkeleton != rig) {
        skeletalGraphic->SetRig(rig);
        appliedSkeleton = rig;
    }
    skeletalGraphic->ClearTracks();
    skeletalGraphic->SetToSetupPose();
    if (!skinName.empty() && skinName != skeletalGraphic->Skin()) skeletalGraphic->SetSkin(skinName);
    // Stands in its setup pose until StartStagedAnimation lets it run.
    skeletalGraphic->frozen = true;
    skeletalGraphic->SetAlpha(1);
    skeletalGraphic->GetNode().SetActive(true);
    // The rig stands in the symbol's place.
    Tweens::Kill(symbol);
    symbol->SetAlpha(0);
    stagedSkeletalAnimation = animationName;
    stagedSkeletalLoop = loop;
    stagedOnFinished = std::move(onFinished);
    return true;
}

bool StripCell::StageFrameAnimation(const std::string& sequence, float animationSpeed, std::function<void()> onFinished,
                                    bool loop) {
    // A cell in rig mode refuses frames until EndRig has run, by way of StopWinAnimation or Lower.
    if (skeletalMode || Assets::SequenceRate(sequence) <= 0) return false;
    timeBox.Cancel();
    frameStart.Cancel();
    loopTarget.reset();
    animation->StopAnimation();
    // A positive speed fixes the frame rate; otherwise SetSequence sets up the pace.
    if (animationSpeed > 0) {
        animation->textureArray = Assets::GetSequence(sequence);
        animation->useDynamicFramerate = false;
        animation->AnimationSpeed = animationSpeed;
    } else {
        animation->SetSequence(sequence);
    }
    animation->doLoopAnimation = loop;
    animation->RevertToInitialState();
    ShowFrames();
    FadeSymbol(0);
    // StartStagedAnimation looks for a rig's animation first, so a leftover name would win over
    // these frames.
    stagedSkeletalAnimation.clear();
    frameAnimationStaged = true;
    stagedOnFinished = std::move(onFinished);
    return true;
}

void StripCell::StartStagedAnimation() {
    if (!stagedSkeletalAnimation.empty()) {
        skeletalGraphic->frozen = false;
        // Taking the name out makes the staging good for one start; a second call finds nothing to
        // play.
        const Ref<RigPlayback> playback =
            skeletalGraphic->Play(std::exchange(stagedSkeletalAnimation, {}), stagedSkeletalLoop);
        if (playback)
            playback->onComplete.Add(this, [this, loop = stagedSkeletalLoop] {
                // Goes before StopWinAnimation, which drops the callback.
                if (stagedOnFinished) stagedOnFinished();
                // A single pass gives the symbol back; a loop plays until it is stopped.
                if (!loop && !holdsPassEnd) StopWinAnimation(0);
            });
        return;
    }
    // Also clears the flag, so that calling twice does not start the frames again.
    if (!std::exchange(frameAnimationStaged, false)) return;
    // A single pass uncovers the cell at its first completed loop. When the end is held no target
    // is set, and the symbol stays hidden until the cell is stopped or lowered.
    if (!animation->doLoopAnimation && !holdsPassEnd) loopTarget = 1;
    animation->StartAnimation();
}

// Does not bring the symbol back: both callers set its alpha afterwards.
void StripCell::EndRig() {
    skeletalGraphic->ClearTracks();
    skeletalGraphic->SetToSetupPose();
    skeletalGraphic->frozen = true;
    skeletalGraphic->GetNode().SetActive(false);
    stagedSkeletalAnimation.clear();
    skeletalMode = false;
}

void StripCell::StopWinAnimation(float fadeDuration) {
    timeBox.Cancel();
    frameStart.Cancel();
    loopTarget.reset();
    stagedOnFinished = nullptr;
    frameAnimationStaged = false;
    animation->doLoopAnimation = false;
    animation->StopAnimation();
    HideFrames();
    // Must come before SetSymbolAlpha, which would fade the rig instead of the symbol while rig
    // mode is on.
    if (skeletalMode) EndRig();
    SetSymbolAlpha(1, fadeDuration);
}

void StripCell::SetSymbolAlpha(float alpha, float duration) {
    Graphic& target = skeletalMode ? static_cast<Graphic&>(*skeletalGraphic) : *symbol;
    Tweens::Kill(target);
    if (duration > 0) Tweens::Fade(target, alpha, duration);
    else target.SetAlpha(alpha);
}

void StripCell::ShowWinText(double amount) {
    // The glyph sheet is looked up once, at the first amount; if there is none, the text stays in
    // its font for good.
    if (!std::exchange(glyphsReady, true)) {
        if (const auto sheet = Assets::FindGlyphSheet("digits")) {
            winLineText->SetGlyphSheet(sheet);
            // The glyphs keep their own colours.
            winLineText->SetColor(Color::White);
            usesGlyphs = true;
        }
    }
    if (usesGlyphs) winLineText->SetText(SpriteNumberFormatter::Format(amount, 3, false, true));
    else winLineText->SetText(FormatNumber(amount, "0.###"));
    Node& label = winLineText->GetNode();
    Tweens::Kill(*winLineText);
    if (!winTextGrows) {
        // At its own size: it fades in unless it stands whole already.
        if (!label.IsActiveSelf()) {
            label.SetActive(true);
            // Hidden text rests at full alpha, so it has to drop to 0 here for the fade-in to
            // show.
            SetWinTextAlpha(0);
        }
        if (winLineText->Alpha() < 0.999f) Tweens::Fade(*winLineText, 1, winTextFadeDuration);
        return;
    }
    Tweens::Kill(label);
    if (!label.IsActiveSelf()) {
        label.SetActive(true);
        SetWinTextAlpha(0);
    }
    label.SetScale(0.75f);
    Tweens::Scale(label, 1, 0.25f).SetEase(Ease::OutBack);
    Tweens::Fade(*winLineText, 1, winTextFadeDuration);
}

void StripCell::HideWinText(float fadeDuration) {
    // A negative or NaN duration asks for the default one, while 0 hides the text at once.
    if (fadeDuration < 0 || std::isnan(fadeDuration)) fadeDuration = winTextFadeDuration;
    Node& label = winLineText->GetNode();
    Tweens::Kill(*winLineText);
    Tweens::Kill(label);
    // Leaves the label whole for its next use, as ShowWinLineText sets no alpha. It holds
    // references to the label and text, not the cell, because it may run when a fade ends.
    const auto hide = [label = Ref(label), text = winLineText] {
        label->SetActive(false);
        text->SetAlpha(1);
        label->SetScale(1);
    };
    if (fadeDuration <= 0 || !label.IsActiveSelf()) return hide();
    Tweens::Fade(*winLineText, 0, fadeDuration).OnComplete(hide);
}

void StripCell::SetWinTextAlpha(float alpha) { winLineText->SetAlpha(alpha); }

void StripCell::Clear() {
    Lower();
    HideWinText(0);
}

// Puts the cell back to its plain look but leaves the amount standing; Clear removes that too.
void StripCell::Lower() {
    timeBox.Cancel();
    frameStart.Cancel();
    stagedOnFinished = nullptr;
    frameAnimationStaged = false;
    if (skeletalMode) EndRig();
    pulsing = false;
    Tweens::KillInside(symbol->GetNode());
    // Killed tweens may stop halfway, so scale and alpha are set back by hand.
    symbol->GetNode().SetScale(1);
    symbol->SetAlpha(1);
    symbol->tint = Color::White;
    winBox->SetActive(false);
    HideFrames();
}

void AnimateTextScaleAppear(Node& label) {
    Tweens::Kill(label);
    // Grows from nothing to 1.2 in 0.15 s and settles at 1 in another 0.1 s.
    label.SetScale(0);
    label.SetActive(true);
    Tweens::Sequence(label)
        .Append(Tweens::Scale(label, 1.2f, 0.15f).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(label, 1, 0.1f).SetEase(Ease::InQuad));
}

} // namespace Kit
