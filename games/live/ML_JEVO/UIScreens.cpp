// The widgets of the interface, built once with the scene.

#include "AudioManager.h"
#include "ComingSoonEffect.h"
#include "GameManager.h"
#include "Look.h"
#include "MenuController.h"
#include "UIManager.h"
#include "kit/popups/Dialog.h"

namespace Platform::Games::ML_JEVO {
namespace {

// The order is shared with UpdateLobbyPlayerCounts and UpdateLobbyHotIndicators, which index the
// levels by position. The first string is also a key: it picks the level's bets and limits,
// completes the sprite path, such as "lobby/casual", and is what JoinRoom receives. The second is
// only shown.
constexpr std::array<std::pair<const char*, const char*>, 4> HomeLevelTitles{
    std::pair{"casual", "CASUAL"}, {"novice", "NOVICE"}, {"expert", "EXPERT"}, {"high_roller", "HIGH ROLLER"}};

// For fixed wording, mostly; the text is given at creation, and an empty one is filled in later.
Label& Caption(Node& parent, std::string name, Vec2 at, Vec2 size, std::string text, float fontSize = 26,
               Color color = Gold) {
    return Text(
        parent, std::move(name),
        {.at = at, .size = size, .text = std::move(text), .fontSize = fontSize, .font = Font::Bold, .color = color});
}

// For names and figures that change. It takes no text, so the label stays blank until its caller
// or an update method sets one.
Label& Value(Node& parent, std::string name, Vec2 at, Vec2 size, float fontSize = 40, Color color = Color::White) {
    return Text(parent, std::move(name),
                {.at = at,
                 .size = size,
                 .style = TextStyle{.font = Font::Display, .size = fontSize, .color = color, .outline = {0.06f}}});
}

/// A round switch that shows `silencedIcon` while it is on.
Toggle& SoundSwitch(Node& parent, std::string name, float size, const char* playingIcon, const char* silencedIcon) {
    // The root node carries the toggle, and both pictures are its children, so a caller can move
    // the whole switch through its node.
    Node& node = parent.AddChild(std::move(name), {.size = {size, size}});
    // The switch's own picture takes the presses.
    node.Add<Image>(Color::Clear);
    Panel(node, "Plate", {.anchor = Anchor::Fill, .style = ButtonStyle::Glass().shape});
    Toggle& toggle = node.Add<Toggle>();
    // The toggle's on state means silenced. Whoever reads it has to treat on as muted and not as
    // playing.
    toggle.offLook = Icon(node, "Playing", {.size = Vec2(size * 0.5f), .icon = playingIcon}).GetNode();
    toggle.onLook = Icon(node, "Silenced", {.size = Vec2(size * 0.5f), .icon = silencedIcon}).GetNode();
    return toggle;
}

} // namespace

// Fills the home screen from top to bottom and keeps references to the parts that change. Names,
// balance and limits stay blank until SetupInitialData runs, and the counts until
// UpdateLobbyPlayerCounts does.
void UIManager::BuildHomeScreen(Node& screen) {
    Picture(screen, "Title", {.at = {0, 730}, .size = {760, 140}, .sprite = "title"});

    Node& player = Panel(screen, "Player", {.at = {0, 545}, .size = {900, 150}, .style = Lacquered()});
    // The player's profile is not offered yet: a press on the avatar says so.
    Button& profile = Pressable(ButtonArea(player, "Profile", {.at = {-360, 0}, .size = {110, 110}}));
    // The picture fills the button's node, so ShowAvatar can swap the sprite without touching the
    // press area.
    PlayerAvatar_HomeScreen = Picture(profile.GetNode(), "Avatar", {.anchor = Anchor::Fill});
    profile.GetNode().Add<ComingSoonEffect>();
    PlayerName_Text = Value(player, "Name", {-60, 25}, {460, 56}, 40);
    PlayerName_Text->SetAlign(Align::Left);
    Caption(player, "BalanceCaption", {-160, -35}, {260, 40}, "BALANCE", 24).SetAlign(Align::Left);
    PlayerBalance_Text = Value(player, "Balance", {40, -35}, {300, 50}, 36, Gold);
    PlayerBalance_Text->SetAlign(Align::Left);
    Caption(player, "OnlineCaption", {340, 25}, {180, 36}, "ONLINE", 22);
    TotalPlayers_Text = Value(player, "Online", {340, -25}, {180, 50}, 36);

    // The column places the level buttons one under another, so they are created with a size and
    // no position. Four of 200 with three gaps of 26 take 878 of its 880 units.
    Node& list = Column(screen, "Levels", {.at = {0, -10}, .size = {900, 880}, .spacing = 26});
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& [level, title] = HomeLevelTitles[i];
        LevelButton& entry = levels[i];
        // UpdateLobbyMinMaxDisplay uses this stored key to look up the level's chips and maximum.
        entry.level = level;
        Button& button = Pressable(ButtonArea(list, std::string("Room_") + level, {.size = {900, 200}}));
        Node& face = button.GetNode();
        Picture(face, "Plate", {.anchor = Anchor::Fill, .sprite = std::string("lobby/") + level});
        Value(face, "Name", {-130, 38}, {500, 72}, 56, Cream);
        // Value takes no text, so the title is set on the label it has just created, found again
        // by its node name.
        face["Name"].Require<Label>().SetText(title);
        face["Name"].Require<Label>().SetAlign(Align::Left);
        Caption(face, "MinCaption", {-325, -42}, {90, 36}, "MIN", 24).SetAlign(Align::Left);
        entry.minimum = Value(face, "Min", {-200, -42}, {170, 44}, 32, Gold);
        entry.minimum->SetAlign(Align::Left);
        Caption(face, "MaxCaption", {-60, -42}, {90, 36}, "MAX", 24).SetAlign(Align::Left);
        entry.maximum = Value(face, "Max", {70, -42}, {170, 44}, 32, Gold);
        entry.maximum->SetAlign(Align::Left);
        // The people icon and the count are placed inside this picture, so that hiding it hides
        // all three.
        entry.countBackground = Picture(face, "CountBg", {.at = {330, 30}, .size = {170, 64}, .sprite = "lobby/count"});
        Icon(entry.countBackground->GetNode(), "People", {.at = {-48, 0}, .size = {34, 34}, .icon = "users"});
        entry.count = Value(entry.countBackground->GetNode(), "Count", {20, 0}, {100, 50}, 32);
        entry.hot = Picture(face, "Hot", {.at = {330, -45}, .size = {150, 60}, .sprite = "lobby/hot"}).GetNode();
        // The hot mark and the count start hidden, because no level has reported players yet;
        // UpdateLobbyHotIndicators decides on both from then on.
        entry.hot->SetActive(false);
        entry.countBackground->GetNode().SetActive(false);
        entry.button = button;
        // The handler holds its own copy of the level's key, so it does not depend on the loop's
        // variables when it is pressed later.
        button.onClick.Add(this, [this, level = entry.level] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayLobbyButton();
            room.gameManager->JoinRoom(level);
        });
    }

    Node& bottom = Row(screen, "HomeButtons", {.at = {0, -800}, .size = {860, 130}, .spacing = 50});
    Pressable(RoundButton(bottom, "History", {.size = {120, 120}, .icon = "history"})).onClick.Add(this, [this] {
        Click();
        OpenHistoryFromHome();
    });
    Pressable(RoundButton(bottom, "Rules", {.size = {120, 120}, .icon = "info"})).onClick.Add(this, [this] {
        Click();
        OpenInfoFromHome();
    });
    // The second pair of switches is in the side menu. Start hands both pairs to the audio
    // together, so both of these must be set by then.
    homeMusic = SoundSwitch(bottom, "Music", 120, "music", "headphone-off");
    homeEffects = SoundSwitch(bottom, "Sound", 120, "volume-2", "volume-x");
    // One slot of the row holds both indicators on top of each other. Placed directly in the row,
    // each would be a separate entry, and the pair would no longer share one spot.
    Node& screenState = bottom.AddChild("ScreenState", {.size = {120, 120}});
    ExpandHome_Button = RoundButton(screenState, "ExpandHome", {.size = {120, 120}, .icon = "maximize"});
    ShrinkHome_Button = RoundButton(screenState, "ShrinkHome", {.size = {120, 120}, .icon = "minimize"});
    RoundButton(bottom, "Exit", {.size = {120, 120}, .icon = "log-out"}).onClick.Add(this, [this] {
        Click();
        // Leaving is not immediate: the quit popup asks first, and its YES button does the exit.
        ShowQuitPopup();
    });
}

void UIManager::BuildTopBar(Node& bar) {
    Panel(bar, "Plate", {.anchor = Anchor::Fill, .style = Lacquered(0)});
    // Only created here. BuildSideMenu adds the press handler, and the open and close methods
    // switch the button off and on.
    SideMenuOpen_Button = Pressable(RoundButton(bar, "MenuOpen", {.at = {-470, 0}, .size = {96, 96}, .icon = "menu"}));
    Node& header = bar.AddChild("PlayerHeader", {.at = {-240, 0}, .size = {320, 120}});
    PlayerAvatar_GameScreen = Picture(header, "Avatar", {.at = {-110, 0}, .size = {92, 92}});
    GamePlayerName_Text = Value(header, "Name", {50, 22}, {220, 46}, 32);
    GamePlayerName_Text->SetAlign(Align::Left);
    GamePlayerId_Text = Caption(header, "Id", {50, -26}, {220, 34}, "", 22, Cream);
    GamePlayerId_Text->SetAlign(Align::Left);
    Caption(bar, "BalanceCaption", {110, 26}, {260, 34}, "BALANCE", 24);
    GameBalance_Text = Value(bar, "Balance", {110, -20}, {300, 56}, 42, Gold);
    // The dashes are the same text that ClearRoundId sets, so the bar looks alike before the first
    // round and after a clear.
    RoundId_Text = Caption(bar, "RoundId", {400, 26}, {240, 34}, "---", 20, Cream);
    Icon(bar, "People", {.at = {350, -22}, .size = {34, 34}, .icon = "users"});
    PlayerCount_Text = Value(bar, "PlayerCount", {420, -22}, {110, 46}, 32);
}

// The statistics live in a hidden layer of the table screen, with their own open button. The
// layer's nodes exist from the start, so UpdateStats and SetupWinRatios can write to them while it
// is closed.
void UIManager::BuildStatsPanel(Node& screen) {
    Button& open =
        Pressable(RoundButton(screen, "StatsOpen", {.at = {-268, 395}, .size = {72, 72}, .icon = "chart-column"}));
    Node& layer = Group(screen, "StatsLayer");
    Backdrop(layer, "Shade");
    // A press anywhere outside the card closes the layer. The handler refers to the layer's node,
    // which has to live as long as this button does; it does so as the button's parent.
    ButtonArea(layer, "Dim").onClick.Add(this, [&layer] { layer.SetActive(false); });
    // The card blocks input so that a press on it does not reach the closing area behind it.
    Node& card =
        Panel(layer, "Stats", {.at = {0, -110}, .size = {980, 1090}, .style = Lacquered(), .blocksInput = true});
    RoundButton(card, "Close", {.at = {425, 480}, .size = {80, 80}, .icon = "x"}).onClick.Add(this, [&layer] {
        layer.SetActive(false);
    });
    StatsRoundCount_Text = Value(card, "RoundCount", {0, 480}, {600, 64}, 44, Gold);
    for (std::size_t face = 0; face < 6; ++face) {
        // Six cells, 150 apart, are centred on the card: face 1 stands at -375 and face 6 at 375.
        const float x = -375 + 150 * float(face);
        Node& cell = Panel(card, "Face" + std::to_string(face + 1),
                           {.at = {x, 370}, .size = {130, 170}, .fill = Gradient(Cream), .radius = 20});
        Picture(cell, "Die", {.at = {0, 30}, .size = {80, 80}, .sprite = "dice/" + std::to_string(face + 1)});
        StatsDice_Text[face] = Value(cell, "Pct", {0, -50}, {120, 50}, 34, Color::Black);
        // This replaces the style that Value has just set with one that names no outline, for
        // plain dark figures on the cream cell. UpdateStats later changes only the colour.
        StatsDice_Text[face]->SetStyle(TextStyle{.font = Font::Display, .size = 34, .color = Color::Black});
    }
    // The table holds the addresses of the members, so the loop below both builds each cell and
    // stores its label in the right one.
    const std::array<std::tuple<const char*, Ref<Label>*, float, float>, 4> sides{
        std::tuple{"SMALL", &StatsSmall_Text, -330.f, 200.f},
        {"BIG", &StatsBig_Text, -110.f, 200.f},
        {"ODD", &StatsOdd_Text, 110.f, 200.f},
        {"EVEN", &StatsEven_Text, 330.f, 200.f}};
    for (const auto& [name, text, x, y] : sides) {
        Node& cell = Panel(card, name, {.at = {x, y}, .size = {200, 120}, .style = Lacquered(18)});
        Caption(cell, "Name", {0, 28}, {180, 40}, name, 28);
        *text = Value(cell, "Pct", {0, -22}, {180, 54}, 40);
    }

    Caption(card, "RatiosCaption", {0, 90}, {700, 50}, "WIN RATIOS", 34);
    // Builds one cell with a fixed caption and an empty ratio and returns the ratio's label. The
    // caller must store it, or SetupWinRatios has nothing to write to.
    const auto ratioCell = [&](const std::string& name, const std::string& caption, Vec2 at) {
        Node& cell =
            Panel(card, name, {.at = at, .size = {290, 92}, .fill = Gradient(Rgb(0x000000, 0.35f)), .radius = 14});
        Caption(cell, "Name", {0, 22}, {270, 36}, caption, 22, Cream);
        return Ref<Label>(Value(cell, "Ratio", {0, -18}, {270, 44}, 32, Gold));
    };
    WRMainBets_Text = ratioCell("WRMain", "SMALL BIG ODD EVEN", {-310, 0});
    WRSingleMatch1_Text = ratioCell("WRSingle1", "SINGLE x1", {0, 0});
    WRSingleMatch2_Text = ratioCell("WRSingle2", "SINGLE x2", {310, 0});
    WRSingleMatch3_Text = ratioCell("WRSingle3", "SINGLE x3", {-310, -104});
    WRSpecific2_Text = ratioCell("WRSpecific2", "TRIPLE 2 HIT", {0, -104});
    WRSpecific3_Text = ratioCell("WRSpecific3", "TRIPLE 3 HIT", {310, -104});
    for (int sum = 4; sum <= 17; ++sum) {
        const int i = sum - 4;
        // Two rows of seven: the remainder picks the column and the quotient the row. Sum 4 is at
        // (-390, -250), and sum 12 with i = 8 is at (-260, -380).
        const Vec2 at{-390 + 130 * float(i % 7), -250 - 130 * float(i / 7)};
        Node& cell = Panel(card, "WRSum" + std::to_string(sum),
                           {.at = at, .size = {120, 116}, .fill = Gradient(Rgb(0x000000, 0.35f)), .radius = 14});
        Value(cell, "Sum", {0, 24}, {110, 50}, 38, Cream).SetText(std::to_string(sum));
        WRSum_Text[std::size_t(i)] = Caption(cell, "Ratio", {0, -28}, {110, 36}, "", 24);
    }
    // Hidden only after everything is in place; the open button is outside the layer and so stays
    // visible.
    layer.SetActive(false);
    // Moving the layer to the end of its siblings draws it over whatever was added to the table
    // screen after it.
    open.onClick.Add(this, [&layer] {
        layer.SetActive(true);
        layer.SetAsLastSibling();
    });
}

// Builds the drawer at the right edge, its items and their handlers. It records where the body and
// each item rest, since the open and close animations move them away and need those places again.
void UIManager::BuildSideMenu(Node& layer) {
    MenuPanel_Object = Group(layer, "MenuPanel");
    Backdrop(*MenuPanel_Object, "Dim", {.color = Rgb(0x000000, 0.55f)});
    // A press beside the drawer closes it. The body blocks input, so presses between its items do
    // not count as one.
    ButtonArea(*MenuPanel_Object, "Close").onClick.Add(this, [this] {
        Click();
        CloseSideMenu();
    });
    Node& body = Panel(*MenuPanel_Object, "MenuBody",
                       {.anchor = Anchor::RightEdge, .size = {360, 0}, .style = Lacquered(0), .blocksInput = true});
    MenuPanelContainer_Object = body;
    // Taken before any slide has moved the body. OpenSideMenu starts 500 units to the right of
    // this by default and returns to it.
    panelOriginalPosition = body.Position();
    SideMenuClose_Button = Pressable(
        RoundButton(body, "MenuClose", {.anchor = Anchor::Top, .at = {0, -110}, .size = {96, 96}, .icon = "x"}));
    // Full-screen controls belong to a browser or the editor; on the phone, which this client is, the side menu has
    // none.
    const std::array<std::tuple<const char*, const char*, const char*>, 5> items{
        std::tuple{"HistoryGame", "history", "History"},
        {"SettingsGame", "info", "Rules"},
        {"Sound", "volume-2", "Sound"},
        {"Music", "music", "Music"},
        {"ExitGame", "house", "Lobby"}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& [name, icon, caption] = items[i];
        // The items go down in steps of 170, from -280 for the first to -960 for the fifth.
        Node& item = body.AddChild(name, {.anchor = Anchor::Top, .at = {0, -280 - 170 * float(i)}, .size = {260, 150}});
        // Positions 2 and 3 are the Sound and Music entries of the list above. Reordering that
        // list means changing these indexes too, or the switches land under the wrong captions.
        if (i == 2 || i == 3) {
            Toggle& toggle = i == 2 ? SoundSwitch(item, "Button", 110, "volume-2", "volume-x")
                                    : SoundSwitch(item, "Button", 110, "music", "headphone-off");
            // The switch is created without a position, so it is moved up here to line up with the
            // round buttons, which sit at the same height.
            toggle.GetNode().SetPosition({0, 20});
            (i == 2 ? gameEffects : gameMusic) = toggle;
        } else {
            Pressable(RoundButton(item, "Button", {.at = {0, 20}, .size = {110, 110}, .icon = icon}));
        }
        Caption(item, "Caption", {0, -58}, {240, 36}, caption, 26, Cream);
        // The two lists run in parallel: an item and its resting place share an index, which
        // OpenSideMenu relies on.
        menuButtons.push_back(item);
        menuButtonOriginalPositions.push_back(item.Position());
    }
    // Finds an item's button by its path and gives it the common steps: the click, the closing of
    // the menu, then its own action. The buttons must exist already, which is why the calls come
    // after the loop.
    const auto menuItem = [this, &body](const char* path, std::function<void()> action) {
        body[path].Require<Button>().onClick.Add(this, [this, action = std::move(action)] {
            Click();
            // The slide only starts here; the action runs right away and does not wait for the
            // drawer to be gone.
            CloseSideMenu();
            action();
        });
    };
    menuItem("ExitGame/Button", [this] { room.gameManager->LeaveRoom(); });
    menuItem("HistoryGame/Button", [this] { OpenHistoryFromGame(); });
    menuItem("SettingsGame/Button", [this] { OpenInfoFromGame(); });
    // The button comes from BuildTopBar, which has to have run before this.
    SideMenuOpen_Button->onClick.Add(this, [this] {
        Click();
        OpenSideMenu();
    });
    SideMenuClose_Button->onClick.Add(this, [this] {
        Click();
        CloseSideMenu();
    });
    MenuPanel_Object->SetActive(false);
}

void UIManager::OpenSideMenu() {
    MenuPanel_Object->SetActive(true);
    MenuPanel_Object->SetAsLastSibling();
    // The open button stays off until the closing animation has finished, so a press on it can't
    // restart the menu midway.
    SideMenuOpen_Button->SetInteractable(false);
    Node& body = *MenuPanelContainer_Object;
    menuBodyTween.Kill();
    // The body is put outside explicitly instead of starting from where it was left, so each
    // opening looks the same.
    body.SetPosition(panelOriginalPosition + Vec2{panelSlideDistance, 0});
    menuBodyTween = Tweens::Move(body, panelOriginalPosition, panelSlideDuration).SetEase(Ease::OutCubic);
    // The items spread out from the close button. They are anchored to the body's top just as it
    // is, so its position can be used for them directly.
    const Vec2 origin = SideMenuClose_Button ? SideMenuClose_Button->GetNode().Position() : Vec2{};
    for (const Tween& tween : menuButtonTweens) tween.Kill();
    menuButtonTweens.clear();
    for (std::size_t i = 0; i < menuButtons.size(); ++i) {
        Node& item = *menuButtons[i];
        // CloseSideMenu switches each item off when it arrives, so they have to be made active
        // again.
        item.SetActive(true);
        item.SetPosition(origin);
        // The starts are 0.1 s apart by default, so the fifth item leaves at 0.4 s and lands at
        // 0.9 s.
        menuButtonTweens.push_back(Tweens::Move(item, menuButtonOriginalPositions[i], buttonDropDuration)
                                       .SetEase(Ease::OutCubic)
                                       .SetDelay(buttonDropDelay * float(i)));
    }
}

void UIManager::CloseSideMenu() {
    // A menu that is already closed has nothing to animate.
    if (!MenuPanel_Object->IsActiveSelf()) return;
    const Vec2 gather = SideMenuClose_Button ? SideMenuClose_Button->GetNode().Position() : Vec2{};
    for (const Tween& tween : menuButtonTweens) tween.Kill();
    menuButtonTweens.clear();
    std::vector<Ref<Node>> visible;
    for (const Ref<Node>& item : menuButtons) {
        // Only active items take part. If the menu is closed again while it is still closing,
        // those already gathered are left out and the rest go on from where they are.
        if (item->IsActiveSelf()) visible.push_back(item);
    }
    for (std::size_t k = 0; k < visible.size(); ++k) {
        // Counted from the end, so the last item goes first and the opening order is reversed.
        Node& item = *visible[visible.size() - 1 - k];
        menuButtonTweens.push_back(Tweens::Move(item, gather, 0.7f * buttonDropDuration)
                                       .SetEase(Ease::InCubic)
                                       .SetDelay(buttonDropDelay * float(k))
                                       .OnComplete([&item] { item.SetActive(false); }));
    }
    // The time until the last item has gathered: with five items and the defaults, 0.1 * 4 + 0.7 *
    // 0.5 = 0.75 s. The maximum keeps the unsigned subtraction from wrapping when no item is
    // visible; the total is then 0.35 s.
    const float total =
        buttonDropDelay * float(std::max<std::size_t>(visible.size(), 1) - 1) + 0.7f * buttonDropDuration;
    Node& body = *MenuPanelContainer_Object;
    menuBodyTween.Kill();
    // The body waits for the items and then slides out, so by default the menu is gone after 0.75
    // + 0.3 = 1.05 s.
    menuBodyTween = Tweens::Move(body, panelOriginalPosition + Vec2{panelSlideDistance, 0}, panelSlideDuration)
                        .SetEase(Ease::InCubic)
                        .SetDelay(total)
                        .OnComplete([this] {
                            // The panel is switched off only now, as it holds the body and the
                            // items that were still moving. The open button works again from the
                            // same moment.
                            MenuPanel_Object->SetActive(false);
                            SideMenuOpen_Button->SetInteractable(true);
                        });
}

void UIManager::BuildLoadingScreen(Node& screen) {
    // The layer itself is kept as the loading screen, so showing or hiding it takes the shade,
    // title and message along.
    LoadingScreen_Object = screen;
    Backdrop(screen, "Shade", {.color = Rgb(0x120404, 0.96f)});
    Picture(screen, "Title", {.at = {0, 260}, .size = {760, 140}, .sprite = "title"});
    Node& spinner = Picture(screen, "Spinner", {.at = {0, -20}, .size = {160, 160}, .sprite = "dice/5"}).GetNode();
    spinner.Add<Spinner>().degreesPerSecond = 240;
    LoadingMessage_Text = Value(screen, "Message", {0, -200}, {800, 70}, 44, Cream);
    // Stands until ShowLoadingScreen brings a message of its own.
    LoadingMessage_Text->SetText("Initializing Game...");
}

void UIManager::BuildPopups(Node& layer) {
    // Makes the full-screen parent with its shade, into which the card is then built. SlideIn
    // moves only the card, so the shade appears at once and stays still.
    const auto holder = [&](const char* name) -> Node& {
        Node& parent = Group(layer, std::string(name) + "Parent");
        Backdrop(parent, "Shade");
        return parent;
    };
    {
        Node& parent = holder("ErrorPopup");
        const Dialog dialog = BuildDialog(parent, "ErrorPopup", {"circle-alert", "Error", "", "OK"});
        // Parent and card are what SlideIn, SlideOut and HideAtOnce work on; until both are set,
        // the slides do nothing.
        error = {parent, dialog.node};
        ErrorTitle_Text = dialog.title;
        ErrorMessage_Text = dialog.message;
        // The label inside the button is kept, because ShowErrorPopup switches its wording between
        // "OK" and "Exit".
        ErrorOKButton_Text = dialog.confirm->GetNode().GetInChildren<Label>(Search::All);
        Pressable(*dialog.confirm).onClick.Add(this, [this] {
            Click();
            OnErrorOK();
        });
    }
    {
        // Built without the shade that the dialogs get, so the table stays in view behind the
        // message.
        Node& parent = Group(layer, "InGamePopupParent");
        Node& card = Panel(parent, "InGamePopup", {.at = {0, 120}, .size = {900, 170}, .style = Lacquered()});
        InGameMessage_Text =
            Text(card, "Message",
                 {.anchor = Anchor::Fill,
                  .size = {-60, -30},
                  .style = TextStyle{.font = Font::Bold, .size = 38, .color = Cream, .wrap = true, .minSize = 22}});
        // A passing message: presses go through it to the table.
        card.Add<CanvasGroup>().blocksRaycasts = false;
        inGame = {parent, card};
    }
    {
        Node& parent = holder("ReconnectPopup");
        // No button text is given, so the player can't dismiss this one. It goes when
        // CloseReconnectPopup is called or the disconnect popup takes its place.
        const Dialog dialog =
            BuildDialog(parent, "ReconnectPopup", {"wifi", "Reconnecting", "Please wait while we reach the table."});
        dialog.icon->GetNode().Add<Spinner>();
        reconnect = {parent, dialog.node};
    }
    {
        Node& parent = holder("DisconnectPopup");
        const Dialog dialog = BuildDialog(parent, "DisconnectPopup",
                                          {"wifi-off", "Disconnected", "The connection to the table was lost.", "OK"});
        // A lost connection leaves nothing to return to, so confirming leaves the game. The exit
        // is called right after the slide has started, not at its end.
        Pressable(*dialog.confirm).onClick.Add(this, [this] {
            Click();
            SlideOut(disconnect);
            room.gameManager->ExitGame();
        });
        disconnect = {parent, dialog.node};
    }
    {
        Node& parent = holder("QuitPopup");
        const Dialog dialog = BuildDialog(parent, "QuitPopup",
                                          {"log-out", "Leave the game?", "You will return to the lobby.", "YES", "NO"});
        Pressable(*dialog.confirm).onClick.Add(this, [this] {
            Click();
            SlideOut(quit);
            room.gameManager->ExitGame();
        });
        Pressable(*dialog.cancel).onClick.Add(this, [this] {
            Click();
            SlideOut(quit);
        });
        quit = {parent, dialog.node};
        // ClosePopup compares the node it is given with this one to recognise the quit popup, so
        // it has to be the parent and not the card.
        QuitPopup_Object = parent;
    }
}

void UIManager::BuildProfitPop(Node& layer) {
    // Over the player's header, from where it rises.
    Node& panel = layer.AddChild("WinPanel", {.anchor = Anchor::Top, .at = {-200, -200}, .size = {420, 120}});
    WinPanel = panel;
    // The resting place is read back from the node once. ShowWinAnimation starts from it and
    // returns the panel to it after each flight.
    winPanelOriginalPos = panel.Position();
    WinAmount_Text = Text(
        panel, "Amount",
        {.anchor = Anchor::Fill,
         .style = TextStyle{.font = Font::Display, .size = 84, .gradient = GoldGradient, .outline = {0.1f, Lacquer}}});
    panel.SetActive(false);
    // Panel and label are hidden separately, and ShowWinAnimation switches on both; activating
    // only the panel would show it without its amount.
    WinAmount_Text->GetNode().SetActive(false);
}

} // namespace Platform::Games::ML_JEVO
