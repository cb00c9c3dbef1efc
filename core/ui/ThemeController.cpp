#include "core/ui/ThemeController.h"

#include "core/services/PlatformLogger.h"
#include "core/services/auth/UserSession.h"

namespace Platform::Core {
namespace {

constexpr std::string_view logTag = "ThemeController";

/// The login screen knows no player, and shows the theme that was applied last.
void Mirror(ThemeType theme) {
    Preferences::SetString(ThemeController::PrefsKeyBase, ThemeName(theme));
    Preferences::Save();
}

} // namespace

std::string ThemeController::PrefsKey() {
    const auto session = UserSession::Instance();
    if (!session || session->UserId().empty()) return std::string(PrefsKeyBase);
    return fmt::format("{}_{}", PrefsKeyBase, session->UserId());
}

ThemeType ThemeController::CurrentTheme() {
    const std::string stored = Preferences::GetString(PrefsKey());
    for (const ThemeType theme : {ThemeType::Legacy, ThemeType::Glassy})
        if (stored == ThemeName(theme)) return theme;
    return ThemeType::Neon;
}

void ThemeController::SetTheme(ThemeType theme) {
    Preferences::SetString(PrefsKey(), ThemeName(theme));
    Mirror(theme);
    OnThemeChanged().Raise(theme);
}

void ThemeController::SyncUserTheme() {
    const ThemeType theme = CurrentTheme();
    Mirror(theme);
    PlatformLogger::Log(logTag, fmt::format("Synced user theme ({}): {}", PrefsKey(), ThemeName(theme)));
    OnThemeChanged().Raise(theme);
}

Event<ThemeType>& ThemeController::OnThemeChanged() {
    static Event<ThemeType> event;
    return event;
}

void ThemeController::Awake() {
    for (ThemeSwapGroup& group : groups) group.CacheOriginals();
    OnThemeChanged().Add(this, &ThemeController::ApplyTheme);
    UserSession::OnUserIdentified.Add(this, SyncUserTheme);
    Mirror(CurrentTheme());
    ApplyTheme(CurrentTheme());
}

void ThemeController::ApplyTheme(ThemeType theme) {
    for (ThemeSwapGroup& group : groups) group.Apply(theme);
    PlatformLogger::Log(logTag, fmt::format("Applied theme: {}", ThemeName(theme)));
}

} // namespace Platform::Core
