#include "RouletteController.h"

namespace Platform::Games::OT_SOVIK {

namespace {

void BuildScene(Node& root) {
    const AudioOptions audio{.cues = {{.name = "ballRolling", .kind = Cue::Kind::Cut},
                                      {.name = "ballStopping", .kind = Cue::Kind::Cut},
                                      {.name = "winPopup", .kind = Cue::Kind::Cut}}};
    root.Add<RouletteController>(TableRoom::Build(root, {.audio = audio}));
}

const SceneBuilder scene{"OT_SOVIK", BuildScene};

} // namespace

} // namespace Platform::Games::OT_SOVIK
