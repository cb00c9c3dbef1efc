/*
 * Turns pointer state into a look. Pointer events only count hovers and presses; once a frame
 * `LateUpdate` picks a goal tint, scale and sprite from them and eases toward it, and `Show`
 * writes to the tree only what changed.
 */
#include "engine/ui/Control.h"

#include "engine/render/Visibility.h"

namespace Engine {
namespace {

/// A control of this size swells by the whole of `Feedback::swell`; a larger one by as many units.
constexpr float fullSwellSize = 200;

// Stops at nested controls, which tint their own parts.
void TintUnder(const Node& node, Color tint) {
    for (const auto& component : node.ComponentsView())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->tint = tint;
    for (const auto& child : node.ChildrenView())
        if (!child->Get<Control>()) TintUnder(*child, tint);
}

bool IsNear(Color a, Color b) {
    const Color gap = a - b;
    return std::abs(gap.r) + std::abs(gap.g) + std::abs(gap.b) + std::abs(gap.a) < 0.01f;
}

} // namespace

// Hover, press and scale start afresh, but the tint is kept, so that `Show` sees a difference from
// the new goal and repaints the copy.
Control::Control(const Control& original)
    : Component(original), image(original.image), feedback(original.feedback), sprites(original.sprites),
      interactable(original.interactable), tint(original.tint) {}

bool Control::AcceptsInput() const {
    return interactable && IsActiveAndEnabled() && Visibility::IsInteractable(GetNode());
}

void Control::Awake() {
    if (!image) image = GetNode().Get<Image>();
    if (Graphic* face = image ? image.Get() : GetNode().Get<Graphic>()) face->raycastTarget = true;
}

void Control::OnDisable() {
    // An exit or release may not arrive while disabled, so the counts are cleared here. Clearing
    // `shown` makes the next look appear at once.
    hovers = 0;
    presses = 0;
    shown = false;
    Show(Color::White, 1);
}

void Control::LateUpdate() {
    Color goalTint = interactable ? Color::White : feedback.disabled;
    const Sprite* sprite = interactable ? &sprites.normal : &sprites.disabled;
    float goalScale = 1;
    if ((IsHovered() || IsPressed()) && AcceptsInput()) {
        const Vec2 size = GetNode().Size();
        // At 400x80 a swell of 0.05 becomes 0.025, which is 10 units, as for a control 200 wide.
        const float swell = feedback.swell * fullSwellSize / std::max({size.x, size.y, fullSwellSize});
        goalTint = IsPressed() ? feedback.pressed : feedback.hover;
        goalScale = IsPressed() ? 1 - swell : 1 + swell;
        sprite = IsPressed() ? &sprites.pressed : &sprites.hover;
    }
    if (sprites.normal && image) {
        image->SetSprite(*sprite ? *sprite : sprites.normal);
        // A state with its own picture isn't tinted as well; one that falls back to `normal` keeps
        // its tint.
        if (*sprite) goalTint = Color::White;
    }
    // Easing alone only approaches the goal, so the last bit is a jump, after which `Show` has
    // nothing to write.
    if (IsNear(tint, goalTint) && std::abs(scale - goalScale) < 0.001f) Show(goalTint, goalScale);
    else Show(Lerp(tint, goalTint, LookStep()), Lerp(scale, goalScale, LookStep()));
    shown = true;
}

void Control::Show(Color newTint, float newScale) {
    // Nodes added under a tinted control lack its tint, so a changed tree is painted again unless
    // the tint is white.
    if (newTint != tint || (tint != Color::White && tintedTree != Node::TreeVersion())) {
        tint = newTint;
        tintedTree = Node::TreeVersion();
        TintUnder(GetNode(), tint);
    }
    if (std::exchange(scale, newScale) != newScale) GetNode().SetLookScale(scale);
}

} // namespace Engine
