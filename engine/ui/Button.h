#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

namespace Engine {

class Label;

class Button : public Control {
public:
    static constexpr bool copyable = true;

    /// Clicks it as a player would: nothing happens unless it accepts input.
    void Click() {
        if (AcceptsInput()) onClick.Raise();
    }

    Event<> onClick;
    /// Set by the builders, when the button has them.
    Ref<Label> label;
    Ref<Image> icon;

private:
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

} // namespace Engine
