/*
 * Builds the two boxes that show the board's total and its remaining rolls, then rewrites their
 * digits on request. Build must run first, since it creates the texts that the other methods write
 * to. Amounts reach the total's digits through the two ShowTotal overloads, and the count-up uses
 * the one with fixed decimals on each update.
 */
#include "BoardReadouts.h"

#include "kit/widgets/SpriteNumberFormatter.h"

namespace Platform::Games::SL_ZOWI {

void BoardReadouts::Build(Node& table, OCController& layout) {
    const auto place = [&](Node& node, Vec2 landscape, Vec2 portrait, float portraitScale = 1) -> Node& {
        return layout.Arrange(node, {.at = landscape}, {.at = portrait, .scale = portraitScale});
    };
    // The total and the rolls left, each a small caption over its number in a box of its own, side by side.
    Node& total = place(table.AddChild("Total"), {-100, 88}, {-125, 470}, 1.25f);
    ReadoutBox(total, {380, 108}, "TOTAL WIN");
    totalText = SpriteDigits(Title(total, "Amount", {.at = {0, -16}, .size = {340, 60}, .fontSize = 56}), "digits");
    // What swells when it changes stands in a spot of its own, which keeps the layout's scale.
    const auto spot = [&](std::string name, Vec2 landscape, Vec2 portrait, float portraitScale) -> Node& {
        return place(table.AddChild(std::move(name)), landscape, portrait, portraitScale);
    };
    Node& rolls = spot("Rolls", {200, 88}, {250, 470}, 1.25f);
    ReadoutBox(rolls, {200, 108}, "ROLLS LEFT");
    chancesText = Title(rolls, "Chances", {.at = {0, -16}, .size = {160, 60}, .fontSize = 56});
    // Both boxes join one group, so a single SetActive shows or hides them together.
    readouts.Add(total);
    readouts.Add(rolls);
}

// The caption's place follows from the box's height: at 108 it sits 108 / 2 - 26 = 28 above the
// middle, clear of the number that Build puts at -16.
void BoardReadouts::ReadoutBox(Node& readout, Vec2 size, std::string_view caption) {
    Panel(readout, "Box",
          {.size = size,
           .fill =
               Gradient::Vertical(Assets::GetColor("panel").WithAlpha(0.9f), Assets::GetColor("dark").WithAlpha(0.9f)),
           .radius = 22,
           .border = Assets::GetColor("accent"),
           .borderWidth = 3});
    Text(readout, "Caption",
         {.at = {0, size.y / 2 - 26},
          .size = {size.x - 24, 30},
          .text = std::string(caption),
          .fontSize = 26,
          .font = Font::Bold,
          .color = Assets::GetColor("accent")});
}

void BoardReadouts::ShowChances(int count) { chancesText->SetText(std::to_string(count)); }

void BoardReadouts::PunchChances() {
    Node& chances = chancesText->GetNode();
    // A punch still running is ended and the scale put back to 1, or a second punch would start
    // from a half-swollen size and could leave the number there.
    Tweens::Kill(chances);
    chances.SetScale(1);
    Tweens::PunchScale(chances, 0.4f, 0.4f, 5, 0.5f);
}

void BoardReadouts::ShowTotal(double amount, int decimals) { totalText.SetText(FormatFixed(amount, decimals)); }

// Up to three decimals without trailing zeros, so 2.50 reads 2.5.
void BoardReadouts::ShowTotal(double amount) { totalText.SetText(FormatNumber(amount, "0.###")); }

Routine BoardReadouts::AnimateTotalWin(double fromAmount, double toAmount, float duration) {
    sound.PlayCoinCollect();
    winCountTween.Kill();
    // Taken once from the final amount, so the number of decimals stays the same while the digits
    // run.
    const int decimals = SpriteNumberFormatter::DecimalsUsed(toAmount, 3);
    winCountTween = Tweens::Number(this, fromAmount, toAmount, duration, [this, decimals](double value) {
                        ShowTotal(value, decimals);
                    }).SetEase(Ease::Linear);
    co_await winCountTween;
    winCountTween = {};
    ShowTotal(toAmount, decimals);
}

} // namespace Platform::Games::SL_ZOWI
