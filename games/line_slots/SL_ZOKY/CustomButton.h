#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_ZOKY {

using namespace Kit;

/// A button's pressed look: its icon turns to `sprite_active` under a press that the button takes, and back to
/// `sprite_idle` as it is let go.
class CustomButton : public Component, public PointerHandler {
public:
    CustomButton(Button& btn, Sprite sprite_active)
        : btn(btn), image(btn.icon), sprite_active(std::move(sprite_active)), sprite_idle(btn.icon->GetSprite()) {}

private:
    void OnPointerDown(const PointerEvent&) override {
        if (btn->AcceptsInput()) image->SetSprite(sprite_active);
    }
    // Also when the press has just locked the button, so that no pressed look stays over a spin.
    void OnPointerUp(const PointerEvent&) override { image->SetSprite(sprite_idle); }

    Ref<Button> btn;
    Ref<Image> image;
    Sprite sprite_active, sprite_idle;
};

} // namespace Platform::Games::SL_ZOKY
