/*
 * Switches the scene's line pictures on and off with their frame animations. Pointer previews pass
 * through `GeneratePayoutLinesBackend` as static lines, of which `TempObj` remembers one at a
 * time, while other lines add up until `ResetLines`. The buttons stay idle until `SetLines` sets
 * `socketConnected`.
 */
#include "kit/line_slot/LinePictures.h"

namespace Kit::LineSlot {

void LinePictures::MakeLines(Node& holder, int count) {
    for (int line = 0; line < count; ++line) {
        // This reference holds only until the next `emplace_back`, so the handlers capture the
        // line's number instead.
        Line& made = Staticpaylines.emplace_back(MakeLine(holder, line));
        made.picture->SetActive(false);
        PointerEvents& pointer = made.button->Add<PointerEvents>();
        pointer.onEnter.Add(this, [this, line] {
            if (socketConnected) GeneratePayoutLinesBackend(line, true);
        });
        pointer.onExit.Add(this, [this] {
            if (socketConnected) ResetStaticLine();
        });
    }
}

void LinePictures::SetLines(std::vector<PayLine> received) {
    lines = std::move(received);
    socketConnected = true;
}

std::vector<Cell> LinePictures::CellsOf(int line) const {
    if (line < 0 || line >= std::ssize(lines)) return {};
    return LineCells(*reels, lines[line]);
}

void LinePictures::GeneratePayoutLinesBackend(int index, bool isStatic) {
    if (index < 0 || index >= std::ssize(Staticpaylines)) return;
    if (isStatic) {
        // The old preview goes first, while `TempObj` still names it.
        ResetStaticLine();
        TempObj = index;
    }
    Show(Staticpaylines[index]);
}

void LinePictures::ResetStaticLine() {
    // The exchange empties `TempObj`, so a second call in a row hides nothing.
    if (const std::optional<int> line = std::exchange(TempObj, std::nullopt)) Hide(Staticpaylines[*line]);
}

void LinePictures::ResetLines() {
    for (const Line& line : Staticpaylines) Hide(line);
}

void LinePictures::Show(const Line& line) {
    line.picture->SetActive(true);
    for (const Ref<ImageAnimation>& frames : line.frames) frames->StartAnimation();
}

void LinePictures::Hide(const Line& line) {
    for (const Ref<ImageAnimation>& frames : line.frames) frames->StopAnimation();
    line.picture->SetActive(false);
}

} // namespace Kit::LineSlot
