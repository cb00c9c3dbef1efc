#pragma once

// Texts and addresses that several panels treat alike. Their number and date forms differ, and stay with each panel.

#include <string>
#include <string_view>

namespace Platform::Core {

/// A server's type name for reading: "weekly_top_player" gives "Weekly Top Player". A word in capitals stays so.
std::string TitleCasedType(std::string_view type);

/// Whether it begins with "http://" or "https://", in any case. No other address from outside is opened or fetched.
bool IsWebAddress(std::string_view address);

/// The content network's folder for banners and changelog pictures: "prod" in production, and "dev" everywhere else.
std::string ResolveEnvironmentFolder();

} // namespace Platform::Core
