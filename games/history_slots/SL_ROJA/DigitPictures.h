#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_ROJA {

using namespace Kit;

/// A number written in the pictures "digit/0" to "digit/9" and "digit/10", the point, in a row that centres them.
class DigitPictures : public Component {
public:
    /// `height` is that of a digit.
    static DigitPictures& Build(Node& parent, std::string name, Vec2 at, float height);
    DigitPictures(Node& row, float height);

    /// Whole amounts without decimals, others with two: 2, 0.50, 12.50.
    void ShowAmount(double amount);
    /// Two places: the tens only from 10 on.
    void ShowCount(int count);
    /// What the pictures read, as a text.
    const std::string& Shown() const { return shown; }

private:
    void Show(const std::string& text);

    Ref<Node> row;
    float height;
    std::string shown;
};

/// The text that `DigitPictures::ShowAmount` draws.
std::string DigitText(double amount);

} // namespace Platform::Games::SL_ROJA
