/*
 * Moves the dealer's hand over the cloth and lays or sweeps three fixed card pictures, which are
 * reused from round to round. A deal stores the face, sends the hand out with Reach, and flips the
 * card in from the callback at the hand's farthest point. A sweep hands each card's picture to a
 * copy that hangs on the hand and so travels with it. The hand's movement lives in one tween and
 * the middle card's show in another, and each is killed before a new one replaces it.
 */
#include "kit/andar_bahar/AnimationCall.h"

namespace Kit::AndarBahar {
namespace {

constexpr Vec2 handRest{0, 330};
constexpr float handReach = 190;

Image& HiddenCard(Node& parent, std::string name, float x, float rotation = 0) {
    Image& card = Picture(parent, std::move(name), {.at = {x, 0}, .size = AnimationCall::cardSize});
    card.GetNode().SetRotation(rotation);
    Show(card, false);
    return card;
}

} // namespace

AnimationCall::AnimationCall(Node& cloth, AudioManager& audio) : audioManager(audio) {
    // Stepped frame by frame, not by the clock: as it shows, its first picture stands for two steps.
    MiddleEffect = ImageAnimation::On(Picture(cloth, "MiddleEffect", {.size = {380, 380}}),
                                      Frames::Named("middle-effect"), true, true);
    HideMiddleEffect();
    LeftCard = HiddenCard(cloth, "LeftCard", -sideX);
    RightCard = HiddenCard(cloth, "RightCard", sideX);
    MiddleCard = HiddenCard(cloth, "MiddleCard", 0);
    hand = cloth.AddChild("Hand", {.at = handRest});
    hand->Add<CanvasGroup>(0.0f);
    MovableCard = hand->AddChild("MovableCard", {.at = {0, -150}});
    // The copies fan out under the hand: x 12, 0 and -12 with rotations -6, 0 and 6, in the order
    // right, middle, left in which the sweep fills them.
    for (int index = 0; index < 3; ++index)
        movableCards[index] = HiddenCard(*MovableCard, "SweptCard", 12.0f - index * 12, index * 6.0f - 6);
    Picture(*hand, "Picture", {.sprite = "dealer-hand"});
}

void AnimationCall::Reach(float x, float seconds, std::function<void()> release) {
    motion.Kill();
    // The copies of the last sweep hang on this node, and a hand that deals must not carry them.
    MovableCard->SetActive(false);
    motion = Tweens::Sequence(*hand)
                 .Append(Tweens::Move(*hand, {x, handReach}, seconds))
                 .Join(Tweens::Fade(*hand, 1, seconds))
                 .AppendCallback(std::move(release))
                 .AppendInterval(0.12f)
                 .Append(Tweens::Move(*hand, handRest, 0.35f).SetEase(Ease::InQuad))
                 .Join(Tweens::Fade(*hand, 0, 0.35f).SetEase(Ease::InQuad));
}

Tween AnimationCall::FlipIn(Image& card, const Sprite& face, Vec2 from, Vec2 to, float seconds) {
    audioManager->PlayWLAudio("cards");
    Node& node = card.GetNode();
    Tweens::Kill(node);
    ShowFace(card, face);
    node.SetPosition(from);
    // Width 0 is the start of the flip; height 1 also undoes the enlargement that CenterHandAnim
    // leaves on the middle card.
    node.SetScale({0, 1});
    return Tweens::Sequence(node)
        .Append(Tweens::Move(node, to, seconds))
        .Join(Tweens::ScaleX(node, 1, seconds).SetEase(Ease::OutBack));
}

void AnimationCall::DealSide(bool andar, const Sprite& face) {
    (andar ? LeftSprite : RightSprite) = face;
    const float x = andar ? -sideX : sideX;
    // The callback runs after this call has returned, so the face is captured by value. For Andar
    // the card starts at x -150.5, that is 0.7 of -215, and slides outward to -215.
    Reach(x * 0.7f, 0.12f,
          [this, andar, face, x] { FlipIn(andar ? *LeftCard : *RightCard, face, {x * 0.7f, 60}, {x, 0}, 0.3f); });
}

void AnimationCall::DealMiddle(const Sprite& face) {
    // Must be stored before the hand sets out, because CenterHandAnim takes no face and reads this
    // one when the hand arrives.
    MiddleSprite = face;
    Reach(0, 0.4f, [this] { CenterHandAnim(); });
}

void AnimationCall::CenterHandAnim() {
    // Kills the previous card's sequence as well, which could otherwise bring its effect up over
    // the new card.
    HideMiddleEffect();
    // The flip takes 0.1 s, the rest 2 s and the growth 0.25 s, so the effect appears 2.35 s after
    // the card does.
    middleTween = FlipIn(*MiddleCard, MiddleSprite, {0, 60}, {0, 0}, 0.1f)
                      .AppendInterval(2)
                      .Append(Tweens::Scale(MiddleCard->GetNode(), 1.2f, 0.25f).SetEase(Ease::OutBack))
                      .OnComplete([this] { Show(*MiddleEffect, true); });
}

// Three passes of 0.25 s and a withdrawal of 0.35 s make 1.1 s. The stored faces are kept; only
// Clear empties them.
void AnimationCall::RemoveAllCard() {
    motion.Kill();
    for (const Ref<Image>& copy : movableCards) Show(*copy, false);
    // Reach switched this node off. The copies on it are hidden first, so that it comes back bare.
    MovableCard->SetActive(true);
    const auto pass = [this](float x) { return Tweens::Move(*hand, {x, 150}, 0.25f).SetEase(Ease::Linear); };
    motion = Tweens::Sequence(*hand)
                 .Append(pass(sideX))
                 .Join(Tweens::Fade(*hand, 1, 0.2f))
                 .AppendCallback([this] { SwipCard(*RightCard, *movableCards[0]); })
                 .Append(pass(0))
                 .AppendCallback([this] {
                     SwipCard(*MiddleCard, *movableCards[1]);
                     HideMiddleEffect();
                 })
                 .Append(pass(-sideX))
                 .AppendCallback([this] { SwipCard(*LeftCard, *movableCards[2]); })
                 .Append(Tweens::Move(*hand, {-sideX * 1.5f, handRest.y}, 0.35f).SetEase(Ease::InQuad))
                 .Join(Tweens::Fade(*hand, 0, 0.35f).SetEase(Ease::InQuad))
                 .OnComplete([this] { NoHand(); });
}

void AnimationCall::SwipCard(Image& card, Image& copy) {
    // The state is read before the card is hidden. A place where no card lies hands on an empty
    // sprite instead of the face it showed earlier.
    ShowFace(copy, card.GetNode().IsActiveSelf() ? card.GetSprite() : Sprite());
    Show(card, false);
}

// Also ends a sweep, which leaves the hand at x -322.5, so that the next reach sets out from the
// resting place again.
void AnimationCall::NoHand() {
    motion.Kill();
    hand->SetPosition(handRest);
    hand->Require<CanvasGroup>().alpha = 0;
}

void AnimationCall::ShowMiddle(const Sprite& face) {
    MiddleSprite = face;
    ShowFace(*MiddleCard, face);
}

void AnimationCall::HideMiddle() { Show(*MiddleCard, false); }

void AnimationCall::HideSides() {
    Show(*LeftCard, false);
    Show(*RightCard, false);
}

void AnimationCall::HideMiddleEffect() {
    // The kill comes first, since this tween's completion is what shows the effect.
    middleTween.Kill();
    Show(*MiddleEffect, false);
}

void AnimationCall::Clear() {
    NoHand();
    HideSides();
    HideMiddleEffect();
    ShowMiddle({});
    MiddleCard->GetNode().SetPosition({0, 0});
    // Undoes the 1.2 that the middle card grows to, because ShowMiddle sets a face without
    // touching the scale.
    MiddleCard->GetNode().SetScale(1);
    LeftSprite = RightSprite = {};
}

} // namespace Kit::AndarBahar
