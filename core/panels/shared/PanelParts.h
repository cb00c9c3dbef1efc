#pragma once

// Pieces that the panels' screens share, beyond the platform's look.

#include "core/panels/shared/Countdown.h"
#include "core/ui/look/Ui.h"

namespace Platform::Core {

/// For names and whatever else a server or a player wrote: a character that no font has is no fault of ours.
Label& FromOutside(Label& label);

/// A picture in front of a glow and rays, which reach a little beyond its place.
Node& Showpiece(Node& parent, std::string name, std::string_view sprite, const Place& place, Color light);

/// Lays a shape of one's own over a box, with the corners that the theme gives to the box's `surface`.
Image& Wash(Node& box, std::string name, Surface surface, const Shape& shape);

/// A column of a table. Its header and its cells are placed by the same fractions of the width, and so line up.
struct TableColumn {
    Place Across(float height = 64) const;

    const char* title;
    float from;
    float to;
    Align align = Align::Center;
};
Node& TableHeader(Node& parent, const std::vector<TableColumn>& columns);
/// A "Header" over a "List", filling `parent`.
ScrollView& Table(Node& parent, const std::vector<TableColumn>& columns);
/// Makes a pooled node a line of a list, and returns its background.
Node& TableRow(Node& row, float height = 92, Surface surface = Surface::Row);
Label& Cell(Node& row, std::string name, const TableColumn& column, TextRole role = TextRole::Body);

/// Three plates of digits with their captions, 600 by 170.
struct CountdownDigits {
    static CountdownDigits Build(Node& parent, std::string name, Anchor anchor, Vec2 at);
    void Show(const TimeLeft& left) const;

    Ref<Label> hourText, minText, secText;
};

/// A bar of experience over its three figures, 100 high.
struct LevelBar {
    static LevelBar Build(Node& parent, const Place& place);
    void Show(int currentXp, int xpToNextLevel) const;

    Ref<Image> levelBarFillImage;
    Ref<Label> xpStartText, xpLeftText, xpEndText;
};

/// An icon and a word, which stand where a button is in another state.
Node& StatusMark(Node& parent, std::string name, const Place& place, std::string icon, std::string text,
                 Color Look::* color);

} // namespace Platform::Core
