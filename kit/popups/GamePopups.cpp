/*
 * Adds click cues, closable sheets and focus reports to the plain popups, which it has follow the
 * session as it is built.
 */
#include "kit/popups/GamePopups.h"
#include "kit/session/HostFocus.h"

namespace Kit {
namespace {

const auto info =
    Reflect<GamePopups, PlainPopups>("Kit", "UIManager").Method("OnFocusChanged", &GamePopups::OnFocusChanged);

} // namespace

GamePopups::GamePopups(Node& holder, Session& link, GameAudio& sound, GamePopupOptions chosen)
    : PlainPopups(holder, {}), session(link), audio(sound), options(std::move(chosen)) {
    Follow(link, options.showsAnotherDevice);
    // `onButton` covers the buttons that `PlainPopups` binds; sheets and openers play the cue in
    // their own handlers.
    onButton.Add(this, [this] { PlayCue(); });
}

Node& GamePopups::AddSheet(std::string name, const std::string& title, Vec2 size) {
    const Sheet sheet = BuildSheet(Holder(), std::move(name), title, {.size = size});
    sheet.close->onClick.Add(this, [this, shown = sheet.node] {
        // The cue plays even when `ClosePopup` holds the popup open.
        PlayCue();
        ClosePopup(*shown);
    });
    return *sheet.node;
}

void GamePopups::OpenOnClick(Button& button, Node& popup) {
    button.onClick.Add(this, [this, shown = Ref(popup)] {
        PlayCue();
        OpenPopup(*shown);
    });
}

void GamePopups::PlayCue() const {
    if (!options.cue.empty()) audio->Play(options.cue);
}

void GamePopups::OnFocusChanged(std::string value) {
    // An empty format is passed when focus isn't to be logged.
    ForwardFocus(value, *audio, &*session, options.logsFocus ? "[UIManager] Focus changed: {} ({})" : "");
}

} // namespace Kit
