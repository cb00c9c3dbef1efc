/*
 * Switches toggles and keeps at most one on in a group as they are switched on. Set changes the
 * state at once, and LateUpdate moves shownOn, the state on show, after it.
 */
#include "engine/ui/Toggle.h"

#include "engine/render/CanvasGroup.h"

namespace Engine {

void Toggle::Click() {
    if (!AcceptsInput()) return;
    const ToggleGroup* group = GetNode().GetInParent<ToggleGroup>();
    if (!on || !group || group->allowSwitchOff) SetOn(!on);
}

void Toggle::Set(bool value, bool notify) {
    if (std::exchange(on, value) == value) return;
    // A change in mid-slide starts from where the knob is, such as 0.3. A negative shownOn has no
    // such place, so the slide starts from the old state.
    slideFrom = shownOn < 0 ? (on ? 0.0f : 1.0f) : shownOn;
    slideElapsed = 0;
    if (const ToggleGroup* group = on ? GetNode().GetInParent<ToggleGroup>() : nullptr)
        for (const Ref<Toggle>& other : group->Toggles())
            if (other && other.Get() != this) other->Set(false, notify);
    // Listeners of the toggles switched off above run first and may have destroyed this one.
    if (notify && IsAlive()) onValueChanged.Raise(value);
}

void Toggle::LateUpdate() {
    const float goal = on ? 1 : 0;
    if (shownOn != goal) {
        if (slide && shownOn >= 0) {
            slideElapsed += Clock::RealDeltaTime();
            const float t = slide->seconds > 0 ? std::min(slideElapsed / slide->seconds, 1.0f) : 1.0f;
            shownOn = t >= 1 ? goal : Lerp(slideFrom, goal, Eased(slide->ease, t));
        } else {
            // Snaps when close, since repeated shares would only near the goal.
            shownOn = std::abs(goal - shownOn) < 0.01f ? goal : Lerp(shownOn, goal, LookStep());
        }
        if (onLook) onLook->GetOrAdd<CanvasGroup>().alpha = shownOn;
        if (offLook) offLook->GetOrAdd<CanvasGroup>().alpha = 1 - shownOn;
        if (knob) {
            // Anchors and pivot move together, so the knob's edges meet the ends of its parent at
            // 0 and 1.
            const Vec2 point{shownOn, 0.5f};
            knob->SetAnchor({point, point, point});
        }
    }
    Control::LateUpdate();
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> toggles = GetNode().GetAllInChildren<Toggle>(Search::All);
    // Leaves out toggles whose nearest group is a nested one.
    std::erase_if(toggles,
                  [&](const Ref<Toggle>& toggle) { return toggle->GetNode().GetInParent<ToggleGroup>() != this; });
    return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : Toggles())
        if (toggle->IsOn()) return toggle.Get();
    return nullptr;
}

} // namespace Engine
