#include "DigitPictures.h"

namespace Platform::Games::SL_ROJA {

std::string DigitText(double amount) {
    const double cents = RoundHalfAway(amount, 2);
    return FormatNumber(cents, cents == std::floor(cents) ? "0" : "0.00");
}

DigitPictures& DigitPictures::Build(Node& parent, std::string name, Vec2 at, float height) {
    Node& row = Row(parent, std::move(name), {.at = at, .spacing = -height * 0.08f});
    return row.Add<DigitPictures>(row, height);
}

DigitPictures::DigitPictures(Node& row, float height) : row(row), height(height) {}

void DigitPictures::ShowAmount(double amount) { Show(DigitText(amount)); }

void DigitPictures::ShowCount(int count) { Show(std::to_string(std::clamp(count, 0, 99))); }

void DigitPictures::Show(const std::string& text) {
    shown = text;
    row->DestroyChildren();
    for (const char character : text) {
        const bool isPoint = character == '.';
        if (!isPoint && !std::isdigit(static_cast<unsigned char>(character))) continue;
        const std::string sprite = isPoint ? "digit/10" : fmt::format("digit/{}", character);
        Picture(*row, isPoint ? "Point" : "Digit",
                {.size = {height * (isPoint ? 0.32f : 0.7f), height}, .sprite = sprite});
    }
}

} // namespace Platform::Games::SL_ROJA
