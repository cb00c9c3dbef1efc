#include "DigitSlots.h"

#include "kit/slot_controller/Hud.h"
#include "kit/slot_controller/TextFormatter.h"

namespace Platform::Games::SL_GAVO {

DigitSlots::DigitSlots(Node& parent, Vec2 at, int count, Vec2 slotSize) {
    Node& row = parent.AddChild("Digits", {.at = at});
    const float pointGap = slotSize.x * 0.3f;
    float x = -(float(count - 1) * slotSize.x + pointGap) / 2;
    for (int index = 0; index < count; ++index, x += slotSize.x) {
        if (index == count - 2) {
            const Vec2 pointAt(x + (pointGap - slotSize.x) / 2, -slotSize.y * 0.26f);
            Panel(row, "Point",
                  {.at = pointAt, .size = Vec2(pointGap * 0.7f), .fill = Rgb(0xffcf4a), .radius = Shape::round});
            x += pointGap;
        }
        Panel(row, "Window", {.at = {x, 0}, .size = slotSize - Vec2(3, 0), .fill = Rgb(0x10304a, 0.9f), .radius = 6});
        slots.emplace_back(
            Text(row, "Digit", {.at = {x, 0}, .size = slotSize, .style = GoldText(row, slotSize.x * 1.4f)}));
    }
    Show(0);
}

void DigitSlots::Show(double amount) const { TextFormatter::ApplyMoneyDigits(slots, amount); }

} // namespace Platform::Games::SL_GAVO
