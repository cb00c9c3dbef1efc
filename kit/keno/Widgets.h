#pragma once

#include "kit/Kit.h"

namespace Kit::Keno {

/// A lit strip along the bottom of the window, for readouts and controls.
Node& BottomBar(Node& play, float height);

/// One step of a game's rules: a picture, a heading and a few lines, to be built in a row.
void RuleCard(Node& row, const std::string& sprite, const std::string& heading, const std::string& text);

/// The icon of a muted sound button (kit/widgets' `MuteButtons`).
inline const Color mutedRed = Rgb(0xff7a7a);

/// Coins that rain over the window while the node is active.
Node& CoinShower(Node& parent);

} // namespace Kit::Keno
