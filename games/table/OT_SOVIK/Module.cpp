#include "RouletteController.h"

namespace Platform::Games::OT_SOVIK {

namespace {

void BuildScene(Node& root) {
    const AudioOptions audio{.cues = {{.name = "ballRolling", .kind = Cue::Kind::Cut},
                                      {.name = "ballStopping", .kind = Cue::Kind::Cut},
                                      {.name = "winPopup", .kind = Cue::Kind::Cut}},
                             // The focus and the pause reports each set the mute by their own value, and mute each
                             // source: a level moved while away mutes or unmutes its sources at once, and the return
                             // gives each source the mute that it had when focus went.
                             .eachReportSetsMute = true,
                             .mutesEachSource = true,
                             .muteRestoresSourceMutes = true,
                             .levelMutesSources = true};
    TableOptions options{.audio = audio};
    // Each stay away runs a check of its own, which tells of the time-out again; a word of lost focus while away
    // starts the minute over.
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    options.session.log.expiredAsDisconnect = true;
    // The ping that gives a silent link up is told as an error.
    options.session.log.gaveUpLevel = Log::Level::Error;
    options.session.background.toldAtEveryCheck = true;
    options.session.background.repeatedLossRestarts = true;
    // The first layout, at the start, turns in over the transition as every later one does.
    options.orientation.animatesFirstLayout = true;
    root.Add<RouletteController>(TableRoom::Build(root, options));
}

const SceneBuilder scene{"OT_SOVIK", BuildScene};

} // namespace

} // namespace Platform::Games::OT_SOVIK
