#pragma once

#include "core/ui/popups/PopupView.h"

namespace Platform::Core {

/// Offers the phone editions of the client.
class PlayOnMobileView final : public PopupView {
public:
    /// On the content delivery network.
    static std::string AndroidApkUrl();
    static constexpr std::string_view IosWebClipPath = "velquora.mobileconfig";

private:
    void BuildScreen(Node& content) override;
};

} // namespace Platform::Core
