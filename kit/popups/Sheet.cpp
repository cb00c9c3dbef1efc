/*
 * Builds a popup's card from the kit's parts and, on request, its scrolling text. Positions are
 * offsets from an anchor, so distances that the look gives as positive numbers are negated to
 * point down or left into the card.
 */
#include "kit/popups/Sheet.h"

namespace Kit {

Sheet BuildSheet(Node& parent, std::string name, const std::string& title, const Place& place, const SheetLook& look) {
    Node& card = Panel(parent, std::move(name),
                       {.anchor = place.anchor, .at = place.at, .size = place.size, .blocksInput = true});
    card.SetActive(false);
    // The title's width follows the card's: with the default margin of 260, a card 1000 wide gets
    // a title 740 wide.
    Title(card, "Title",
          {.anchor = Anchor::Top,
           .at = {0, -look.titleTop},
           .size = {place.size.x - look.titleMargin, look.titleHeight},
           .text = title,
           .fontSize = look.titleSize});
    // The default inset {28, 28} becomes {-28, -28} from the top right corner.
    const Vec2 corner{-look.closeInset.x, -look.closeInset.y};
    return {card, RoundButton(card, "Close",
                              {.anchor = Anchor::TopRight, .at = corner, .size = look.closeSize, .icon = "x"})};
}

Label& BuildSheetText(Node& sheet, const std::string& text) {
    ScrollView& view = ScrollList(sheet, "Scroll", {.anchor = Anchor::Fill, .padding = {24, 8}});
    view.GetNode().Stretch(36, 132, 28, 36);
    return Text(
        view.Content(), "Text",
        {.anchor = Anchor::Across, .text = text, .fontSize = 32, .align = Align::Left, .wrap = true, .markup = true});
}

} // namespace Kit
