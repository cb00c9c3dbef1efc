/*
 * Plays the reveal of a multiplier as overlapping steps: the dragon breathes, the flame follows,
 * the number grows and then enters the history. The animations run as routines of their own, so
 * the main routine keeps its fixed length whatever theirs is.
 */
#include "Dragon.h"

#include "kit/table/TableWidgets.h"

namespace Platform::Games::OT_ZYFO {

namespace {

ImageAnimation& Animated(Node& parent, std::string name, Vec2 at, float size, const std::string& sequence, bool loops) {
    Node& node = Picture(parent, std::move(name), {.at = at, .size = Vec2(size), .sprite = "dragon"}).GetNode();
    // The node is off before the animation is set up, and StartonShow lets PlayOnce start the
    // sequence just by activating it.
    node.SetActive(false);
    ImageAnimation& animation = node.Add<ImageAnimation>();
    animation.SetSequence(sequence);
    animation.doLoopAnimation = loops;
    animation.StartonShow = true;
    return animation;
}

} // namespace

Dragon& Dragon::Build(Node& table, Vec2 at, GameAudio& audio) {
    Node& node = Group(table, "Dragon", {.at = at});
    return node.Add<Dragon>(node, audio);
}

Dragon::Dragon(Node& node, GameAudio& audio) : audio(audio) {
    constexpr Vec2 medalAt{220, 20};
    Picture(node, "Glow", {.size = {420, 420}, .sprite = "fx/glow", .color = Rgb(0xffb347, 0.35f)});
    Picture(node, "Medal", {.at = medalAt, .size = {160, 160}, .sprite = "medal"});
    resting = Animated(node, "Resting", {0, 0}, 250, "rest", true).GetNode();
    // The resting picture is the only one visible between reveals; PlayOnce hides it while the
    // breathing one takes its place.
    resting->SetActive(true);
    breathing = Animated(node, "Breathing", {0, 0}, 250, "breathe", false);
    flame = Animated(node, "Fire", {170, 40}, 220, "fire", false);
    XMultiplier_Text = Title(node, "Multiplier", {.at = medalAt, .size = {112, 80}, .text = "x?", .fontSize = 64});
    history = Row(node, "History", {.at = {20, -170}, .size = {280, 48}, .spacing = 10, .align = Anchor::Left});
}

Routine Dragon::DragonRoutine(int multiplier) {
    Node& text = XMultiplier_Text->GetNode();
    text.SetActive(false);
    StartRoutine(PlayOnce(breathing, resting));
    co_await Wait(0.35);
    StartRoutine(PlayOnce(flame, nullptr));
    audio->Play("wild");
    XMultiplier_Text->SetText(fmt::format("x{}", multiplier));
    text.SetScale(0.2f);
    text.SetActive(true);
    // The entry joins the history only when the number has reached full size, half a second after
    // it appears.
    Tweens::Scale(text, 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete([=, this] { AddMultiplierHistory(multiplier); });
    co_await Wait(1);
}

// Waits for the animation to report that it has stopped, then puts back the node it stood in for.
// The flame replaces nothing and passes null.
Routine Dragon::PlayOnce(Ref<ImageAnimation> animation, Ref<Node> replaced) {
    if (replaced) replaced->SetActive(false);
    animation->GetNode().SetActive(true);
    co_await WaitUntil([animation] { return animation->State() == ImageState::NONE; });
    animation->GetNode().SetActive(false);
    if (replaced) replaced->SetActive(true);
}

void Dragon::AddMultiplierHistory(int multiplier) {
    const Badge entry(*history, "Entry", {}, {84, 46});
    entry.Show(fmt::format("x{}", multiplier));
    entry.node->SetAsFirstSibling();
    // New entries go to the front, so the fourth child is the oldest.
    if (history->ChildCount() > 3) history->Child(3).Destroy();
}

} // namespace Platform::Games::OT_ZYFO
