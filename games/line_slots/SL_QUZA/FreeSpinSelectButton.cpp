/*
 * Builds and drives one card of the free-spin choice. Build creates the picture, the texts and a
 * hidden glow, SetData fills in the numbers, and OnButtonClicked starts a pulse that runs until
 * StopHighlight. The card at mysteryIndex shows question marks instead of numbers.
 */
#include "FreeSpinSelectButton.h"

namespace Platform::Games::SL_QUZA {

FreeSpinSelectButton& FreeSpinSelectButton::Build(Node& parent, int index, Vec2 at) {
    const bool mystery = index == mysteryIndex;
    Button& button = TextButton(parent, fmt::format("FreeSpinOption{}", index),
                                {.at = at,
                                 .size = {264, 340},
                                 .style = ButtonStyle::Solid(mystery ? Rgb(0x7a2cc8, 0.45f) : Rgb(0xe8501a, 0.32f)),
                                 .radius = 30});
    Node& node = button.GetNode();
    Image& glow = Picture(node, "SelectEffectImg", {.size = {300, 380}, .sprite = "fx/glow", .color = Rgb(0xffc14d)});
    glow.GetNode().SetActive(false);
    Picture(node, "Picture",
            {.at = {0, 75}, .size = {160, 160}, .sprite = mystery ? "mystery" : fmt::format("option/{}", index)});
    FreeSpinSelectButton& select = node.Add<FreeSpinSelectButton>(button, index);
    // The constructor takes only the button and index, so these references are set here; SetData
    // and StopHighlight use them unchecked.
    select.SelectEffectImg = glow;
    select.Index = Text(
        node, "Index", {.at = {0, -34}, .size = {240, 64}, .fontSize = 56, .font = Font::Bold, .color = Rgb(0xfff1c2)});
    Text(node, "Caption",
         {.at = {0, -80},
          .size = {240, 34},
          .text = mystery ? "MYSTERY" : "FREE SPINS",
          .fontSize = 26,
          .color = Rgb(0xffcf9a)});
    select.Multiplier =
        Text(node, "Multiplier", {.at = {0, -130}, .size = {240, 64}, .fontSize = 28, .color = Rgb(0xffb347)});
    if (mystery) {
        select.Index->SetText("?");
        select.Multiplier->SetText("?x ?x\n?x");
    }
    return select;
}

FreeSpinSelectButton::FreeSpinSelectButton(Button& button, int index) : Optionbutton(button), ButtonIndexx(index) {}

void FreeSpinSelectButton::SetData(int spins, double m1, double m2, double m3) {
    StopHighlight();
    SpinNumber = spins;
    multiplyer1 = m1;
    multiplyer2 = m2;
    multiplyer3 = m3;
    // The mystery card stores its numbers like the others but keeps the question marks from Build.
    if (ButtonIndexx == mysteryIndex) return;
    Index->SetText(std::to_string(spins));
    Multiplier->SetText(fmt::format("{}x {}x\n{}x", FormatNumber(m1), FormatNumber(m2), FormatNumber(m3)));
}

// The chosen option glows and beats until the board closes.
void FreeSpinSelectButton::OnButtonClicked() {
    // Ending an earlier pulse first keeps a second click from leaving two tweens on one scale.
    StopHighlight();
    SelectEffectImg->GetNode().SetActive(true);
    Node& node = GetNode();
    node.SetScale(0.9f);
    // Yoyo runs from 0.9 to 1.1 and back, 0.8 s each way, so a full beat takes 1.6 s.
    ButtonAnim = Tweens::Scale(node, 1.1f, 0.8f).SetEase(Ease::OutQuad).SetLoops(Tween::endless, Loop::Yoyo);
}

void FreeSpinSelectButton::StopHighlight() {
    // The tween dies before the scale is reset, or its next step would overwrite the 1.
    ButtonAnim.Kill();
    GetNode().SetScale(1);
    SelectEffectImg->GetNode().SetActive(false);
}

} // namespace Platform::Games::SL_QUZA
