#pragma once

#include "kit/session/Session.h"

namespace Kit {

class GameAudio;

/// A host's focus message as the templates take it: "1" is focus, anything else its loss. Every sound is muted while
/// the game is out of focus, and the session, where there is one, is told, which starts or ends its wait in the
/// background. `line`, where given, is logged first, with the message at {0} and whether it is focus at {1}. Returns
/// whether it is focus.
bool ForwardFocus(std::string_view value, GameAudio& audio, Session* session, std::string_view line = {});

} // namespace Kit
