#pragma once

#include "kit/popups/GamePopups.h"

namespace Kit::Keno {

/// What a pick-grid game stands on. The scene owns all of it; this is a set of handles, to be copied.
struct Table {
    Ref<Session> session;
    Ref<GameAudio> audio;
    /// 1920x1080 in the middle of the stage, under the input blocker.
    Ref<Node> play;
    Ref<GamePopups> popups;
};
Table BuildTable(Node& root, SessionOptions session, AudioOptions audio);

/// Builds the backdrop and the theme on a stage that is turned in a tall window, and returns the stage.
Node& BuildTurningStage(Node& root);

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
