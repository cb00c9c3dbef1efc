#pragma once

#include "kit/Kit.h"

namespace Kit {

/// Where the title and the close button sit on a sheet.
struct SheetLook {
    /// From the top edge to the top of the title, and its height.
    float titleTop = 28;
    float titleHeight = 84;
    /// What the title leaves free of the sheet's width, for the close button.
    float titleMargin = 260;
    std::optional<float> titleSize = {};
    /// From the top right corner to that of the close button.
    Vec2 closeInset{28, 28};
    Vec2 closeSize = {};
};

/// A popup's card with a title, and a "Close" button in its corner that the caller binds. It starts hidden.
struct Sheet {
    Ref<Node> node;
    Ref<Button> close;
};
Sheet BuildSheet(Node& parent, std::string name, const std::string& title, const Place& place,
                 const SheetLook& look = {});

/// Fills a sheet below its title with marked-up text that scrolls.
Label& BuildSheetText(Node& sheet, const std::string& text);

} // namespace Kit
