/*
 * Builds the node trees of SettingView and of the PasswordForm inside it. BuildScreen makes two
 * sibling groups in the frame's body: the main page, with its music card, theme card and button
 * row, and the password form. Tracks and themes both come out as a MusicButtonItem, so the two
 * kinds of choice offer the same parts: a button, a name, a highlight and a tick. The references
 * stored here are what the handlers of both classes work on, so the building has to come first.
 */
#include "core/panels/settings/PasswordForm.h"
#include "core/panels/settings/SettingView.h"
#include "core/panels/shared/AccountWidgets.h"

namespace Platform::Core {
namespace {

// Also the width of the password page's advice card, so the left cards of both pages are equally
// wide.
constexpr float musicCardWidth = 620;
constexpr float cardHeadHeight = 112;
constexpr Vec2 settingButtonSize{498, 92};
constexpr float passwordFormWidth = 860;

/// Gives a card its heading, and returns the room under it.
Place HeadCard(Node& card, std::string title) {
    Ui::Heading(card, "Heading",
                {.anchor = Anchor::TopLeft,
                 .at = {32, -26},
                 .size = {260, 64},
                 .text = std::move(title),
                 .align = Align::Left});
    // The room keeps 112 free at the top, 28 at the bottom and 28 at each side. The height thus
    // shrinks by 140, and the centre moves by (28 - 112) / 2 = -42, which is down.
    return {.anchor = Anchor::Fill, .at = {0, (28 - cardHeadHeight) / 2}, .size = {-56, -28 - cardHeadHeight}};
}

MusicButtonItem TrackButton(Node& column, int number) {
    Node& row = Ui::Box(column, fmt::format("Track{}", number), Surface::Row);
    MusicButtonItem item;
    item.button = row.Add<Button>();
    item.button->feedback.swell = 0.02f;
    item.selectedImage = Ui::Box(row, "Selected", Surface::Highlight);
    Tint(Icon(row, "Icon", {.anchor = Anchor::Left, .at = {28, 0}, .size = {42, 42}, .icon = "music"}), &Look::accent);
    // The width of 190 less leaves 95 at each end, clear of the icon, which ends at 70, and of the
    // tick, which ends at 72.
    item.songNameText = FromOutside(Ui::Strong(
        row, "Name", {.anchor = Anchor::Across, .size = {-190, 48}, .align = Align::Left, .ellipsis = true}));
    item.dotImage = SelectedTick(row, {.anchor = Anchor::Right, .at = {-24, 0}, .size = {48, 48}});
    return item;
}

/// A sample of a theme, in that theme's own look whichever is on.
MusicButtonItem ThemeButton(Node& row, ThemeType theme) {
    const Look& look = Look::Of(theme);
    const std::string name(ThemeName(theme));
    Node& tile = Group(row, name);
    // The theme's name is also part of the paths of its backdrop and its mascot, so a new theme
    // needs an image under each.
    tile.Add<Image>("look/backdrop/" + name, Fit::Cover).shape =
        Shape{.radius = 26, .borderWidth = 2, .border = look.line};
    MusicButtonItem item;
    item.button = tile.Add<Button>();
    item.button->feedback.swell = 0.03f;
    Picture(tile, "Mascot", {.at = {0, 56}, .size = {200, 200}, .sprite = "look/mascot/" + name});
    item.songNameText =
        Text(tile, "Name",
             {.anchor = Anchor::Across, .at = {0, -120}, .size = {-30, 64}, .style = look.StyleOf(TextRole::Heading)});
    item.selectedImage = Group(tile, "Selected");
    // The clear fill leaves the sample visible inside the ring.
    item.selectedImage->Add<Image>(Shape{.radius = 26,
                                         .fill = Color::Clear,
                                         .borderWidth = 6,
                                         .border = look.accent,
                                         .shadow = {look.accent.WithAlpha(0.6f), 20}});
    item.dotImage = SelectedTick(tile, {.anchor = Anchor::TopRight, .at = {-16, -16}, .size = {52, 52}});
    return item;
}

} // namespace

void SettingView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.title = "Settings", .icon = "settings", .size = {1640, 900}});
    // Hangs on the body's parent, outside both pages, so hiding either page does not take it away.
    backButton = BackButton(*body.Parent());

    mainPage = Group(body, "MainPage");
    Node& cards = Group(*mainPage, "Cards");
    // Leaves 92 + 28 = 120 at the bottom for the button row.
    cards.Stretch(0, 0, 0, settingButtonSize.y + 28);
    BuildMusicCard(Ui::Card(cards, "Music", {.anchor = Anchor::LeftEdge, .size = {musicCardWidth, 0}}));
    Node& themes = Ui::Card(cards, "Themes");
    // The theme card begins at 620 + 28 = 648 and takes the rest of the width.
    themes.Stretch(musicCardWidth + 28, 0, 0, 0);
    BuildThemeCard(themes);
    BuildButtonRow(*mainPage);

    passwordForm = Group(body, "PasswordForm").Add<PasswordForm>();
    // The overlay is `content` and not `body`, so that the success popup covers the frame as well
    // as the page.
    passwordForm->Build(content);
}

void SettingView::BuildMusicCard(Node& card) {
    const Place room = HeadCard(card, "Music");
    AddMuteButtons(card, {.anchor = Anchor::TopRight, .at = {-28, -24}, .size = {280, 68}}, logTag);
    Node& column =
        Column(card, "Tracks", {.anchor = room.anchor, .at = room.at, .size = room.size, .spacing = 14, .fill = true});
    // The rows are made once for a fixed number of slots, and their names count from 1: slot 0
    // becomes "Track1".
    for (std::size_t slot = 0; slot < musicButtons.size(); slot++)
        musicButtons[slot] = TrackButton(column, int(slot) + 1);
    noMusicObject = Ui::EmptyState(card, "Empty", "No tracks to choose from.", "music");
    // Moved down by 60 to make up for the heading at the top of the card.
    noMusicObject->SetY(-60);
}

void SettingView::BuildThemeCard(Node& card) {
    const Place room = HeadCard(card, "Theme");
    Node& row =
        Row(card, "Samples", {.anchor = room.anchor, .at = room.at, .size = room.size, .spacing = 22, .fill = true});
    // Slot n of themeButtons stands for entry n of themeOrder, so code that handles a press or
    // marks the choice has to keep to that pairing. themeButtons needs at least as many slots as
    // themeOrder has entries.
    for (std::size_t slot = 0; slot < themeOrder.size(); slot++)
        themeButtons[slot] = ThemeButton(row, themeOrder[slot]);
}

void SettingView::BuildButtonRow(Node& page) {
    animationButton = Ui::SecondaryButton(
        page, "Animation", {.anchor = Anchor::BottomLeft, .size = settingButtonSize, .text = "Animation"});
    animationSelectedIndicator =
        SelectedTick(animationButton->GetNode(), {.anchor = Anchor::Right, .at = {-24, 0}, .size = {48, 48}});
    passwordChangeButton = Ui::SecondaryButton(
        page, "ChangePassword",
        {.anchor = Anchor::Bottom, .size = settingButtonSize, .text = "Change password", .icon = "key-round"});
    logoutButton = LogoutButton(page, {.anchor = Anchor::BottomRight, .size = settingButtonSize}, logTag);
}

// Has to run before Awake, which hooks its handlers to the inputs, the toggles and the button made
// here.
void PasswordForm::Build(Node& overlay) {
    Node& advice = Ui::Card(GetNode(), "Advice", {.anchor = Anchor::LeftEdge, .size = {musicCardWidth, 0}});
    IconDisc(advice, "Disc", "shield-check", {.at = {0, 150}, .size = {220, 220}});
    Ui::Heading(advice, "Heading", {.at = {0, -30}, .size = {540, 64}, .text = "Change Password"});
    Ui::Muted(advice, "Note",
              {.at = {0, -160},
               .size = {500, 160},
               .text = "Use at least 6 characters and no spaces. You will then sign in again with the new password.",
               .verticalAlign = VerticalAlign::Top,
               .wrap = true});

    Node& side =
        Group(GetNode(), "Fields", {.anchor = Anchor::RightEdge, .at = {-12, 0}, .size = {passwordFormWidth, 0}});
    Node& column =
        Column(side, "Inputs", {.anchor = Anchor::Fill, .spacing = 12, .padding = {0, 8}, .align = Anchor::Top});
    current = BuildField(column, "CurrentPassword", "Current password", "Enter your current password");
    wanted = BuildField(column, "NewPassword", "New password", "Enter a new password");
    confirmation = BuildField(column, "ConfirmPassword", "Confirm password", "Enter the new password again");
    // The line starts at 112 from the bottom, which is 12 above the button with its height of 100.
    // It lies outside the column, so showing or hiding it does not move the inputs.
    errorText = FromOutside(Ui::Write(side, "ErrorText", TextRole::Error,
                                      {.anchor = Anchor::BottomEdge, .at = {0, 112}, .size = {0, 80}, .wrap = true}));
    resetPasswordButton = Ui::PrimaryButton(side, "ResetPassword",
                                            {.anchor = Anchor::Bottom, .size = {520, 100}, .text = "Save password"});
    BuildSuccessPopup(overlay);
}

PasswordForm::Field PasswordForm::BuildField(Node& column, const std::string& name, std::string caption,
                                             std::string placeholder) {
    // The caption is 16 narrower than the field, which sets its text 8 in from the field's left
    // edge, as the column centres both.
    Ui::Caption(column, name + "Caption",
                {.size = {passwordFormWidth - 16, 48},
                 .text = std::move(caption),
                 .align = Align::Left,
                 .verticalAlign = VerticalAlign::Bottom});
    InputField& input = Ui::Input(column, name,
                                  {.size = {passwordFormWidth, 96},
                                   .placeholder = std::move(placeholder),
                                   .icon = "lock",
                                   .password = true,
                                   .insetRight = 72});
    Node& eye = Group(input.GetNode(), "Reveal", {.anchor = Anchor::Right, .at = {-8, 0}, .size = {88, 88}});
    eye.Add<Image>(Color::Clear);
    Toggle& reveal = eye.Add<Toggle>();
    Image& open = Icon(eye, "Shown", {.size = {44, 44}, .icon = "eye"});
    Image& shut = Icon(eye, "Masked", {.size = {44, 44}, .icon = "eye-off"});
    Tint(open, &Look::accent);
    Tint(shut, &Look::muted);
    // The open eye belongs to the on state, in which the handler from Awake unmasks the text.
    reveal.onLook = open.GetNode();
    reveal.offLook = shut.GetNode();
    return {input, reveal};
}

void PasswordForm::BuildSuccessPopup(Node& overlay) {
    passwordSuccessPopup = Group(overlay, "PasswordSuccess");
    Backdrop(*passwordSuccessPopup, "Shade");
    // The dialog is a node of its own, so that HandlePasswordResetSuccess can scale it up from 0
    // while the shade behind it keeps its full size.
    passwordSuccessDialog = Ui::Box(*passwordSuccessPopup, "Dialog", Surface::Panel, {.size = {1000, 480}});
    SelectedTick(*passwordSuccessDialog, {.at = {0, 90}, .size = {160, 160}});
    Ui::Strong(*passwordSuccessDialog, "Title",
               {.at = {0, -100},
                .size = {880, 140},
                .text = "Password changed successfully\nRelogin with new password",
                .fontSize = 46});
    // Stays hidden until a change succeeds; PasswordForm::Reset hides it again.
    passwordSuccessPopup->SetActive(false);
}

} // namespace Platform::Core
