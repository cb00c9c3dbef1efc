/*
 * Places the children of a node in a line or a grid. Gather keeps one item per active child,
 * Measure turns the items into the size this node asks for, and Arrange sets each child's length
 * and then its place. A line stores an item's size for one axis at a time, so Arrange must follow
 * Measure of the same axis before the other axis is measured. Ignored children stay among the
 * items but are skipped in sizes and places.
 */
#include "engine/ui/LayoutGroups.h"

#include <algorithm>

namespace Engine {

void LayoutGroup::Gather(bool forget) {
    std::size_t count = 0;
    for (const auto& child : GetNode().ChildrenView()) {
        if (!child->IsActiveSelf()) continue;
        if (count == items.size()) items.emplace_back();
        Item& item = items[count++];
        // The remembered place belongs to the child and not to the slot. When an earlier sibling
        // goes, the later ones move up a slot and are placed anew.
        if (forget || item.node.Get() != child.get())
            item.placedAt[Horizontal] = item.placedAt[Vertical] = std::nullopt;
        item.node = child.get();
        item.sources.Gather(*child);
    }
    items.resize(count);
}

float LayoutGroup::Room(Axis axis) const { return GetNode().Size()[axis] - padding.Sum(axis); }

float LayoutGroup::Lead(Axis axis, float spare) const {
    // The pivot counts from the bottom and the result from the top, hence the 1 - y. A negative
    // spare works too: centred children that are 40 too long start 20 before the edge.
    return spare * (axis == Horizontal ? align.pivot.x : 1 - align.pivot.y);
}

void LayoutGroup::PlaceItem(Item& item, Axis axis, float offset) const {
    Node& child = *item.node;
    const Anchor& anchor = child.GetAnchor();
    const float whole = GetNode().Size()[axis];
    // Read from the child, so its length must be set before it is placed.
    const float length = child.Size()[axis];
    const float lowEdge = axis == Horizontal ? padding.left + offset : whole - padding.top - offset - length;
    const float anchorPoint = whole * Lerp(anchor.min[axis], anchor.max[axis], anchor.pivot[axis]);
    // In a parent 200 high with 10 of padding, a child 40 high at offset 30 has its low edge at
    // 120. With its anchor and pivot in the middle, its place is 120 + 20 - 100 = 40.
    const float place = lowEdge + length * anchor.pivot[axis] - anchorPoint;
    // Compared with the last place given and not with where the child is now, so a child that
    // something else has moved stays there.
    if (std::exchange(item.placedAt[axis], place) == place) return;
    if (axis == Horizontal) child.SetX(place);
    else child.SetY(place);
}

LayoutSize LinearLayout::SizeOf(const Item& item, Axis axis) const {
    const ChildSize rule = axis == Horizontal ? childWidth : childHeight;
    if (rule == ChildSize::Equal) return {0, 0, 1};
    if (rule == ChildSize::Own && !item.sources.IsOverridden(axis)) {
        // The length of a stretched child hangs on this node's own, so it is not asked for as a
        // size but takes a share of the room.
        if (IsStretched(item.node->GetAnchor(), axis)) return {0, 0, 1};
        const float length = item.node->Size()[axis];
        return {length, length, 0};
    }
    LayoutSize size = item.sources.Ask(axis);
    if (rule == ChildSize::Fill) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

void LinearLayout::Measure(Axis axis) {
    LayoutSize total{0, 0, 0};
    float gap = 0;
    for (Item& item : items) {
        if (item.sources.IsIgnored()) continue;
        const LayoutSize size = item.size = SizeOf(item, axis);
        if (axis == direction) {
            total = {total.min + gap + size.min, total.preferred + gap + size.preferred,
                     total.flexible + size.flexible};
            // Set after the first child that counts, so spacing falls only between children: 100
            // and 50 with a spacing of 20 make 170.
            gap = spacing;
        } else {
            total = {std::max(total.min, size.min), std::max(total.preferred, size.preferred),
                     std::max(total.flexible, size.flexible)};
        }
    }
    measured[axis] = {total.min + padding.Sum(axis), total.preferred + padding.Sum(axis), total.flexible};
}

void LinearLayout::Arrange(Axis axis) {
    if (axis == direction) ArrangeAlong(axis);
    else ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong(Axis axis) {
    const LayoutSize& total = measured[axis];
    const float whole = GetNode().Size()[axis];
    const float spare = whole - total.preferred;
    // How far the children get from their minimum towards their preferred size. With totals of 100
    // and 300 and a length of 200 this is 0.5.
    const float grown = InverseLerp(total.min, total.preferred, whole);
    const float share = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;
    // Where flexible children take up the spare room, nothing is left to align. Both lengths here
    // include the padding, so it cancels out.
    float offset = share > 0 ? 0 : Lead(axis, whole - Lerp(total.min, total.preferred, grown));
    for (Item& item : items) {
        if (item.sources.IsIgnored()) continue;
        const float length = Lerp(item.size.min, item.size.preferred, grown) + item.size.flexible * share;
        SetLength(*item.node, axis, length);
        PlaceItem(item, axis, offset);
        offset += length + spacing;
    }
}

void LinearLayout::ArrangeAcross(Axis axis) {
    const float room = Room(axis);
    for (Item& item : items) {
        if (item.sources.IsIgnored()) continue;
        const LayoutSize& size = item.size;
        // The minimum wins over the room: with 100 of room, a child that prefers 150 and needs 120
        // gets 120 and sticks out.
        const float length = std::max(size.min, size.flexible > 0 ? room : std::min(room, size.preferred));
        SetLength(*item.node, axis, length);
        PlaceItem(item, axis, Lead(axis, room - length));
    }
}

int GridLayout::Cells(Axis axis) const {
    const int count = int(std::ranges::count_if(items, [](const Item& item) { return !item.sources.IsIgnored(); }));
    const float pitch = std::max(cellSize.x + spacing.x, 1.0f);
    // One spacing is added because n cells have n - 1 gaps: 340 of room holds (340 + 20) / 120 = 3
    // cells of 100. The small extra keeps rounding from losing a column that fits exactly.
    const int fitting = std::max(1, int((Room(Horizontal) + spacing.x + 0.01f) / pitch));
    const Axis fixedAxis = rows > 0 ? Vertical : Horizontal;
    const int fixed = rows > 0 ? rows : columns > 0 ? columns : fitting;
    // The other axis rounds up, so 7 cells in 3 columns need 3 rows. Without cells both axes give
    // 0.
    return axis == fixedAxis ? std::min(fixed, count) : (count + fixed - 1) / fixed;
}

float GridLayout::Span(Axis axis) const {
    const int cells = Cells(axis);
    return cells == 0 ? 0 : float(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

void GridLayout::Measure(Axis axis) {
    const float length = Span(axis) + padding.Sum(axis);
    measured[axis] = {length, length, 0};
}

void GridLayout::Arrange(Axis axis) {
    const Axis filledFirst = rows > 0 ? Vertical : Horizontal;
    const int line = Cells(filledFirst);
    const float lead = Lead(axis, Room(axis) - Span(axis));
    const float step = cellSize[axis] + spacing[axis];
    // Under full lines, a last line that lacks cells moves in by half of what it lacks.
    int lastLineStart = 0;
    float shift = 0;
    if (centresLastLine && axis == filledFirst) {
        const auto count =
            int(std::ranges::count_if(items, [](const Item& item) { return !item.sources.IsIgnored(); }));
        // In an empty grid `line` is 0, and the first test then keeps the remainder from being
        // taken.
        if (count > line && count % line != 0) {
            lastLineStart = count - count % line;
            shift = float(line - count % line) * step / 2;
        }
    }
    int index = 0;
    for (Item& item : items) {
        if (item.sources.IsIgnored()) continue;
        const int cell = axis == filledFirst ? index % line : index / line;
        SetLength(*item.node, axis, cellSize[axis]);
        PlaceItem(item, axis, lead + float(cell) * step + (shift > 0 && index >= lastLineStart ? shift : 0));
        ++index;
    }
}

} // namespace Engine
