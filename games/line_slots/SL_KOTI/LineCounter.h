#pragma once

#include "kit/line_slot/Cabinet.h"

namespace Platform::Games::SL_KOTI {

using namespace Kit;
using namespace Kit::LineSlot;

/// Line minus and plus beside the number of lines. They step through the init's line counts and only change that
/// number: the stake and the request cover every line all the same.
class LineCounter : public Component {
public:
    static LineCounter& Build(Cabinet& cabinet, AudioController& audio, Vec2 at);
    LineCounter(Label& Lines_text, AudioController& audio, Button& minus, Button& plus);

    /// As at the first init: the last count, the number of lines shown.
    void Reset(std::vector<int> counts, int lines);
    /// Within the first and the last count, without wrapping.
    void ChangeLine(bool IncDec);

private:
    Ref<Label> Lines_text;
    Ref<AudioController> audio;
    std::vector<int> LinesCount;
    int LineCounter_ = 0;
};

} // namespace Platform::Games::SL_KOTI
