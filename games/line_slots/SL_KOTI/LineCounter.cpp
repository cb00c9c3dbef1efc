/*
 * Steps a displayed number through a list of line counts, driven by a minus and a plus button.
 * Reset supplies the list and the starting position; before that the list is empty, so a press
 * plays its sound and changes nothing.
 */
#include "LineCounter.h"

namespace Platform::Games::SL_KOTI {

LineCounter& LineCounter::Build(Cabinet& cabinet, AudioController& audio, Vec2 at) {
    const LineSteppers steppers = AddLineSteppers(cabinet, at, 112);
    return cabinet.game->Add<LineCounter>(*cabinet.controls.Lines_text, audio, *steppers.minus, *steppers.plus);
}

LineCounter::LineCounter(Label& Lines_text, AudioController& audio, Button& minus, Button& plus)
    : Lines_text(Lines_text), audio(audio) {
    minus.onClick.Add(this, [this] { ChangeLine(false); });
    plus.onClick.Add(this, [this] { ChangeLine(true); });
}

void LineCounter::Reset(std::vector<int> counts, int lines) {
    LinesCount = std::move(counts);
    // The count that the number of lines stands at, within the list however long the server made it.
    LineCounter_ = std::clamp(lines - 1, 0, std::max(int(LinesCount.size()) - 1, 0));
    // Shown as given, not read from the list. With counts {1, 5, 9} and 9 lines, index 8 is
    // clamped to 2, so the next minus shows 5.
    Lines_text->SetText(std::to_string(lines));
}

void LineCounter::ChangeLine(bool IncDec) {
    audio->PlayButtonAudio();
    // An empty list would make last -1, and std::clamp is undefined when its upper bound is below
    // its lower.
    if (LinesCount.empty()) return;
    const int last = int(LinesCount.size()) - 1;
    LineCounter_ = std::clamp(LineCounter_ + (IncDec ? 1 : -1), 0, last);
    Lines_text->SetText(std::to_string(LinesCount[std::size_t(LineCounter_)]));
}

} // namespace Platform::Games::SL_KOTI
