#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace Engine {

/// How a control shows its state. It uses `Graphic::tint` and `Node::SetLookScale`, so colours and scales, and the
/// tweens on them, stay the caller's.
struct Feedback {
    Color hover{1.12f, 1.12f, 1.12f, 1};
    Color pressed{0.8f, 0.8f, 0.8f, 1};
    Color disabled{0.55f, 0.55f, 0.55f, 0.8f};
    /// How much it grows under the pointer and shrinks when pressed, as a fraction; less for a large control.
    float swell = 0.05f;

    static constexpr Feedback None() { return {Color::White, Color::White, Color::White, 0}; }
};

/// Pictures that a control's `image` shows in each state. It is used once `normal` is set, which also stands in for
/// any that is empty.
struct SpriteSwap {
    Sprite normal = {};
    Sprite hover = {};
    Sprite pressed = {};
    Sprite disabled = {};
};

/// The base of the widgets that a pointer works. One that is not interactable still takes presses, so other handlers
/// on its node hear them and nothing behind it does.
class Control : public Component, public PointerHandler {
public:
    Control() = default;
    /// A copy is not under the original's pointer.
    Control(const Control& original);

    /// Its own flag, whatever the groups above it say.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    /// Whether it is active and interactable, and no `CanvasGroup` above it refuses input.
    bool AcceptsInput() const;
    bool IsHovered() const { return hovers > 0; }
    bool IsPressed() const { return presses > 0; }

    /// Its face; by default the image on its own node, which becomes a raycast target.
    Ref<Image> image;
    Feedback feedback;
    SpriteSwap sprites;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    Cursor GetCursor() const override { return AcceptsInput() ? Cursor::Hand : Cursor::Arrow; }
    void OnPointerEnter(const PointerEvent&) override { ++hovers; }
    void OnPointerExit(const PointerEvent&) override { hovers = std::max(hovers - 1, 0); }
    void OnPointerDown(const PointerEvent&) override { ++presses; }
    void OnPointerUp(const PointerEvent&) override { presses = std::max(presses - 1, 0); }

    /// How far an animated look moves toward its goal in this frame: all the way when the control has just appeared.
    float LookStep() const { return shown ? 1 - std::exp(-24 * Clock::RealDeltaTime()) : 1; }

private:
    void Show(Color newTint, float newScale);

    bool interactable = true;
    bool shown = false;
    int hovers = 0;
    int presses = 0;
    Color tint = Color::White;
    float scale = 1;
    std::uint64_t tintedTree = 0;
};

} // namespace Engine
