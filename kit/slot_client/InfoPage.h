#pragma once

#include "kit/orientation/OCController.h"

namespace Kit::Slot {

/// A full-screen page that scrolls, such as the rules. It starts hidden. Its scroll area is the page's height less the
/// title's, or with `designHeight` the height of the layout's design (1080 in landscape, 1920 in portrait) whatever the
/// window, over the title's band, under which its list stays.
struct InfoPage {
    Ref<Node> panel;
    Ref<ScrollView> scroll;
    Ref<Button> backButton;
};
InfoPage BuildInfoPage(Node& parent, std::string name, const std::string& title, OCController& layout,
                       bool designHeight = false);

/// The scroll area of a page, "Scroll" in a "Column" of each layout's width, as tall as the layout's design (1080 in
/// landscape, 1920 in portrait) from the page's top, gliding to the other height as the layout changes; its list
/// starts under the 150 units of the title's band. Added before the title and the close button, which stand over it.
struct ScrollColumn {
    float landscapeWidth, portraitWidth;
};
ScrollView& DesignHeightScroll(Node& page, OCController& layout, ScrollColumn widths);

// What a game writes on a page (`Client::rules`, `Client::guide`), from top to bottom. All of it follows the layout.

Label& Heading(Node& page, const std::string& text);
/// A faint band across the page, that high, for a row of the game's own.
Node& InfoStrip(Node& page, std::string name, float height);
/// In markup.
Label& Paragraph(Node& page, const std::string& text);
/// A paragraph beside a sprite.
Label& Illustrated(Node& page, const std::string& sprite, const std::string& text);
/// An icon in a disc, with what that control does.
void ControlHelp(Node& page, const std::string& icon, const std::string& text);
/// The help for the controls that every slot client has.
void StandardGuide(Node& page);

/// As many `PayCard`s in a row as fit.
Node& PayGrid(Node& page, Vec2 cell = {460, 230});
/// Sprites side by side over a text, which is returned for the payouts.
Label& PayCard(Node& grid, std::string name, const std::vector<std::string>& sprites, const std::string& text = {});
/// The grid of `PayListCard`s, narrower and taller than the default.
Node& PayListGrid(Node& page);
/// The card "RuleSymbol{index}" with the picture of `symbolId` over a list of what each count of it pays, flush in the
/// card's lower part.
Label& PayListCard(Node& grid, int index, int symbolId, const std::string& text = {});

} // namespace Kit::Slot
