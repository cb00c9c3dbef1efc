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
    /// The muted button shows at first, for a switch that starts from a kept choice.
    bool muted = false;
};

/// The two buttons of a switch.
struct MuteButtonPair {
    Ref<Button> sound, muted;
    /// Shows the one for that state, without telling anybody: for a copy that follows another.
    void Show(bool isMuted) const;
};

/// Two round buttons in one place, one of them hidden; each shows the other. `mute` hears the new state.
MuteButtonPair MuteButtons(Node& parent, const MuteButtonsOptions& options, std::function<void(bool muted)> mute);
/// The same switch over two buttons that a screen built itself, left as they show: `owner` holds the presses.
void MuteButtons(const MuteButtonPair& pair, Owner owner, std::function<void(bool muted)> mute);

} // namespace Kit
