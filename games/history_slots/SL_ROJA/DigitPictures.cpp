/*
 * Draws a number as a row of digit pictures. Amounts and counts are first turned into text, and
 * Show then replaces the whole row with one picture for each digit or point. A spacing with a
 * width above 0 selects equal shares of that width; otherwise the pictures are packed at their own
 * widths.
 */
#include "DigitPictures.h"

namespace Platform::Games::SL_ROJA {

std::string DigitText(double amount) {
    // Rounded before the test for a whole number, so 2.999 becomes 3 and reads "3", not "3.00",
    // while 2.5 reads "2.50".
    const double cents = RoundHalfAway(amount, 2);
    return FormatNumber(cents, cents == std::floor(cents) ? "0" : "0.00");
}

DigitPictures& DigitPictures::Build(Node& parent, std::string name, Vec2 at, float height, DigitSpacing spacing) {
    const bool shares = spacing.width > 0;
    // Packed pictures overlap slightly: a height of 100 gives a spacing of -8.
    Node& row = Row(parent, std::move(name),
                    {.at = at, .size = shares ? Vec2(spacing.width, height) : Vec2(), .spacing = -height * 0.08f});
    if (shares) row.Require<LinearLayout>().childWidth = ChildSize::Equal;
    return row.Add<DigitPictures>(row, height, std::move(spacing));
}

DigitPictures::DigitPictures(Node& row, float height, DigitSpacing spacing)
    : row(row), height(height), spacing(std::move(spacing)) {}

void DigitPictures::ShowAmount(double amount) { Show(DigitText(amount)); }

// Counts outside two places are held at the ends: 120 shows 99 and -3 shows 0.
void DigitPictures::ShowCount(int count) { Show(std::to_string(std::clamp(count, 0, 99))); }

void DigitPictures::Show(const std::string& text) {
    shown = text;
    row->DestroyChildren();
    std::string pictures;
    // Other characters, such as a minus sign, get no picture, though `shown` keeps them. The cast
    // is needed because std::isdigit is undefined for negative char values.
    std::ranges::copy_if(text, std::back_inserter(pictures), [](char character) {
        return character == '.' || std::isdigit(static_cast<unsigned char>(character));
    });
    const bool shares = spacing.width > 0;
    if (shares) {
        // Looked up by the filtered count, so that only characters that are drawn affect the
        // spacing.
        const auto byCount = spacing.byCount.find(int(pictures.size()));
        row->Require<LinearLayout>().spacing = byCount == spacing.byCount.end() ? 0 : byCount->second;
    }
    for (const char character : pictures) {
        const bool isPoint = character == '.';
        const std::string sprite = isPoint ? "digit/10" : fmt::format("digit/{}", character);
        const std::string name = isPoint ? "Point" : "Digit";
        const Vec2 size{height * (isPoint ? 0.32f : 0.7f), height};
        if (!shares) {
            Picture(*row, name, {.size = size, .sprite = sprite});
        } else {
            // The share stretches; the picture keeps its own width in the middle of it.
            Node& share = row->AddChild(name, {.size = {0, height}});
            Picture(share, "Picture", {.size = size, .sprite = sprite});
        }
    }
}

} // namespace Platform::Games::SL_ROJA
