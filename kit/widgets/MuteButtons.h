#pragma once

#include "kit/Kit.h"

namespace Kit {

/// The look and names of a pair of `MuteButtons`.
struct MuteButtonsOptions {
    /// The button shown while the sound plays, and the one shown while it is muted.
    std::string name, mutedName;
    /// Of both round buttons.
    ButtonOptions look = {};
    /// The muted button's icon, in place of the look's.
    std::string mutedIcon = "volume-x";
    std::optional<Color> mutedTint = {};
};

/// Two round buttons in one place, the muted one hidden at first; each shows the other. `mute` hears the new state.
void MuteButtons(Node& parent, const MuteButtonsOptions& options, std::function<void(bool muted)> mute);

} // namespace Kit
