#include "FreeSpinSelectButton.h"

namespace Platform::Games::SL_QUZA {

FreeSpinSelectButton& FreeSpinSelectButton::Build(Node& parent, int index, Vec2 at) {
    const bool mystery = index == mysteryIndex;
    Button& button = TextButton(parent, fmt::format("FreeSpinOption{}", index),
                                {.at = at,
                                 .size = {264, 340},
                                 .style = ButtonStyle::Solid(mystery ? Rgb(0x7a2cc8, 0.45f) : Rgb(0xe8581c, 0.32f)),
                                 .radius = 30});
    Picture(button.GetNode(), "Picture",
            {.at = {0, 70}, .size = {170, 170}, .sprite = mystery ? "mystery" : fmt::format("option/{}", index)});
    FreeSpinSelectButton& select = button.GetNode().Add<FreeSpinSelectButton>(button, index);
    select.spins =
        Text(button.GetNode(), "Spins",
             {.at = {0, -60}, .size = {250, 60}, .fontSize = 44, .font = Font::Bold, .color = Rgb(0xfff1c2)});
    select.multipliers = Text(button.GetNode(), "Multipliers",
                              {.at = {0, -120}, .size = {250, 46}, .fontSize = 32, .color = Rgb(0xffb347)});
    if (mystery) {
        select.spins->SetText("MYSTERY");
        select.multipliers->SetText("? ? ?");
    }
    return select;
}

FreeSpinSelectButton::FreeSpinSelectButton(Button& button, int index) : button(button), index(index) {}

void FreeSpinSelectButton::Show(const FreespinOption& option) {
    SpinNumber = option.count;
    const auto at = [&option](std::size_t slot) {
        return slot < option.multiplier.size() ? option.multiplier[slot] : 0;
    };
    multiplyer1 = at(0);
    multiplyer2 = at(1);
    multiplyer3 = at(2);
    if (index == mysteryIndex) return;
    spins->SetText(fmt::format("{} SPINS", SpinNumber));
    multipliers->SetText(fmt::format("{}x  {}x  {}x", multiplyer1, multiplyer2, multiplyer3));
}

} // namespace Platform::Games::SL_QUZA
