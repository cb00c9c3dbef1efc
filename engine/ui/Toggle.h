#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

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

private:
    void Set(bool value, bool notify);
    void LateUpdate() override;
    void OnPointerClick(const PointerEvent&) override { Click(); }

    bool on;
    float shownOn = -1;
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
