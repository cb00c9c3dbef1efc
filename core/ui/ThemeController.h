#pragma once

#include "core/ui/theme/ThemeSwapGroup.h"

namespace Platform::Core {

/// The player's theme, which lives in the preferences. The one component, among the managers, follows the signed-in
/// player, and applies swaps to what lies outside any view.
class ThemeController : public Component {
public:
    static constexpr std::string_view PrefsKeyBase = "SelectedTheme";

    /// The signed-in player's own key, else the one that mirrors the theme applied last.
    static std::string PrefsKey();
    static ThemeType CurrentTheme();
    static void SetTheme(ThemeType theme);
    /// For when the signed-in player has changed.
    static void SyncUserTheme();
    static Event<ThemeType>& OnThemeChanged();

    explicit ThemeController(std::vector<ThemeSwapGroup> groups = {}) : groups(std::move(groups)) {}
    void ApplyTheme(ThemeType theme);

private:
    void Awake() override;

    std::vector<ThemeSwapGroup> groups;
};

} // namespace Platform::Core
