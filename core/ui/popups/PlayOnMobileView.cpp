#include "core/ui/popups/PlayOnMobileView.h"

#include "core/services/ApiConfigTable.h"
#include "core/services/PlatformUtils.h"
#include "core/ui/ViewRegistryTable.h"

namespace Platform::Core {

static const ViewEntry<PlayOnMobileView> entry{"PlayOnMobileView"};

std::string PlayOnMobileView::AndroidApkUrl() {
    return ApiConfigTable::Active().CloudFrontBaseUrl() + "mobileapk/qx.apk";
}

void PlayOnMobileView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.title = "Play on mobile", .size = {1200, 800}});
    Tint(Picture(body, "Halo", {.at = {0, 140}, .size = {520, 420}, .sprite = "fx/glow", .fit = Fit::Stretch}),
         &Look::accent, 0.4f);
    Picture(body, "Phone", {.at = {0, 140}, .size = {280, 280}, .sprite = "look/phone"}).GetNode().SetRotation(-10);
    Ui::Body(body, "Message",
             {.at = {0, -85},
              .size = {1000, 120},
              .text = "Take your games and your balance with you.",
              .fontSize = 42,
              .wrap = true});
    Ui::PrimaryButton(body, "Android", ButtonAt(-226, "Android", "download")).onClick.Add(this, [] {
        PlatformWebUtils::OpenUrlInNewTab(AndroidApkUrl());
    });
    Ui::SecondaryButton(body, "Ios", ButtonAt(226, "iOS", "smartphone")).onClick.Add(this, [] {
        PlatformWebUtils::OpenRelativeUrl(IosWebClipPath);
    });
}

} // namespace Platform::Core
