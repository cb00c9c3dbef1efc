#pragma once

// Where a game's bundle lies. The launch answer names either the bundle or a "version.json", beside which the bundle
// of each version lies as "<slug>.v.<version>". An empty text stands for none.

#include "core/services/api/GameRecords.h"

namespace Platform::Core::PlatformBundleUtils {

/// Without the blanks, quotes and brackets that pasting leaves at its end.
std::string CleanUrl(std::string_view address);
bool IsVersionJsonUrl(std::string_view address);
/// A relative address is taken from the launch address's host.
std::string ResolveBundleUrl(const GamePlayData& answer);
std::string BuildVersionedBundleUrl(std::string_view versionFileUrl, std::string_view slug, std::string_view version);
/// A version that could change which file is fetched or written counts as none.
std::string ParseRemoteVersion(std::string_view text);

} // namespace Platform::Core::PlatformBundleUtils
