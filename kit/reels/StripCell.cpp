#include "kit/reels/StripCell.h"

namespace Kit {

StripCell::StripCell(const Layers& layers, Image& symbol) : symbol(symbol) {
    winBox = Picture(layers.box, "WinBox",
                     {.anchor = Anchor::Fill, .size = {28, 28}, .sprite = "win-box", .fit = Fit::Stretch})
                 .GetNode();
    animation =
        Picture(layers.frames, "WinAnimation", {.size = symbol.GetNode().Size()}).GetNode().Add<ImageAnimation>();
    animation->onLoopComplete.Add(this, [this](int loops) {
        if (loopTarget && loops >= *loopTarget) Uncover();
    });
    winLineText = Title(layers.amount, "WinLineText", {.size = {layers.amount.Size().x, 110}, .fontSize = 92});
    Clear();
}

void StripCell::EnableWinBox(const Sprite& look) {
    if (look) winBox->Require<Image>().SetSprite(look);
    winBox->SetActive(true);
    symbol->tint = Color::White;
}

void StripCell::Swell() {
    Tweens::Scale(symbol->GetNode(), 1.07f, 0.38f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
}

void StripCell::Pulse(int loops) {
    Node& node = symbol->GetNode();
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

void StripCell::ShowWinLineText(const std::string& text) {
    winLineText->SetText(text);
    AnimateTextScaleAppear(winLineText->GetNode());
}

bool StripCell::Cover(int symbolId) {
    const std::string sequence = fmt::format("win/{}", symbolId);
    if (Assets::SequenceRate(sequence) <= 0) return false;
    timeBox.Cancel();
    loopTarget.reset();
    animation->SetSequence(sequence);
    animation->RevertToInitialState();
    animation->GetNode().SetActive(true);
    FadeSymbol(0);
    return true;
}

void StripCell::PlayLoops(int loops) {
    loopTarget = loops;
    animation->StartAnimation();
}

void StripCell::PlayFor(float seconds) {
    animation->StartAnimation();
    timeBox = After(this, seconds, [this] { Uncover(); });
}

void StripCell::Uncover() {
    animation->GetNode().SetActive(false);
    FadeSymbol(1);
}

void StripCell::FadeSymbol(float alpha) {
    Tweens::Kill(symbol);
    Tweens::Fade(*symbol, alpha, 0.2f);
}

void StripCell::Clear() {
    timeBox.Cancel();
    pulsing = false;
    Tweens::KillInside(symbol->GetNode());
    symbol->GetNode().SetScale(1);
    symbol->SetAlpha(1);
    symbol->tint = Color::White;
    winBox->SetActive(false);
    animation->GetNode().SetActive(false);
    winLineText->GetNode().SetActive(false);
}

void AnimateTextScaleAppear(Node& label) {
    Tweens::Kill(label);
    label.SetScale(0);
    label.SetActive(true);
    Tweens::Sequence(label)
        .Append(Tweens::Scale(label, 1.2f, 0.15f).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(label, 1, 0.1f).SetEase(Ease::InQuad));
}

} // namespace Kit
