#pragma once

#include "kit/line_slot/Cabinet.h"

namespace Platform::Games::SL_ZOXI {

using namespace Kit;
using namespace Kit::LineSlot;

/// The line minus and plus buttons beside the number of lines. They choose how many lines are drawn and which line
/// buttons answer a pointer, from 1 to all; the stake still covers every line.
class LineChooser : public Component {
public:
    static LineChooser& Build(Cabinet& cabinet, Label& Lines_text, Vec2 at);
    LineChooser(PayoutCalculation& lines, Label& Lines_text, Button& minus, Button& plus, AudioController& audio);

    /// Within 1 and 20, or fewer where the init has fewer lines, without wrapping; it clicks as the other buttons do.
    void ChangeLine(bool IncDec);
    /// The init's number of lines shown, none drawn, and as many line buttons active as the count can reach, as at the
    /// first init.
    void Reset(int lineCount);

private:
    void Apply(bool draws);

    Ref<PayoutCalculation> lines;
    Ref<Label> Lines_text;
    Ref<Button> LineMinus_Button, LinePlus_Button;
    Ref<AudioController> audio;
    static constexpr int buttonCount = 20;
    int lineCount = buttonCount;
    int linecounter = buttonCount;
};

} // namespace Platform::Games::SL_ZOXI
