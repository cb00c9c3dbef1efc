/*
 * Builds the node tree of a game tile. Create makes the button whose node is the face, then has
 * the builders hang picture, badges, veil and favourite toggle under it. The references that
 * GameTileItem works with are gathered in Parts on the way, and the item itself is added last,
 * once they are complete. Badges and veil start hidden and are switched later by the item.
 */
#include "core/lobby/tile/GameTileItem.h"
#include "core/ui/look/Ui.h"

namespace Platform::Core {
namespace {

// Shared by picture, frame, veil and beam, whose edges would no longer coincide if one of them
// differed.
constexpr float cornerRadius = 28;
/// How far the card's animation reaches beyond the card, in all.
constexpr float flourishMargin = 60;
constexpr Shape smokedDisc{.radius = Shape::round, .fill = Rgb(0x0b0418, 0.55f)};

// The fill stays clear so that the frame does not cover the picture. Neon keeps the thin border of
// 3, while the other two themes widen it.
Shape FrameOf(const Look& look) {
    Shape frame{.radius = cornerRadius, .fill = Color::Clear, .borderWidth = 3};
    switch (look.type) {
    case ThemeType::Neon:
        // The border fades from half-opaque white to nothing, and the glow takes the look's accent
        // colour.
        frame.border = Gradient::Vertical(Color::White.WithAlpha(0.5f), Color::White.WithAlpha(0));
        frame.shadow = {look.accent.WithAlpha(0.4f), 16};
        break;
    case ThemeType::Legacy:
        frame.borderWidth = 7;
        frame.border = Gradient::Vertical(Rgb(0xfff0b3), Rgb(0xc88a1e));
        frame.shadow = {Rgb(0x000000, 0.6f), 14, {0, -6}};
        break;
    case ThemeType::Glassy:
        frame.borderWidth = 6;
        frame.border = Gradient::Vertical(Rgb(0xffffff), Rgb(0xc7d6e8));
        frame.shadow = {Rgb(0x000000, 0.4f), 18, {0, -8}};
        break;
    }
    return frame;
}

void BuildPicture(Node& face, GameTileItem::Parts& parts) {
    Image& picture = Picture(face, "Thumbnail", {.anchor = Anchor::Fill, .fit = Fit::Cover, .radius = cornerRadius});
    Node& caption = Group(face, "Caption");
    Icon(caption, "Emblem", {.at = {0, 50}, .size = {84, 84}, .icon = "sparkles", .color = Rgb(0xffffff, 0.25f)});
    const TextStyle style{.font = Font::Display, .size = 44, .wrap = true, .ellipsis = true, .outsideText = true};
    // Across takes the width relative to the parent: -48 on a tile 400 wide leaves 352, which is
    // 24 free on either side.
    parts.nameText =
        Text(caption, "Name", {.anchor = Anchor::Across, .at = {0, -60}, .size = {-48, 116}, .style = style});
    parts.thumbnail = face.Add<TileThumbnail>(picture, caption);

    Node& frame = Group(face, "Frame");
    // The image is added bare, since the callback below finds it with Require and gives it its
    // shape from the look.
    frame.Add<Image>();
    Themed(frame, [](Node& node, const Look& look) { node.Require<Image>().shape = FrameOf(look); });
}

void BuildBadges(Node& face, GameTileItem::Parts& parts) {
    Node& type =
        Panel(face, "Type", {.anchor = Anchor::TopLeft, .at = {18, -18}, .size = {52, 52}, .style = smokedDisc});
    parts.gameTypeImage = Icon(type, "Icon", {.size = {32, 32}, .icon = "dices"});

    // The type disc ends at 18 + 52 = 70, so starting at 78 leaves a gap of 8. The top offset of
    // 25 centres this lower badge on the disc: 25 + 19 and 18 + 26 are both 44.
    Node& isNew = Panel(face, "New",
                        {.anchor = Anchor::TopLeft,
                         .at = {78, -25},
                         .size = {84, 38},
                         .fill = Gradient::Vertical(Rgb(0x4ade80), Rgb(0x15803d)),
                         .radius = Shape::round,
                         .border = Rgb(0xdcfce7),
                         .borderWidth = 2});
    Text(isNew, "Text", {.anchor = Anchor::Fill, .text = "NEW", .style = TextStyle{.font = Font::Bold, .size = 22}});
    isNew.SetActive(false);
    parts.newBadgeObject = isNew;

    // Beside the favourite disc: this game has to be fetched before it can be played.
    Node& missing = Panel(face, "NotDownloaded",
                          {.anchor = Anchor::TopRight, .at = {-78, -18}, .size = {52, 52}, .style = smokedDisc});
    Icon(missing, "Icon", {.size = {30, 30}, .icon = "cloud-download"});
    // Stays hidden until RefreshNotDownloadedBadge has asked whether the game is on the device.
    missing.SetActive(false);
    parts.notDownloadedBadge = missing;
}

DownloadOverlay& BuildDownloadOverlay(Node& face) {
    Node& veil = Panel(face, "Download", {.anchor = Anchor::Fill, .fill = Rgb(0x07020f, 0.8f), .radius = cornerRadius});
    // Hidden before the component is added, so that the blinking waits for the first Show. The
    // badge logic also reads this flag as "not on its way".
    veil.SetActive(false);
    Label& percent = Ui::Value(veil, "Percent", {.at = {0, 56}, .size = {280, 80}, .fontSize = 68});
    Image& fill = Ui::Progress(veil, "Progress", {.at = {0, -14}, .size = {270, 22}});
    Label& status =
        Text(veil, "Status", {.at = {0, -66}, .size = {320, 44}, .style = TextStyle{.font = Font::Bold, .size = 32}});
    return veil.Add<DownloadOverlay>(fill, percent, status);
}

/// Its target is larger than its disc, so that a near miss does not start the game.
Toggle& BuildFavoriteToggle(Node& face) {
    // The disc is centred in the target, so its inset is (88 - 52) / 2 = 18, the same as the type
    // badge's. It thus ends 70 from the right edge, 8 short of the NotDownloaded badge at 78.
    Node& target = face.AddChild("Favorite", {.anchor = Anchor::TopRight, .size = {88, 88}});
    // The transparent image gives the whole target a surface to be tapped, not just the disc.
    target.Add<Image>(Color::Clear);
    Node& disc = Panel(target, "Disc", {.size = {52, 52}, .style = smokedDisc});
    Toggle& toggle = target.Add<Toggle>();
    toggle.offLook = Icon(disc, "Off", {.size = {30, 30}, .icon = "heart"}).GetNode();
    toggle.onLook = Icon(disc, "On", {.size = {34, 34}, .icon = "heart-filled", .color = Rgb(0xff4d79)}).GetNode();
    return toggle;
}

BorderBeam& BuildBeam(Node& face) {
    BorderBeam& beam = Group(face, "BorderBeam").Add<BorderBeam>();
    beam.strokeWidth = 9;
    beam.cornerRadius = cornerRadius;
    // Keeps the scroll view's mask from cutting the light off where it runs along the card's edge.
    beam.maskable = false;
    return beam;
}

} // namespace

GameTileItem& GameTileItem::Create(Node& parent, std::string name, const Place& place) {
    // A tile of 400 by 650 is tall, one of 400 by 315 is not, and a square one counts as small.
    // This picks both the animation and the thumbnail.
    const bool isTall = place.size.y > place.size.x;
    const auto build = [&](Node& node) {
        node.SetPlace(place);
        Parts parts{.playButton = ButtonArea(node, "Tile")};
        Node& face = parts.playButton->GetNode();
        BuildPicture(face, parts);
        BuildBadges(face, parts);
        parts.download = BuildDownloadOverlay(face);
        parts.favoriteToggle = BuildFavoriteToggle(face);
        // Fill adds the size to the parent's, so a tile of 400 by 650 gets an animation of 460 by
        // 710, 30 beyond each edge.
        parts.cardAnimation = Flourish::Create(face, "Shine", isTall ? "lobby/shine-tall" : "lobby/shine-small",
                                               {.anchor = Anchor::Fill, .size = Vec2(flourishMargin)});
        // TapBeam sits on the face, so its punch scales the face and leaves the outer node, which
        // carries the place, as it is.
        parts.beam = face.Add<TapBeam>(BuildBeam(face));
        node.Add<GameTileItem>(std::move(parts), isTall);
    };
    return parent.Build(std::move(name), build).Require<GameTileItem>();
}

} // namespace Platform::Core
