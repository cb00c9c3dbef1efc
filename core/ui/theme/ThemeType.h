#pragma once

#include <string_view>

namespace Platform::Core {

/// Stored by name.
enum class ThemeType { Legacy, Neon, Glassy };

constexpr std::string_view ThemeName(ThemeType theme) {
    return theme == ThemeType::Legacy ? "Legacy" : theme == ThemeType::Glassy ? "Glassy" : "Neon";
}

/// The one of three values that belongs to the theme.
template <class T> T ByTheme(ThemeType theme, T legacy, T neon, T glassy) {
    return theme == ThemeType::Legacy ? legacy : theme == ThemeType::Glassy ? glassy : neon;
}

} // namespace Platform::Core
