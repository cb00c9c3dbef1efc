#pragma once

#include "engine/base/Event.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Control.h"

#include <optional>

namespace Engine {

/// On or off; a click flips it. Under a `ToggleGroup` it is a radio button.
class Toggle : public Control {
public:
    static constexpr bool copyable = true;

    explicit Toggle(bool on = false) : on(on) {}

    bool IsOn() const { return on; }
    void SetOn(bool value) { Set(value, true); }
    void SetOnWithoutNotify(bool value) { Set(value, false); }
    /// Flips it as a player would: nothing happens unless it accepts input.
    void Click();

    Event<bool> onValueChanged;
    /// Faded in while it is on, and while it is off.
    Ref<Node> onLook, offLook;
    /// Slides from the left end of its parent to the right end.
    Ref<Node> knob;

    /// A slide of a set length and ease, from wherever the knob stands when it flips.
    struct Slide {
        float seconds = 0.1f;
        Ease ease = Ease::OutQuad;
    };
    /// Unset, the knob and the looks close in on their end as the other controls' looks do, a fraction each frame.
    std::optional<Slide> slide;

private:
    void Set(bool value, bool notify);
    void LateUpdate() override;
    void OnPointerClick(const PointerEvent&) override { Click(); }

    bool on;
    float shownOn = -1;
    /// Where the set slide began, and how far it has run.
    float slideFrom = 0;
    float slideElapsed = 0;
};

/// At most one of the toggles under its node is on.
class ToggleGroup : public Component {
public:
    static constexpr bool copyable = true;

    std::vector<Ref<Toggle>> Toggles() const;
    /// Null when none is on.
    Toggle* ActiveToggle() const;

    /// Whether a click may switch off the one that is on.
    bool allowSwitchOff = false;
};

} // namespace Engine
