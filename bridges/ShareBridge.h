#pragma once

#include <string>
#include <string_view>

namespace Platform {

struct ShareRequest {
    std::string text;
    std::string link = {};
    std::string subject = {};
    /// A phone app's package name. Without one the player chooses where it goes.
    std::string targetPackage = {};
};

/// Hands messages to other applications.
namespace ShareBridge {

/// The share sheet. The desktop's is a new e-mail; it has no phone apps, so a request aimed at one gives false and
/// the caller takes its next way.
bool Share(const ShareRequest& request);

/// Opens a web address, or an app's own ("whatsapp://send?text=...", "instagram://direct_v2"), which on the desktop
/// leads to the same place on that app's web site. False for any other kind.
bool OpenAddress(std::string_view address);

} // namespace ShareBridge
} // namespace Platform
