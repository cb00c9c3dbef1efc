#pragma once

#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"

// Containers that place what is built in them. Build.h says what all builders share.

namespace Engine {

struct LineOptions {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size = {};
    float spacing = 16;
    Padding padding = {};
    /// Where the children gather when they leave room.
    Anchor align = Anchor::Center;
    /// Gives every child the same share of the line.
    bool fill = false;
};
/// Children keep their sizes. One whose anchor stretches (`Anchor::Across` in a column) takes the room that there is.
Node& Row(Node& parent, std::string name, const LineOptions& options = {});
Node& Column(Node& parent, std::string name, const LineOptions& options = {});
/// Takes the room that is left in a row or column, and so pushes its neighbours apart.
Node& Spacer(Node& parent);

struct GridOptions {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size = {};
    Vec2 cell{100, 100};
    Vec2 spacing{16, 16};
    /// With neither, as many columns as fit the width.
    int columns = 0;
    int rows = 0;
    Padding padding = {};
    Anchor align = Anchor::Top;
    /// A last line that is not full stands centred under the full ones.
    bool centresLastLine = false;
};
Node& Grid(Node& parent, std::string name, const GridOptions& options = {});

struct ScrollOptions {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size = {};
    Axis direction = Vertical;
    float spacing = 16;
    Padding padding = {};
    /// Makes the content a grid of such cells, with `lines` columns (rows, when it scrolls sideways).
    std::optional<Vec2> cell = {};
    int lines = 0;
    /// False leaves the content's size and children to the caller.
    bool layout = true;
    bool scrollbar = true;
};
/// A clipped column, row or grid that scrolls. Build into its `Content()`.
ScrollView& ScrollList(Node& parent, std::string name, const ScrollOptions& options = {});

/// A thin bar along the right or bottom edge of `parent`.
Scrollbar& EdgeScrollbar(Node& parent, std::string name, Axis direction);

} // namespace Engine
