// The profile and the avatar picker, which opens over it and shows the player in the same place.

#include "core/panels/profile/AvatarView.h"
#include "core/panels/profile/ProfileView.h"
#include "core/panels/shared/AccountWidgets.h"

namespace Platform::Core {
namespace {

// Both panels take this size and the card width below, which keeps the player's card in place when
// the picker opens over the profile.
constexpr Vec2 profileSize{1640, 900};
constexpr float playerCardWidth = 520;
constexpr float profileGap = 28;

// Hands the three parts back to the caller, because each view keeps them in members of its own.
struct Portrait {
    Ref<Image> avatar;
    Ref<Label> username, id;
};

Node& PlayerCard(Node& body) {
    return Ui::Card(body, "Player", {.anchor = Anchor::LeftEdge, .size = {playerCardWidth, 0}});
}

/// The avatar in a halo, its centre at the height `y`, over the player's name and id.
Portrait AddPortrait(Node& card, float y) {
    // The rays and the halo are made before the avatar so that they lie behind it. All offsets
    // hang on `y`: at 150 the avatar, 300 high, ends at 0, the name is centred at -62 and the id
    // at -120.
    Tint(Picture(card, "Rays", {.at = {0, y}, .size = {500, 500}, .sprite = "fx/rays"}), &Look::accent, 0.3f);
    Tint(Picture(card, "Halo", {.at = {0, y}, .size = {480, 480}, .sprite = "fx/glow"}), &Look::accent, 0.45f);
    Portrait portrait;
    portrait.avatar = Picture(card, "Avatar", {.at = {0, y}, .size = {300, 300}, .fit = Fit::Contain});
    portrait.username = FromOutside(Ui::Value(
        card, "Username", {.anchor = Anchor::Across, .at = {0, y - 212}, .size = {-60, 68}, .ellipsis = true}));
    portrait.id = Ui::Muted(card, "UserId", {.anchor = Anchor::Across, .at = {0, y - 270}, .size = {-60, 40}});
    return portrait;
}

// The button is added to the card itself, so the whole tile can be pressed and not just its icon
// or label.
Button& ProfileTile(Node& row, std::string name, std::string text, std::string icon) {
    Node& tile = Ui::Card(row, std::move(name));
    IconDisc(tile, "Disc", std::move(icon), {.at = {0, 28}, .size = {96, 96}});
    Ui::Strong(tile, "Label", {.anchor = Anchor::Across, .at = {0, -56}, .size = {-30, 44}, .text = std::move(text)});
    return tile.Add<Button>();
}

} // namespace

void ProfileView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.title = "Profile", .icon = "circle-user", .size = profileSize});
    BuildPlayerCard(PlayerCard(body));
    Node& account = Group(body, "Account");
    // The inset of 520 + 28 = 548 keeps this area clear of the player's card on the left.
    account.Stretch(playerCardWidth + profileGap, 0, 0, 0);
    BuildBalances(account);
    BuildActions(account);
}

void ProfileView::BuildPlayerCard(Node& card) {
    const Portrait portrait = AddPortrait(card, 150);
    avatarImage = portrait.avatar;
    usernameText = portrait.username;
    idText = portrait.id;
    // The avatar reaches from -150 to 150 across and from 0 to 300 in height, so the pencil sits
    // on its lower right corner. Moving the portrait means moving this button too.
    openAvatarCanvasButton = Ui::IconButton(card, "EditAvatar", {.at = {116, 44}, .size = {84, 84}, .icon = "pencil"});
    Ui::SetRole(*openAvatarCanvasButton, ButtonRole::Primary);

    Ui::Divider(card, {.anchor = Anchor::BottomEdge, .at = {0, 180}, .size = {-80, 2}});
    // The level row ends at 34 + 112 = 146, below the divider at 180. Its width is 520 - 80 = 440,
    // of which the medal takes 112 and the caption and bar 296, with 32 left between them.
    Node& level = Group(card, "Level", {.anchor = Anchor::BottomEdge, .at = {0, 34}, .size = {-80, 112}});
    Node& medal = Ui::Box(level, "Medal", Surface::Marquee, {.anchor = Anchor::Left, .size = {112, 112}});
    levelText = Ui::Amount(medal, "LevelText", {.anchor = Anchor::Fill, .size = {-28, -20}});
    Ui::Caption(level, "Caption",
                {.anchor = Anchor::Right, .at = {0, 26}, .size = {296, 36}, .text = "Level", .align = Align::Left});
    levelBarFillImage = Ui::Progress(level, "LevelBar", {.anchor = Anchor::Right, .at = {0, -20}, .size = {296, 32}});
}

// The rows of this area are stacked by hand with gaps of 24. The total ends at 190, the balances
// run from 214 to 370, and the tiles in BuildActions start at 394. A change in one height shifts
// all the offsets below it.
void ProfileView::BuildBalances(Node& area) {
    Node& total = Ui::Box(area, "TotalBalance", Surface::Marquee, {.anchor = Anchor::TopEdge, .size = {0, 190}});
    Ui::Caption(total, "Caption", {.at = {0, 52}, .size = {600, 36}, .text = "Total balance"});
    totalBalanceText = Ui::Amount(total, "Value", {.at = {0, -22}, .size = {660, 110}, .fontSize = 92});
    // The coins mirror each other around the amount. Their inner edges are at 404 - 56 = 348, just
    // outside the text's half width of 330.
    for (const float side : {-1.0f, 1.0f})
        Picture(total, "Coin", {.at = {side * 404, 0}, .size = {112, 112}, .sprite = "fx/coin"});

    Node& parts = Row(area, "Balances",
                      {.anchor = Anchor::TopEdge, .at = {0, -214}, .size = {0, 156}, .spacing = 24, .fill = true});
    cashBalanceText = Ui::Stat(parts, "CashBalance", "Cash", {.size = {0, 156}});
    bonusBalanceText = Ui::Stat(parts, "BonusBalance", "Bonus", {.size = {0, 156}});
}

void ProfileView::BuildActions(Node& area) {
    Node& tiles =
        Row(area, "Tiles", {.anchor = Anchor::TopEdge, .at = {0, -394}, .size = {0, 196}, .spacing = 24, .fill = true});
    openRecordsButton = ProfileTile(tiles, "Records", "Records", "scroll-text");
    openSettingButton = ProfileTile(tiles, "Settings", "Settings", "settings");
    openWhatsNewButton = ProfileTile(tiles, "WhatsNew", "What's New", "sparkles");
    // The badge is attached to the tile's node, so the tile must be made first.
    AddWhatsNewBadge(openWhatsNewButton->GetNode());

    AddMuteButtons(area, {.anchor = Anchor::BottomLeft, .size = {490, 92}}, logTag);
    logoutButton = LogoutButton(area, {.anchor = Anchor::BottomRight, .size = {490, 92}}, logTag);
}

void AvatarView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.title = "Choose Avatar", .icon = "smile", .size = profileSize});
    // The back button goes to the parent of the body, which keeps it out of the area that the card
    // and the grid share.
    backButton = BackButton(*body.Parent());
    // This card has no level row below the portrait, so the portrait sits at 70 here and at 150 in
    // the profile.
    const Portrait portrait = AddPortrait(PlayerCard(body), 70);
    mainAvatarImage = portrait.avatar;
    usernameText = portrait.username;
    idText = portrait.id;

    Node& well = Ui::Box(body, "Choices", Surface::Well);
    well.Stretch(playerCardWidth + profileGap, 0, 0, 0);
    scrollView = Ui::List(
        well, "Grid",
        {.anchor = Anchor::Fill, .size = {-8, -8}, .spacing = 26, .padding = 24, .cell = Vec2(200), .lines = 4});
    // The pool gets the list's content as the parent of its cells, and this must happen before
    // PopulateAvatarGrid fills it.
    spawnedItems = {scrollView->Content(), "AvatarItem_{}"};
}

void AvatarItemView::Build() {
    Node& cell = GetNode();
    cell.Add<Image>(Color::Clear);
    clickButton = cell.Add<Button>();
    // The glow comes before the avatar and the tick after it, so that one lies behind the picture
    // and the other on top. Neither is switched here: UpdateItemSelectionStates does so once the
    // grid is filled.
    bgGlow = Group(cell, "Glow");
    Tint(bgGlow->Add<Image>(Shape{.radius = Shape::round, .shadow = {Color::White.WithAlpha(0.8f), 26}}), &Look::gold);
    avatarImage = Picture(cell, "Avatar", {.anchor = Anchor::Fill, .size = {-14, -14}, .fit = Fit::Contain});
    selectedTick = SelectedTick(cell, {.anchor = Anchor::BottomRight, .size = {60, 60}});
}

} // namespace Platform::Core
