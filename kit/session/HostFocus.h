#pragma once

#include "kit/session/Session.h"

namespace Kit {

class GameAudio;

/// A host's focus message as the templates take it: "1" is focus, anything else its loss. Every sound is muted while
/// the game is out of focus, and the session, where there is one, is told, which starts or ends its wait in the
/// background. `line`, where given, is logged first, with the message at {0} and whether it is focus at {1} ("true" or
/// "false"), or at {2} as "True" or "False". Returns whether it is focus.
bool ForwardFocus(std::string_view value, GameAudio& audio, Session* session, std::string_view line = {});

/// With `FocusSource::ApplicationViaGame`: each of the window's focus and pause reports handed to an interface's host
/// focus message, "1" when the game is in front, so that the interface sets the sound before the session hears it.
template <class Interface> void FocusThrough(Session& session, Interface& ui) {
    session.onApplicationFocus.Add(&ui, [&ui](bool focused) { ui.OnFocusChanged(focused ? "1" : "0"); });
}

} // namespace Kit
