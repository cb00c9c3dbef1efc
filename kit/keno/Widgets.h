#pragma once

#include "kit/Kit.h"

namespace Kit::Keno {

/// A lit strip along the bottom of the window, for readouts and controls.
Node& BottomBar(Node& play, float height);

/// One step of a game's rules: a picture, a heading and a few lines, to be built in a row.
void RuleCard(Node& row, const std::string& sprite, const std::string& heading, const std::string& text);

/// Two buttons in one place, named `name` and "Close" + `name`; each shows the other. `mute` hears the new state.
void MuteButtons(Node& parent, const std::string& name, const ButtonOptions& look, const std::string& mutedIcon,
                 std::function<void(bool)> mute);

/// Coins that rain over the window while the node is active.
Node& CoinShower(Node& parent);

} // namespace Kit::Keno
