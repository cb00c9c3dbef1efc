/*
 * Keeps the chosen number of lines between 1 and the count last given to Reset, itself held to 20.
 * Reset and the two buttons both pass through Apply, which brings the text, the line buttons and
 * the drawn lines into step.
 */
#include "LineChooser.h"

namespace Platform::Games::SL_ZOXI {

LineChooser& LineChooser::Build(Cabinet& cabinet, Label& Lines_text, Vec2 at) {
    const LineSteppers steppers = AddLineSteppers(cabinet, at, 118);
    return cabinet.game->Add<LineChooser>(*cabinet.PayCalculator, Lines_text, *steppers.minus, *steppers.plus,
                                          *cabinet.audio);
}

LineChooser::LineChooser(PayoutCalculation& lines, Label& Lines_text, Button& minus, Button& plus,
                         AudioController& audio)
    : lines(lines), Lines_text(Lines_text), LineMinus_Button(minus), LinePlus_Button(plus), audio(audio) {
    minus.onClick.Add(this, [this] { ChangeLine(false); });
    plus.onClick.Add(this, [this] { ChangeLine(true); });
}

void LineChooser::Reset(int count) {
    lineCount = std::clamp(count, 1, buttonCount);
    linecounter = lineCount;
    Apply(false);
    // Written after Apply, which has just put the held number there: a count of 25 activates 20
    // buttons but shows 25.
    Lines_text->SetText(std::to_string(count));
}

void LineChooser::ChangeLine(bool IncDec) {
    audio->PlayButtonAudio();
    // At either end the number stays, yet the press still clicks, logs and draws again.
    linecounter = std::clamp(linecounter + (IncDec ? 1 : -1), 1, lineCount);
    Log::Info("run this code {}", linecounter);
    Apply(true);
}

// The buttons past the count go, and the lines up to it are drawn, one over the other.
void LineChooser::Apply(bool draws) {
    lines->ResetLines();
    Lines_text->SetText(std::to_string(linecounter));
    Node& buttons = (*lines->GetNode().Parent())["LineButtons"];
    for (int number = 1; number <= buttonCount; ++number) {
        if (Node* button = buttons.Find(fmt::format("LineButton{}", number))) button->SetActive(number <= linecounter);
        if (draws && number <= linecounter) lines->DrawButtonLine(number - 1);
    }
}

} // namespace Platform::Games::SL_ZOXI
