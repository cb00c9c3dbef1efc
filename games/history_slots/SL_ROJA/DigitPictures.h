#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_ROJA {

using namespace Kit;

/// How a row of a fixed width spaces its pictures: every picture gets the same share of the width, drawn in the middle
/// of it, and the spacing between the shares depends on how many pictures there are (the point counts as one).
struct DigitSpacing {
    float width = 0;
    /// By the count of pictures; any other count is spaced 0.
    std::map<int, float> byCount;
};

/// A number written in the pictures "digit/0" to "digit/9" and "digit/10", the point, in a row that centres them.
class DigitPictures : public Component {
public:
    /// `height` is that of a digit. Without a `spacing` the pictures stand close together, each at its own width.
    static DigitPictures& Build(Node& parent, std::string name, Vec2 at, float height, DigitSpacing spacing = {});
    DigitPictures(Node& row, float height, DigitSpacing spacing);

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
    DigitSpacing spacing;
    std::string shown;
};

/// The text that `DigitPictures::ShowAmount` draws.
std::string DigitText(double amount);

} // namespace Platform::Games::SL_ROJA
