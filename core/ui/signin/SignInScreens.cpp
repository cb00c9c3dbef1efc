// The login scene, and the screens of its two pages.

#include "core/ui/UIManager.h"
#include "core/ui/ViewRegistryTable.h"
#include "core/ui/look/Ui.h"
#include "core/ui/signin/LoginController.h"
#include "core/ui/signin/SignUpController.h"

namespace Platform::Core {
namespace {

const SceneBuilder scene{"LoginScene", [](Node& root) { BaseCanvasView::Create<LoginController>(root, "LoginView"); }};
const ViewEntry<SignUpController> signUpEntry{"SignUpView"};

constexpr float FieldHeight = 96;

// The move is an offset from where the node stands, so place the node first. Yoyo plays every
// second loop backwards, so a full swing lasts twice the given seconds: the logo's 3.5 makes 7
// there and back.
void Bob(Node& node, float height, float seconds) {
    Tweens::MoveBy(node, {0, height}, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::endless, Loop::Yoyo)
        .SetRealTime();
}

void BuildBrand(Node& content) {
    struct Trinket {
        const char* sprite;
        Vec2 at;
        // Size is the side of a square, and seconds is one leg of the swing. The legs differ,
        // which keeps the pieces out of step: the crown is back after 5.8 seconds, the gem after
        // 4.6.
        float size, degrees, seconds;
    };
    constexpr Trinket trinkets[] = {{"signin/crown", {-440, 330}, 150, 16, 2.9f},
                                    {"signin/gem", {520, -60}, 130, -14, 2.3f},
                                    {"signin/dice", {-500, -170}, 160, -12, 2.6f},
                                    {"signin/cherries", {470, -330}, 120, 10, 3.2f}};

    // Trinkets, logo and motto are placed from this group's origin and move with it: the crown's
    // {-440, 330} ends up at {-920, 360} in the content.
    Node& brand = Group(content, "Brand", {.at = {-480, 30}});
    for (const Trinket& trinket : trinkets) {
        Node& node = Picture(brand, "Trinket", {.at = trinket.at, .size = Vec2(trinket.size), .sprite = trinket.sprite})
                         .GetNode();
        node.SetRotation(trinket.degrees);
        Bob(node, 26, trinket.seconds);
    }
    Image& logo = Picture(brand, "Logo", {.at = {0, 100}, .size = {960, 680}, .sprite = "brand/logo"});
    logo.material.shine = {.strength = 0.5f, .period = 4};
    Bob(logo.GetNode(), 14, 3.5f);
    const TextStyle motto{
        .font = Font::Bold, .size = 34, .shadow = {Rgb(0x12042b), {0, -0.06f}, 0.2f}, .letterSpacing = 0.22f};
    Text(brand, "Motto", {.at = {0, -265}, .size = {780, 50}, .text = "SLOTS · TABLES · LIVE ROOMS", .style = motto});
}

} // namespace

// Builds what both pages share and returns the card's column with the title and lead in it; the
// caller adds its own rows from top to bottom. It also sets bgVideo, so it must run before a page
// touches that. No player is attached here.
Node& SignInPage::BuildPage(Node& content, std::string title, std::string lead) {
    // The film is painted in Neon's colours; the other themes show their own backdrops.
    Node& background = Group(content, "Background");
    background.Add<CanvasGroup>();
    Node& backdrop = Group(background, "Themed");
    Ui::ScreenBackdrop(backdrop);
    bgVideo = Group(background, "Video").Add<VideoImage>();
    // The children are looked up by the names given above, so a rename must be made in both
    // places. The two conditions are opposites, which leaves one backdrop active in any theme.
    Themed(background, [](Node& node, const Look& look) {
        node["Video"].SetActive(look.type == ThemeType::Neon);
        node["Themed"].SetActive(look.type != ThemeType::Neon);
    });
    BuildBrand(content);

    Node& column = Column(content, "Card", {.at = {620, 0}, .spacing = 18, .padding = {60, 44, 60, 48}});
    Themed(column, [](Node& node, const Look& look) { node.GetOrAdd<Image>().shape = look.ShapeOf(Surface::Panel); });
    Ui::Write(column, "Title", TextRole::Title, {.size = {FieldWidth, 84}, .text = std::move(title)});
    Ui::Muted(column, "Lead", {.size = {FieldWidth, 56}, .text = std::move(lead), .verticalAlign = VerticalAlign::Top});
    return column;
}

InputField& SignInPage::AddField(Node& column, std::string name, std::string placeholder, std::string icon) {
    return *fields.emplace_back(
        Ui::Input(column, std::move(name),
                  {.size = {FieldWidth, FieldHeight}, .placeholder = std::move(placeholder), .icon = std::move(icon)}));
}

// One name labels three nodes: Password gives PasswordRow, PasswordField and PasswordToggle. The
// row takes the place in the column, so that the eye can lie over the end of the input.
InputField& SignInPage::AddPasswordField(Node& column, const std::string& name, std::string placeholder) {
    Node& row = Group(column, name + "Row", {.size = {FieldWidth, FieldHeight}});
    // The eye's square is 96 wide with a 42 wide icon in its middle, so the icon reaches 27 + 42 =
    // 69 from the right edge. An inset of 76 keeps the text clear of it; change these sizes
    // together.
    InputField& field = Ui::Input(row, name + "Field",
                                  {.size = row.Size(),
                                   .placeholder = std::move(placeholder),
                                   .icon = "lock",
                                   .password = true,
                                   .insetRight = 76});
    fields.emplace_back(field);

    Node& eye = Group(row, name + "Toggle", {.anchor = Anchor::Right, .size = Vec2(FieldHeight)});
    // The invisible image catches the pointer over the whole square, not just over the icon.
    eye.Add<Image>(Color::Clear).raycastTarget = true;
    Image& masked = Icon(eye, "Masked", {.size = {42, 42}, .icon = "eye-off"});
    Image& clear = Icon(eye, "Clear", {.size = {42, 42}, .icon = "eye"});
    Tint(masked, &Look::muted);
    Tint(clear, &Look::gold);
    Toggle& toggle = eye.Add<Toggle>();
    toggle.offLook = masked.GetNode();
    toggle.onLook = clear.GetNode();
    // On means readable, hence the negation. The input starts masked, which matches the toggle's
    // off look.
    toggle.onValueChanged.Add(field, [&field](bool visible) { field.SetPassword(!visible); });
    return field;
}

void SignInPage::AddErrorLine(Node& column) {
    errorText =
        Ui::Write(column, "ErrorText", TextRole::Error, {.size = {FieldWidth, 56}, .wrap = true, .ellipsis = true});
}

void LoginController::BuildScreen(Node& content) {
    Node& card = BuildPage(content, "WELCOME", "Sign in and pick your game");
    // The sign-up page takes its player from this controller in its own Init, so this one has to
    // be set before that.
    bgVideo->player = GetNode().Add<VideoPlayer>(Assets::GetFilm("signin/sky"), true);
    usernameField = AddField(card, "UsernameField", "Username", "user");
    passwordField = AddPasswordField(card, "Password", "Password");
    rememberMeToggle = Ui::Check(card, "RememberMeToggle", {.size = {FieldWidth, 60}, .text = "Remember me"});
    AddErrorLine(card);
    submitButton =
        Ui::PrimaryButton(card, "LoginButton", {.size = {FieldWidth, 108}, .text = "SIGN IN", .icon = "log-in"});
    Ui::Muted(card, "Invitation",
              {.size = {FieldWidth, 56}, .text = "New here?", .verticalAlign = VerticalAlign::Bottom});
    otherPageButton = Ui::SecondaryButton(card, "GoToSignUpButton",
                                          {.size = {FieldWidth, 88}, .text = "CREATE AN ACCOUNT", .icon = "user-plus"});
}

void SignUpController::BuildScreen(Node& content) {
    Node& card = BuildPage(content, "JOIN THE CLUB", "All you need is a referral code");
    nameInputField = AddField(card, "NameField", "Name", "user");
    passwordInputField = AddPasswordField(card, "Password", "Password (6 or more characters)");
    confirmPasswordInputField = AddPasswordField(card, "ConfirmPassword", "Password again");
    refCodeInputField = AddField(card, "RefCodeField", "Referral code", "ticket");
    AddErrorLine(card);
    // The buttons and their gap need 240 + 40 + 420 = 700 units; weigh that against FieldWidth
    // when a width changes.
    Node& buttons = Row(card, "Buttons", {.size = {FieldWidth, 108}, .spacing = 40});
    otherPageButton =
        Ui::SecondaryButton(buttons, "BackToLoginButton", {.size = {240, 100}, .text = "BACK", .icon = "arrow-left"});
    submitButton = Ui::PrimaryButton(buttons, "RegisterButton", {.size = {420, 108}, .text = "SIGN UP"});
}

} // namespace Platform::Core
