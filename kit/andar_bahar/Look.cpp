/*
 * Makes the shared plates, text lines, card pictures and popups of the table's screens. The card
 * functions turn a server's suit and rank into a sprite name, and ShowFace hides an image when
 * that yields no picture.
 */
#include "kit/andar_bahar/Look.h"

#include "kit/live_room/Widgets.h"

namespace Kit::AndarBahar {
namespace {

Sprite GetCardSprite(std::string_view deck, std::string_view caller, const Card& card) {
    if (card.suit.empty() || card.rank.empty()) {
        Log::Warning("{} called with null/empty parameters: suit='{}', value='{}'", caller, card.suit, card.rank);
        return {};
    }
    // Case doesn't matter: suit "hearts" and rank "a" from the deck "card" look up "card/AH". An
    // unknown suit gives an empty sprite without a warning; only missing values are logged.
    const std::string suit = ToUpper(card.suit);
    if (suit != "HEARTS" && suit != "DIAMONDS" && suit != "CLUBS" && suit != "SPADES") return {};
    return Assets::FindSprite(fmt::format("{}/{}{}", deck, ToUpper(card.rank), suit.front()));
}

} // namespace

Shape Plate(float radius) {
    return {.radius = radius,
            .fill = Gradient::Vertical(Rgb(0x0c0814, 0.72f), Rgb(0x050308, 0.84f)),
            .borderWidth = 2,
            .border = Gold.WithAlpha(0.38f)};
}

Shape Lit(Color color, float radius) {
    return {.radius = radius,
            .fill = Gradient::Vertical(color, Darker(color, 0.5f)),
            .borderWidth = 2.5f,
            .border = Gradient::Vertical(Lighter(color, 0.55f), Lighter(color, 0.1f))};
}

Label& Line(Node& parent, std::string name, const TextOptions& options) {
    TextOptions fitted = options;
    // The text may shrink to 55% of its size before it is cut with an ellipsis: a size of 40 goes
    // down to 22.
    fitted.style = TextStyle{
        .font = Font::Bold, .minSize = options.fontSize.value_or(32) * 0.55f, .ellipsis = true, .outsideText = true};
    return Text(parent, std::move(name), fitted);
}

Sprite CardSet(const Card& card) { return GetCardSprite("card", "CardSet", card); }
Sprite CardSetHIS(const Card& card) { return GetCardSprite("small-card", "CardSetHIS", card); }

void ShowFace(Image& image, const Sprite& face) {
    image.SetSprite(face);
    Show(image, bool(face));
}

Popup BuildPopup(Node& parent, std::string name, std::string title, Vec2 size) {
    Node& backdrop = Backdrop(parent, std::move(name));
    backdrop.SetActive(false);
    Node& card = Panel(backdrop, "Card", {.size = size, .blocksInput = true});
    card.Add<Live::PopAnimation>();
    // The title is 240 narrower than the card, 120 on either side, which keeps it clear of the
    // close button.
    Title(card, "Title", {.anchor = Anchor::Top, .at = {0, -22}, .size = {size.x - 240, 80}, .text = std::move(title)});
    return {backdrop, card, RoundButton(card, "Close", {.anchor = Anchor::TopRight, .at = {-24, -24}, .icon = "x"})};
}

} // namespace Kit::AndarBahar
