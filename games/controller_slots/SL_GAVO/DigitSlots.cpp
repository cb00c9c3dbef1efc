#include "DigitSlots.h"

#include "kit/slot_controller/Hud.h"
#include "kit/slot_controller/TextFormatter.h"

namespace Platform::Games::SL_GAVO {

DigitSlots::DigitSlots(Node& parent, Vec2 at, int count, Vec2 slotSize) : pointGap(slotSize.x * 0.3f) {
    Node& row = parent.AddChild("Digits", {.at = at});
    units = row.AddChild("Units");
    cents = row.AddChild("Cents");
    float x = -(float(count - 1) * slotSize.x + pointGap) / 2;
    for (int index = 0; index < count; ++index, x += slotSize.x) {
        if (index == count - 2) {
            const Vec2 pointAt(x + (pointGap - slotSize.x) / 2, -slotSize.y * 0.26f);
            point =
                Panel(row, "Point",
                      {.at = pointAt, .size = Vec2(pointGap * 0.7f), .fill = Rgb(0xffcf4a), .radius = Shape::round});
            x += pointGap;
        }
        Node& group = index < count - 2 ? *units : *cents;
        Panel(group, "Window", {.at = {x, 0}, .size = slotSize - Vec2(3, 0), .fill = Rgb(0x10304a, 0.9f), .radius = 6});
        slots.emplace_back(
            Text(group, "Digit", {.at = {x, 0}, .size = slotSize, .style = GoldText(group, slotSize.x * 1.4f)}));
    }
    Show(0);
}

void DigitSlots::Show(double amount) const {
    const std::string fixed = TextFormatter::FormatMoneyFixed2(amount);
    const bool fits = std::ssize(fixed) - 1 <= std::ssize(slots);
    // Without the point the windows close up over its gap.
    if (point) point->SetActive(fits);
    if (units) units->SetX(fits ? 0 : pointGap / 2);
    if (cents) cents->SetX(fits ? 0 : -pointGap / 2);
    if (fits) return TextFormatter::ApplyMoneyDigits(slots, amount);
    // An amount too long for the windows gives up its cents, and the point with them, rather than its leading digits;
    // one too long even so fills every window with a dash, which reads as no smaller amount.
    const std::string whole = fixed.substr(0, fixed.find('.'));
    const bool wholeFits = std::ssize(whole) <= std::ssize(slots);
    auto index = wholeFits ? std::ssize(whole) - std::ssize(slots) : 0;
    for (const Ref<Label>& slot : slots) {
        slot->SetAlpha(index < 0 ? 0 : 1);
        if (index >= 0) slot->SetText(wholeFits ? whole.substr(index, 1) : "-");
        ++index;
    }
}

} // namespace Platform::Games::SL_GAVO
