#pragma once

#include "kit/orientation/Orientation.h"
#include "kit/popups/GamePopups.h"

namespace Kit::Keno {

/// What a pick-grid game stands on. The scene owns all of it; this is a set of handles, to be copied.
struct Table {
    Ref<Session> session;
    Ref<GameAudio> audio;
    /// 1920x1080 in the middle of the stage, under the input blocker.
    Ref<Node> play;
    Ref<GamePopups> popups;
    /// Whether the balance is known: an answer that could not be read may have been booked all the same.
    Ref<BalanceDoubt> doubt;

    /// The balance readout's text in that format: empty while the balance is in doubt, as no figure is the server's.
    std::string BalanceText(double amount, std::string_view format = "F2") const;
};
/// With `logsFocus`, the host's focus message is logged as it comes (`GamePopupOptions::logsFocus`).
/// With `animatesFirstLayout` the first layout, at the start, turns and fits over the transition as every later one.
Table BuildTable(Node& root, SessionOptions session, AudioOptions audio, bool logsFocus = false,
                 bool animatesFirstLayout = false);

/// The lines of a pick-grid game's link: its errors, missed pongs, background limit, requests and the server's
/// "internalError" and "AnotherDevice", and none of its connects, messages, balances, notices or way out.
SessionLog QuietLog();

/// Builds the backdrop and the theme on a stage that is turned in a tall window, and returns the stage.
Node& BuildTurningStage(Node& root, const OrientationOptions& orientation = {});

} // namespace Kit::Keno
