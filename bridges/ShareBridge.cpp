/*
 * Rewrites what the client wants to share or open into an address for the system's browser call,
 * whose result becomes the answer. It keeps no state.
 */
#include "bridges/ShareBridge.h"

#include "engine/Engine.h"

namespace Platform::ShareBridge {
namespace {

using namespace Engine;

struct WebForm {
    std::string_view app;
    std::string_view site;
};

constexpr WebForm WebForms[] = {
    {"whatsapp://send", "https://api.whatsapp.com/send"},
    {"instagram://direct_v2", "https://www.instagram.com/direct/inbox/"},
};

} // namespace

bool Share(const ShareRequest& request) {
    if (!request.targetPackage.empty()) return false;
    // A link that the text already contains is not added again. Text "a&b" with link "c" becomes
    // two lines.
    const std::string body = Contains(request.text, request.link) ? request.text : request.text + "\n" + request.link;
    return Browser::Open("mailto:?subject=" + Url::EscapeSegment(request.subject) +
                         "&body=" + Url::EscapeSegment(body));
}

bool OpenAddress(std::string_view address) {
    for (const auto& [app, site] : WebForms) {
        if (address.starts_with(app)) return Browser::Open(std::string(site).append(address.substr(app.size())));
    }
    return Browser::Open(address);
}

} // namespace Platform::ShareBridge
