/*
 * Builds and plays a split-flap card whose two halves are masked windows on one full face.
 * PlayFlip chains several flip steps into one sequence: random faces first, then the face of the
 * wanted value. lastShownIndex links the steps, so that each random face differs from the one
 * before it.
 */
#include "FlipCardMultiplier.h"

namespace Platform::Games::SL_CK2 {

FlipCardMultiplier& FlipCardMultiplier::Build(Node& parent, Vec2 at, const std::vector<int>& values) {
    constexpr Vec2 size{210, 290};
    Node& slot = parent.AddChild("ForthSlot", {.at = at, .size = {250, 520}});
    Image& back = Picture(slot, "Back", {.size = {250, 520}, .sprite = "forth-slot"});
    FlipCardMultiplier& card = slot.Add<FlipCardMultiplier>();
    card.ForthSlotImage = back;
    card.normalSprite = Assets::GetSprite("forth-slot");
    card.HighlightedSprite = Assets::GetSprite("forth-slot-lit");
    // Each half is a window on its half of the face, and folds flat to flip.
    const auto half = [&](std::string name, bool top) {
        // Window and face are shifted by opposite amounts, so both faces lie centred on the card.
        // With a height of 290, the top window sits at 72.5 and its face at -72.5 within it.
        Node& window =
            slot.AddChild(std::move(name), {.at = {0, top ? size.y / 4 : -size.y / 4}, .size = {size.x, size.y / 2}});
        window.Add<RectMask>();
        Image& face = Picture(window, "Face", {.at = {0, top ? -size.y / 4 : size.y / 4}, .size = size});
        return std::pair{Ref(window), Ref(face)};
    };
    std::tie(card.topHalfRect, card.topHalfImage) = half("Top", true);
    std::tie(card.bottomHalfRect, card.bottomHalfImage) = half("Bottom", false);
    Panel(slot, "Hinge", {.size = {size.x, 4}, .fill = Rgb(0x3b1d08, 0.8f)});
    for (const int value : values) {
        const Sprite face = Assets::GetSprite(fmt::format("flip/{}", value));
        // Both halves take the same full picture, as the windows do the cutting.
        card.cardData.push_back({value, face, face});
    }
    if (!card.cardData.empty()) {
        card.topHalfImage->SetSprite(card.cardData.front().topSprite);
        card.bottomHalfImage->SetSprite(card.cardData.front().bottomSprite);
    }
    return card;
}

int FlipCardMultiplier::GetRandomIndexExcluding(int exclude) const {
    // With fewer than two faces the loop below might never find another index.
    if (cardData.size() < 2) return 0;
    // Before the first flip the excluded index is -1, which bars no face.
    int index = exclude;
    while (index == exclude) index = Random::Range(0, int(cardData.size()));
    return index;
}

// Flips the top half and then the bottom one. Each sprite is swapped while its half is folded to
// zero height, so the change isn't seen. Four folds of 0.12 seconds make a step of 0.48.
Tween FlipCardMultiplier::BuildFlipStep(int index) {
    const FlipCardData face = cardData.at(index);
    return Tweens::Sequence(GetNode())
        .Append(Tweens::ScaleY(*topHalfRect, 0, halfFlipDuration).SetEase(Ease::InQuad))
        .AppendCallback([this, face] { topHalfImage->SetSprite(face.topSprite); })
        .Append(Tweens::ScaleY(*topHalfRect, 1, halfFlipDuration).SetEase(Ease::OutQuad))
        .Append(Tweens::ScaleY(*bottomHalfRect, 0, halfFlipDuration).SetEase(Ease::InQuad))
        .AppendCallback([this, face] { bottomHalfImage->SetSprite(face.bottomSprite); })
        .Append(Tweens::ScaleY(*bottomHalfRect, 1, halfFlipDuration).SetEase(Ease::OutQuad));
}

void FlipCardMultiplier::PlayFlip(int targetValue, std::function<void()> onComplete) {
    // Lit before the lookup, so the card stays lit even when the value has no face.
    ForthSlotImage->SetSprite(HighlightedSprite);
    const auto target = std::ranges::find(cardData, targetValue, &FlipCardData::value);
    if (target == cardData.end()) {
        Log::Warning("FlipCardMultiplier: no data for value {0}", targetValue);
        return;
    }
    // A new flip replaces one still running, as both would drive the same halves.
    masterSequence.Kill();
    masterSequence = Tweens::Sequence(GetNode());
    // Three shuffles and the final step take 4 x 0.48 = 1.92 seconds, within the three that
    // PresentWinFrame waits after starting the flip.
    for (int flip = 0; flip < shuffleFlips; flip++) {
        lastShownIndex = GetRandomIndexExcluding(lastShownIndex);
        masterSequence.Append(BuildFlipStep(lastShownIndex));
    }
    // Set while the sequence is being built, so ShownValue gives the target from the start of the
    // flip.
    lastShownIndex = int(target - cardData.begin());
    masterSequence.Append(BuildFlipStep(lastShownIndex));
    masterSequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

} // namespace Platform::Games::SL_CK2
