/*
 * Passes one reading of a host's focus message to the sound first and then to the session, when
 * there is one.
 */
#include "kit/session/HostFocus.h"

#include "kit/audio/GameAudio.h"

namespace Kit {

bool ForwardFocus(std::string_view value, GameAudio& audio, Session* session, std::string_view line) {
    const bool focused = value == "1";
    // The format is known only at run time, so a wrong placeholder shows up only when the line is
    // logged.
    if (!line.empty()) Log::Info(fmt::runtime(line), value, focused, focused ? "True" : "False");
    audio.SetMuteAll(!focused);
    if (session) session->HandleFocusChange(focused);
    return focused;
}

} // namespace Kit
