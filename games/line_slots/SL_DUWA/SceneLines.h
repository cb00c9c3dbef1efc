#pragma once

#include "kit/line_slot/LinePictures.h"

namespace Platform::Games::SL_DUWA {

using namespace Kit;
using namespace Kit::LineSlot;

/// The five pay lines laid out in the scene: each is a picture across the reels that shows while its line does. Its
/// numbered plate beside the reels shows it while pointed at.
class SceneLines : public LinePictures {
public:
    static inline const std::vector<PayLine> drawn = {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};

    static SceneLines& Build(Reels& reels) { return LinePictures::Build<SceneLines>(reels); }
    SceneLines(Node& holder, Reels& reels);

private:
    Line MakeLine(Node& holder, int line) override;
};

} // namespace Platform::Games::SL_DUWA
