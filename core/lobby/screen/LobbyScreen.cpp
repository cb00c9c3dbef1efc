#include "core/lobby/screen/LobbyScreen.h"

#include "core/ui/look/Ui.h"
#include "core/ui/widgets/AppVersionText.h"

namespace Platform::Core {

LobbyScreen::LobbyScreen(Node& content) {
    Ui::ScreenBackdrop(content);
    BuildStrip(content);
    BuildSideBar(content);
    BuildBottomBar(content);
    BuildTopBar(content);
    Label& version = Ui::Muted(
        content, "VersionTxt",
        {.anchor = Anchor::BottomRight, .at = {-14, 2}, .size = {160, 24}, .fontSize = 18, .align = Align::Right});
    version.GetNode().Add<AppVersionText>();
    BuildWhatsNewPrompt(content);
    BuildBanner(content);
}

Node& LobbyScreen::Opens(Button& button, std::string_view viewName) {
    panelButtons.emplace_back(button, viewName);
    return button.GetNode();
}

} // namespace Platform::Core
