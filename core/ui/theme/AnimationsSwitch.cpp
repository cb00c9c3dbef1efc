/*
 * Keeps the animation choice in the preferences, where a missing value counts as on, and announces
 * each call that sets it.
 */
#include "core/ui/theme/AnimationsSwitch.h"

namespace Platform::Core::AnimationsSwitch {
namespace {
constexpr std::string_view key = "AnimationsEnabled";
}

bool AreAnimationsEnabled() { return Engine::Preferences::GetInt(key, 1) == 1; }

void SetAnimationsEnabled(bool enabled) {
    Engine::Preferences::SetInt(key, enabled ? 1 : 0);
    Engine::Preferences::Save();
    OnAnimationsToggled().Raise(enabled);
}

Engine::Event<bool>& OnAnimationsToggled() {
    // Built on first use, so listeners can register at any time.
    static Engine::Event<bool> event;
    return event;
}

} // namespace Platform::Core::AnimationsSwitch
