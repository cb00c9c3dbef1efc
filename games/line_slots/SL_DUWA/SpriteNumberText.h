#pragma once

#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_DUWA {

using namespace Kit;

/// A number in the picture digits of the sheet "digits": up to three decimals, no trailing zeros, no separators and
/// no sign.
class SpriteNumberText {
public:
    SpriteNumberText() = default;
    explicit SpriteNumberText(Label& label) : digits(label, "digits") {}

    /// "0.###", rounded half to even.
    static std::string FormatNumber(double value);
    void SetNumber(double value);
    double Value() const { return currentValue; }

private:
    SpriteDigits digits;
    double currentValue = 0;
};

} // namespace Platform::Games::SL_DUWA
