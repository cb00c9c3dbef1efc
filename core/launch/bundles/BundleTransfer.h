#pragma once

// The steps of fetching a bundle that the launcher and the download queue share. A request is aborted when the routine
// that awaits it is stopped. None has a time limit: a large bundle on a slow line takes as long as it takes. One that
// goes `StallSeconds` without a byte is given up with `StalledError`, as the line is dead however slow it was before.

#include "core/services/Common.h"
#include "engine/base/Result.h"
#include "engine/scene/Routine.h"

namespace Platform::Core::BundleTransfer {

inline constexpr double StallSeconds = 30;
inline constexpr std::string_view StalledError = "The connection stalled. Please try again.";

/// Fails with the transport's error; gives an empty text when the file names no usable version.
Task<Result<std::string>> FetchVersion(std::string versionFileUrl);
/// With no version known, any cached bundle will do.
bool IsCached(std::string_view slug, std::string_view version);

struct Download {
    /// The body is not empty, and as long as the server announced, if it did.
    bool IsWhole() const { return !bytes.empty() && (expectedBytes < 1 || expectedBytes == std::ssize(bytes)); }

    std::string bytes;
    std::int64_t expectedBytes = 0;
};

/// `progress` hears the fraction done in every frame. Fails with the transport's error.
Task<Result<Download>> Fetch(std::string url, std::function<void(float)> progress);

} // namespace Platform::Core::BundleTransfer
