/*
 * Builds the containers: rows, columns and grids are a node with a layout component, and a scroll
 * list nests one of them in a clipped viewport. The options are copied into the layout once, and
 * sides without a size then follow the content. A scroll list reuses the same builders for its
 * content, so both kinds lay out their children alike.
 */
#include "engine/ui/BuildLayouts.h"

#include "engine/render/Mask.h"
#include "engine/ui/BuildBasics.h"
#include "engine/ui/Fitters.h"

namespace Engine {
namespace {

Node& Line(Node& parent, std::string name, const LineOptions& options, Axis direction) {
    Node& node = parent.AddChild(std::move(name), PlaceOf(options));
    LinearLayout& layout = node.Add<LinearLayout>(direction, options.spacing);
    layout.padding = options.padding;
    layout.align = options.align;
    // Equal shares apply along the line only: widths in a row, heights in a column.
    if (options.fill) (direction == Horizontal ? layout.childWidth : layout.childHeight) = ChildSize::Equal;
    // `PlaceOf` got no natural size, so an omitted side is still open here and can follow the
    // children.
    FitOpenSides(node);
    return node;
}

// The content hangs on the edge where scrolling starts and spans the viewport the other way. Its
// size along the scroll direction stays open, so it grows with its children. Without `layout` it
// is a bare group that the caller must size.
Node& ScrollContent(Node& viewport, const ScrollOptions& options) {
    const bool sideways = options.direction == Horizontal;
    const Anchor edge = sideways ? Anchor::LeftEdge : Anchor::TopEdge;
    if (!options.layout) return Group(viewport, "Content", {.anchor = edge});
    const Anchor align = sideways ? Anchor::Left : Anchor::Top;
    if (!options.cell)
        return Line(viewport, "Content",
                    {.anchor = edge, .spacing = options.spacing, .padding = options.padding, .align = align},
                    options.direction);
    // Sideways there is at least one row, because a grid with neither count fills the width and
    // would leave nothing to scroll. Downwards, `lines` of 0 is passed on and gives as many
    // columns as fit.
    return Grid(viewport, "Content",
                {.anchor = edge,
                 .cell = *options.cell,
                 .spacing = Vec2(options.spacing),
                 .columns = sideways ? 0 : options.lines,
                 .rows = sideways ? std::max(options.lines, 1) : 0,
                 .padding = options.padding,
                 .align = align});
}

} // namespace

Node& Row(Node& parent, std::string name, const LineOptions& options) {
    return Line(parent, std::move(name), options, Horizontal);
}

Node& Column(Node& parent, std::string name, const LineOptions& options) {
    return Line(parent, std::move(name), options, Vertical);
}

// The group's default place stretches, and a stretching child is what takes the spare room in a
// line.
Node& Spacer(Node& parent) { return Group(parent, "Spacer"); }

Node& Grid(Node& parent, std::string name, const GridOptions& options) {
    Node& node = parent.AddChild(std::move(name), PlaceOf(options));
    GridLayout& layout = node.Add<GridLayout>();
    layout.cellSize = options.cell;
    layout.spacing = options.spacing;
    layout.columns = options.columns;
    layout.rows = options.rows;
    layout.centresLastLine = options.centresLastLine;
    layout.padding = options.padding;
    layout.align = options.align;
    FitOpenSides(node);
    return node;
}

ScrollView& ScrollList(Node& parent, std::string name, const ScrollOptions& options) {
    Node& node = parent.AddChild(std::move(name), PlaceOf(options, {600, 400}));
    // Lets the gaps between the items, and the room below them, take drags as well.
    node.Add<Image>(Color::Clear).raycastTarget = true;
    // The mask sits on a node of its own, so it clips the content but not the scrollbar, which is
    // a sibling.
    Node& viewport = Group(node, "Viewport");
    viewport.Add<RectMask>();
    ScrollView& view = node.Add<ScrollView>(ScrollContent(viewport, options));
    view.horizontal = options.direction == Horizontal;
    view.vertical = !view.horizontal;
    if (options.scrollbar) {
        Scrollbar& bar = EdgeScrollbar(node, "Scrollbar", options.direction);
        // Starts hidden; the view gets the reference and so can reach it.
        bar.GetNode().SetActive(false);
        (view.horizontal ? view.horizontalScrollbar : view.verticalScrollbar) = bar;
    }
    return view;
}

Scrollbar& EdgeScrollbar(Node& parent, std::string name, Axis direction) {
    const bool sideways = direction == Horizontal;
    const auto oriented = [&](float along, float across) {
        return sideways ? Vec2(along, across) : Vec2(across, along);
    };
    // Runs 6 units short of the parent at each end: 388 long in a list 400 high. Pointers get the
    // full 18 across, while the thumb, 11 thinner, shows only 7.
    Node& node = Group(parent, std::move(name),
                       {.anchor = sideways ? Anchor::BottomEdge : Anchor::RightEdge, .size = oriented(-12, 18)});
    node.Add<Image>(Color::Clear);
    Node& handle = Group(node, "Handle");
    Panel(handle, "Thumb",
          {.anchor = Anchor::Fill,
           .size = oriented(0, -11),
           .fill = Color::White.WithAlpha(0.35f),
           .radius = Shape::round});
    Scrollbar& bar = node.Add<Scrollbar>(direction);
    // There is no fill to drive, only a handle.
    bar.SetParts(nullptr, handle);
    bar.SetHandleSize(0.2f);
    return bar;
}

} // namespace Engine
