#pragma once

#include "Messages.h"

namespace Platform::Games::SL_GAVO {

/// An amount in a row of windows, a digit to each, like a mechanical counter, with a point before the cents.
class DigitSlots {
public:
    DigitSlots() = default;
    DigitSlots(Node& parent, Vec2 at, int count, Vec2 slotSize);

    void Show(double amount) const;

private:
    std::vector<Ref<Label>> slots;
    Ref<Node> units, cents, point;
    float pointGap = 0;
};

} // namespace Platform::Games::SL_GAVO
