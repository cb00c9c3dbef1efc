/*
 * Builds the node tree of a row slot and gathers the references to it in a `Cabinet`, which the
 * other classes work on. `BuildCabinet` makes the session, the sound, the stage, the machine, the
 * bar and the panels, in an order that counts, as later steps read what earlier ones stored.
 * `BuildPopups` and `BuildWinPopups` are separate calls that need its `popups` group. Most panels
 * are built hidden, to be switched on in play.
 */
#include "kit/row_slot/Cabinet.h"

#include "kit/orientation/TurningOrientation.h"
#include "kit/popups/Sheet.h"
#include "kit/widgets/WithinWindow.h"

namespace Kit::Row {
namespace {

// The height from which the message, the auto-spin panel, the menu and the bet window are placed,
// so changing it moves them together.
constexpr float barTop = -400;

// The font takes 0.8 of the box's height, so a box 50 high gets a size of 40.
Label& Digits(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return Controller::SpriteText(parent, std::move(name),
                                  {.at = at, .size = size, .fontSize = size.y * 0.8f, .align = Align::Center});
}

// The number component sits on the label's own node, so moving or hiding that node takes both
// along.
Ref<SpriteNumberText> NumberText(Node& parent, std::string name, Vec2 at, Vec2 size, double seconds) {
    Label& label = Digits(parent, std::move(name), at, size);
    return label.GetNode().Add<SpriteNumberText>(label, seconds);
}

Button& Disc(Node& parent, std::string name, std::string icon, Vec2 at, float size = 84) {
    return RoundButton(parent, std::move(name), {.at = at, .size = Vec2(size), .icon = std::move(icon)});
}

// Fills `cabinet.hud` and `Menu_Button`, both of which `BuildPanels` reads, so it has to run
// first.
void BuildBar(Cabinet& cabinet) {
    Hud& hud = cabinet.hud;
    hud = Hud::Build(*cabinet.stage, {.showsLineBet = false});
    Node& bar = *hud.centre;
    // The menu takes the place of the information button, and the maximum bet stands beside the bet.
    hud.paytable_Button->GetNode().SetActive(false);
    cabinet.Menu_Button = Disc(bar, "Menu", "menu", hud.paytable_Button->GetNode().Position());
    hud.playerCurrentWinning->GetNode().Parent()->SetX(360);
    hud.playerCurrentWinning->SetText("0.00");
    cabinet.BetMaxbet = TextButton(bar, "MaxBet", {.at = {110, 0}, .size = {120, 72}, .text = "MAX", .fontSize = 30});
    cabinet.Message_Text = Text(*cabinet.stage, "Message",
                                {.at = {0, barTop + 26}, .size = {1100, 44}, .fontSize = 32, .align = Align::Center});
}

// Builds the reel frame with everything that travels with it: the reel area, the bonus board and
// the locked picture are its children, while the heading belongs to the stage and stays put.
void BuildMachine(Cabinet& cabinet, const CabinetOptions& options) {
    Node& machine = cabinet.stage->AddChild("Machine", {.at = cabinet.Slotposition, .size = {1920, 1080}});
    cabinet.MainSlotParent = machine;
    cabinet.reelArea = machine.AddChild("Reels");
    cabinet.BonusCenterText =
        Title(*cabinet.stage, "Heading", {.at = {0, 446}, .size = {1100, 110}, .text = options.title, .fontSize = 84});

    // The bonus board waits above the reels; the frame moves down to bring it in.
    Node& board = machine.AddChild("BonusBoard", {.at = {0, bonusBoardRise}, .size = {1240, 760}});
    cabinet.bonusBoard = board;
    // Lowering the frame by the board's own offset puts the board where the frame's centre was.
    // With a rise of 1000 and the frame at y 40, the frame goes to -960 and the board lands on 40.
    cabinet.Bonusposition = cabinet.Slotposition - Vec2(0, bonusBoardRise);
    Panel(board, "Plate", {.size = {1240, 640}, .style = Controller::PlateShape(36)});
    const int count = options.bonusTileCount;
    // The tiles share a width of 1180, centred on the board. Five of them stand 236 apart, from
    // -472 to 472; being 210 wide, more than five would overlap.
    const float pitch = 1180.0f / float(count);
    for (int index = 0; index < count; index++) {
        Node& tile = board.AddChild(fmt::format("BonusTile{}", index),
                                    {.at = {(float(index) - float(count - 1) / 2) * pitch, 40}, .size = {210, 270}});
        BonusTile entry{.node = tile};
        // Larger than the card by 28 across and 32 down, so it shows as a rim around it.
        entry.Highlight = Picture(tile, "Highlight", {.size = {238, 302}, .sprite = "bonus/highlight"}).GetNode();
        Picture(tile, "Card", {.size = {210, 270}, .sprite = "bonus/card"});
        entry.BonusResult = Picture(tile, "Prize", {.size = {180, 180}});
        entry.BonusResult->GetNode().SetActive(false);
        entry.textField = NumberText(tile, "Value", {0, -100}, {190, 48}, options.countUpSeconds);
        entry.SemiHighlight = Picture(tile, "Flash", {.size = {210, 270}, .sprite = "bonus/flash"}).GetNode();
        entry.SemiHighlight->SetActive(false);
        entry.Highlight->SetActive(false);
        // The entry is copied into the list, so it is added after its last field is set.
        cabinet.bonusTiles.push_back(entry);
    }
    // The order here is the order on the board from left to right, at x -390, 0 and 390.
    // `options.jackpotNames` has to follow it, or a name would stand over another jackpot's value.
    const std::array<Ref<SpriteNumberText>*, 3> jackpots{&cabinet.Major, &cabinet.Mini, &cabinet.Minor};
    for (int index = 0; index < 3; index++) {
        const float x = float(index - 1) * 390;
        Node& plate = board.AddChild(fmt::format("Jackpot{}", index), {.at = {x, 300}, .size = {360, 110}});
        // Reaches 8 beyond the plate on each side, as a glow around it. The marks are stored in
        // the jackpots' order too.
        cabinet.MajorMini.push_back(
            Panel(plate, "Mark", {.size = {376, 126}, .fill = Rgb(0xffe27a, 0.35f), .radius = 28}));
        cabinet.MajorMini.back()->SetActive(false);
        Panel(plate, "Plate", {.size = {360, 110}, .style = Controller::PlateShape(26)});
        Text(plate, "Name",
             {.at = {0, 30},
              .size = {360, 36},
              .text = options.jackpotNames[index],
              .fontSize = 28,
              .align = Align::Center});
        *jackpots[index] = NumberText(plate, "Value", {0, -14}, {340, 50}, options.countUpSeconds);
    }
    cabinet.TakeOut =
        TextButton(board, "TakeOut",
                   {.at = {-220, -250}, .size = {360, 96}, .text = "TAKE OUT", .color = Rgb(0x16a34a), .fontSize = 40});
    cabinet.Tryagain =
        TextButton(board, "TryAgain",
                   {.at = {220, -250}, .size = {360, 96}, .text = "TRY AGAIN", .color = Rgb(0xc2410c), .fontSize = 40});
    // Covers the whole board and takes its input, almost unseen at an opacity of 0.01. It is not
    // switched off here, so the board's buttons stay out of reach until `BonusScreen::MoveToBonus`
    // lifts it.
    cabinet.bonusBlocker = Panel(board, "Blocker", {.size = {1240, 760}, .fill = Rgb(0, 0.01f), .blocksInput = true});

    Image& locked = Picture(machine, "Locked", {.size = {280, 280}, .sprite = "locked"});
    cabinet.lockedAnimation = ImageAnimation::On(locked, Frames::Named("locked"), false);
    cabinet.Locked = locked.GetNode();
    cabinet.Locked->SetActive(false);
}

// The two pictures of a side get the same place, at 790 left or right of the centre, and neither
// is hidden here.
void BuildInfoPanels(Cabinet& cabinet) {
    Node& stage = *cabinet.stage;
    const auto panel = [&](std::string name, float x, std::string_view sprite) {
        return Ref(Picture(stage, std::move(name), {.at = {x, 30}, .size = {300, 460}, .sprite = sprite}));
    };
    cabinet.lInfo1 = {panel("InfoLeft1", -790, "info/left-1")};
    cabinet.lInfo2 = {panel("InfoLeft2", -790, "info/left-2")};
    cabinet.RInfo1 = {panel("InfoRight1", 790, "info/right-1")};
    cabinet.RInfo2 = {panel("InfoRight2", 790, "info/right-2")};
}

// Needs the `panels` group and what `BuildBar` has stored: the menu takes its x from the menu
// button, and the auto-spin badge hangs on the spin button.
void BuildPanels(Cabinet& cabinet) {
    Node& panels = *cabinet.panels;
    cabinet.RayCast_Button = ButtonArea(panels, "ClickBlocker");
    cabinet.RayCast_Object = cabinet.RayCast_Button->GetNode();
    cabinet.RayCast_Object->SetActive(false);

    // The auto-spin panel slides in from the right, above the bar.
    Node& at = panels.AddChild("AutoSpinPanel", {.at = {420, barTop - 90 + 180}, .size = {940, 120}});
    // The mask cuts off what lies outside the panel, which is what hides the sliding part while it
    // is parked beside it.
    at.Add<RectMask>();
    cabinet.AT_Object = at;
    // The parked slide is just out of sight: the panel spans -470 to 470, and the slide, 920 wide
    // at x 940, begins at 480. Moving it to x 0 brings it in.
    Node& slide = at.AddChild("Slide", {.at = {940, 0}, .size = {920, 110}});
    cabinet.AT_Transform = slide;
    Panel(slide, "Plate", {.size = {920, 110}, .style = Controller::PlateShape(30)});
    cabinet.AT_ImageTransform =
        Picture(slide, "Icon", {.at = {-400, 0}, .size = {64, 64}, .sprite = "icon/repeat"}).GetNode();
    // The buttons are stored in this order, so place 0 is "OFF" and place 4 is "100".
    const std::array<std::string, 5> counts{"OFF", "10", "25", "50", "100"};
    for (int index = 0; index < 5; index++)
        cabinet.AutoCount_Buttons.push_back(TextButton(
            slide, fmt::format("Count{}", index),
            {.at = {-250 + float(index) * 150, 0}, .size = {132, 76}, .text = counts[index], .fontSize = 32}));
    at.SetActive(false);

    // The menu rises from its button.
    const Vec2 menuAt = cabinet.Menu_Button->GetNode().WorldPosition() - cabinet.stage->WorldPosition();
    Node& menu = panels.AddChild("MenuColumn", {.at = {menuAt.x, barTop + 240}, .size = {120, 470}});
    menu.Add<RectMask>();
    cabinet.MenuButton_Object = menu;
    // Parked just below the mask: the mask reaches down to -235, and the column, 420 high at y
    // -445, has its top edge there.
    Node& column = menu.AddChild("Column", {.at = {0, -445}, .size = {110, 420}});
    cabinet.MenuButtons_Rect = column;
    Panel(column, "Plate", {.size = {110, 420}, .style = Controller::PlateShape(40)});
    // The four discs stand 100 apart, the same step that `CloseUpMenu` uses when it sets them
    // again.
    cabinet.SoundSettingButton = Disc(column, "SoundSettings", "volume-2", {0, 150});
    cabinet.Rules_Button = Disc(column, "Rules", "book-open", {0, 50});
    cabinet.BetSettings_Button = Disc(column, "BetSettings", "coins", {0, -50});
    cabinet.Settings_Button = Disc(column, "Settings", "settings", {0, -150});
    menu.SetActive(false);

    cabinet.BetPanel_Object = Panel(
        panels, "BetWindow",
        {.at = {-140, barTop + 200}, .size = {760, 250}, .style = Controller::PlateShape(30), .blocksInput = true});
    Node& bet = *cabinet.BetPanel_Object;
    // Fills the fields it is given by reference, so both rows are laid out alike. The sliders get
    // their range from `BetWindow`, and the value reads "-" until then.
    const auto row = [&](std::string name, float y, Ref<Slider>& slider, Ref<Label>& value, Ref<Button>& minus,
                         Ref<Button>& plus) {
        Text(bet, name + "Caption", {.at = {-250, y}, .size = {200, 40}, .text = name, .fontSize = 30});
        minus = Disc(bet, name + "Minus", "minus", {-110, y}, 64);
        slider = SliderBar(bet, name + "Slider", {.at = {90, y}, .size = {300, 36}, .wholeNumbers = true});
        plus = Disc(bet, name + "Plus", "plus", {290, y}, 64);
        value = Text(bet, name + "Value",
                     {.at = {90, y + 44}, .size = {200, 40}, .text = "-", .fontSize = 30, .align = Align::Center});
    };
    row("LEVEL", 50, cabinet.Bet_Slider, cabinet.Bet_Text, cabinet.Betminus_Button, cabinet.Betplus_Button);
    row("COIN", -70, cabinet.Denom_Slider, cabinet.Denom_Text, cabinet.Denomminus_Button, cabinet.Denomplus_Button);
    bet.SetActive(false);

    // The spin button's auto face: a badge with the spins to come.
    Node& badge = Panel(cabinet.hud.SlotStart_Button->GetNode(), "AutoBadge",
                        {.at = {70, 70}, .size = {84, 84}, .fill = Rgb(0xc2410c), .radius = 42});
    // The badge itself is not stored in the cabinet, so it is reached as the parent of this
    // counter.
    cabinet.AutoCounter_Text = Title(badge, "Count", {.size = {80, 50}, .text = "0", .fontSize = 38});
    badge.SetActive(false);
}

} // namespace

// Builds the rules, the auto-spin and the sound popups under `cabinet.popups`, which
// `BuildCabinet` makes. It is not called from there.
void BuildPopups(Cabinet& cabinet, const CabinetOptions& options) {
    Node& holder = *cabinet.popups;
    const Sheet rules = BuildSheet(holder, "RulesPopup", "RULES", {.size = {1300, 820}});
    cabinet.RulesPopup = rules.node;
    cabinet.CloseRules_Button = rules.close;
    // At least one page is built, so `Popups` and `Nav` are never empty; without rules its title
    // and text are blank.
    const int pages = std::max<int>(1, int(options.rules.size()));
    for (int index = 0; index < pages; index++) {
        Node& page = rules.node->AddChild(fmt::format("Page{}", index), {.at = {0, -20}, .size = {1120, 600}});
        // The fallback makes this a copy rather than a reference into the options; it lives to the
        // end of this turn of the loop.
        const auto& [title, text] =
            index < int(options.rules.size()) ? options.rules[index] : std::pair<std::string, std::string>{};
        Title(page, "Title", {.at = {0, 250}, .size = {1000, 70}, .text = title, .fontSize = 52});
        Label& body =
            Text(page, "Text", {.at = {0, -40}, .size = {1060, 480}, .text = text, .fontSize = 34, .wrap = true});
        body.SetMarkup(true);
        page.SetActive(index == 0);
        cabinet.Popups.push_back(page);
        // Dots and pages share their index. The dots are centred 40 apart, so three pages have
        // them at -40, 0 and 40.
        cabinet.Nav.push_back(Panel(*rules.node, fmt::format("Dot{}", index),
                                    {.at = {(float(index) - float(pages - 1) / 2) * 40, -370},
                                     .size = {20, 20},
                                     .fill = Color::White,
                                     .radius = 10}));
        // The first page shows at first, and its mark alone with it, as a turn of the page does.
        cabinet.Nav.back()->SetActive(index == 0);
    }
    cabinet.LeftBtn = Disc(*rules.node, "Previous", "chevron-left", {-590, -20});
    cabinet.RightBtn = Disc(*rules.node, "Next", "chevron-right", {590, -20});

    const Sheet settings = BuildSheet(holder, "AutoSpinPopup", "AUTO SPIN", {.size = {900, 460}});
    cabinet.AutoSpinPopup = settings.node;
    cabinet.CloseAutoPopup_Button = settings.close;
    cabinet.AutoSpinMinus_Button = Disc(*settings.node, "Minus", "minus", {-330, -30});
    cabinet.AutoSpin_Slider =
        SliderBar(*settings.node, "Slider", {.at = {0, -30}, .size = {500, 40}, .max = 100, .wholeNumbers = true});
    cabinet.AutoSpinPlus_Button = Disc(*settings.node, "Plus", "plus", {330, -30});
    cabinet.AutoSpinSetup_Text =
        Title(*settings.node, "Value", {.at = {0, 60}, .size = {300, 70}, .text = "0", .fontSize = 56});

    const Sheet sound = BuildSheet(holder, "SoundPanel", "SOUND", {.size = {760, 460}});
    cabinet.SoundPanel = sound.node;
    cabinet.CloseSoundButton = sound.close;
    // Both pictures lie on the same button, and hiding "Off" makes the switch begin as on. Whoever
    // turns it has to swap the two.
    const auto soundRow = [&](std::string name, float y, Ref<Button>& button, Ref<Node>& on, Ref<Node>& off) {
        Text(*sound.node, name + "Caption", {.at = {-150, y}, .size = {300, 50}, .text = name, .fontSize = 40});
        button = ButtonArea(*sound.node, name + "Switch", {.at = {170, y}, .size = {170, 80}});
        on = Picture(button->GetNode(), "On", {.size = {170, 80}, .sprite = "switch/on"}).GetNode();
        off = Picture(button->GetNode(), "Off", {.size = {170, 80}, .sprite = "switch/off"}).GetNode();
        off->SetActive(false);
    };
    soundRow("EFFECTS", 50, cabinet.SoundButton, cabinet.SoundON, cabinet.SoundOFF);
    soundRow("MUSIC", -80, cabinet.MusicButton, cabinet.MusicON, cabinet.MusicOFF);
}

// Builds one container with a dimmed ground and a skip area, and in it a popup for each of five
// tiers. Container and tiers are hidden separately, so showing a win takes switching on both.
void BuildWinPopups(Cabinet& cabinet, const CabinetOptions& options) {
    Node& container = Group(*cabinet.popups, "WinPopups");
    cabinet.NiceWinPopup = container;
    Panel(container, "Dim", {.anchor = Anchor::Fill, .fill = Rgb(0x05030a, 0.55f)});
    cabinet.NiceWinPopupCloseBtn = ButtonArea(container, "Skip");
    // The place in this list is the tier, which also picks the heading from `options.winHeadings`
    // and the slot in `cabinet.winPopups`; the three have to keep one order.
    const std::array<std::string, 5> names{"SimpleWin", "BigWin", "SuperWin", "BonusWin", "MiniJackpot"};
    for (int tier = 0; tier < 5; tier++) {
        Node& popup = container.AddChild(names[tier], {.at = {0, 40}, .size = {900, 600}});
        // At 0 degrees per second the rays are built standing still.
        CelebrationRays(popup, {.size = 900, .degreesPerSecond = 0});
        Picture(popup, "Heading", {.at = {0, 120}, .size = {800, 400}, .sprite = options.winHeadings[tier]});
        // The amount zooms in and out on its plate.
        Node& plate =
            Panel(popup, "AmountPlate", {.at = {0, -170}, .size = {640, 140}, .style = Controller::PlateShape(40)});
        cabinet.winPopups[tier] = {popup, NumberText(plate, "Amount", {0, 0}, {600, 110}, options.countUpSeconds)};
        popup.SetActive(false);
    }
    container.SetActive(false);
}

// Returns a set of options and starts nothing. `BuildCabinet` does not call it but hands
// `options.session` to the session, so these rules apply where a game puts them there.
SessionOptions StandardSession() {
    // "AnotherDevice" is only logged: nothing listens for it. A "socketState" is told only when it is true; a pushed
    // balance, the background's limit and the way out are not logged. A socket error is a warning, and handled as the
    // socket's disconnect, with its warning after it. A namespace handed over is joined as it stands, one of blanks
    // too.
    return {.keepsEmptyNameSpace = true,
            .trimsNameSpace = false,
            .exitUser = ExitUser::OrdinaryMessage,
            .errors = SocketErrors::LoseLink,
            .failedStartLosesLink = true,
            // A pushed jackpot sync is not listened to: the jackpots these games show come with their answers.
            .hearsJackpotSync = false,
            .background = {.source = FocusSource::Application, .clock = TimeBase::Real},
            .deafAfterBackground = true,
            .freesInputOnLoss = true,
            .exitClock = TimeBase::Real,
            .log = {.error = "[SocketIO] Connection error: {0}",
                    .errorLevel = Log::Level::Warning,
                    .errorAsDisconnect = true,
                    .backgroundTimeout = "",
                    .balanceSync = "",
                    .closing = "",
                    .setup = "Setup socket manager",
                    .socketNamespace = "nameSpace: {0}",
                    .socketStateTrue = "my state is True"}};
}

// Closes the gaps that hidden buttons leave in the menu, keeping the rest centred. It has to be
// called again whenever a button is shown or hidden.
void CloseUpMenu(Cabinet& cabinet) {
    std::vector<Node*> shown;
    // The order of this list is the order from top to bottom. Each button's own switch is asked,
    // because the menu around them may itself be hidden at the time.
    for (const Ref<Button>& button :
         {cabinet.SoundSettingButton, cabinet.Rules_Button, cabinet.BetSettings_Button, cabinet.Settings_Button})
        if (button->GetNode().IsActiveSelf()) shown.push_back(&button->GetNode());
    // Half the height of the column of buttons: four begin at 150, three stand at 100, 0 and -100,
    // and two at 50 and -50. The count is made an `int` before the subtraction, so that none gives
    // -1 instead of wrapping round.
    const float top = 50 * float(int(shown.size()) - 1);
    for (int place = 0; place < int(shown.size()); place++) shown[place]->SetY(top - 100 * float(place));
}

// Returns the cabinet by value, with the popups still to be built.
Cabinet BuildCabinet(Node& root, const CabinetOptions& options) {
    Cabinet cabinet;
    cabinet.root = root;
    cabinet.session = root.Add<Session>(options.session);
    // Taken from the session, which therefore has to exist first.
    cabinet.doubt = cabinet.session->Doubt();
    cabinet.audio = root.Add<AudioController>(options.audio);

    Node& stage = BuildStage<TurningOrientation>(root, options.orientation).Stage();
    cabinet.stage = stage;
    SetTheme(stage, Theme(Assets::GetColor("secondary"), Assets::GetColor("dark")));
    cabinet.backdrop = Picture(stage, "Background", {.anchor = Anchor::Fill, .sprite = "backdrop", .fit = Fit::Cover});
    cabinet.scenery = Group(stage, "Scenery");
    BuildMachine(cabinet, options);
    BuildInfoPanels(cabinet);
    cabinet.celebrations = Group(stage, "Celebrations");
    // Has to come before `BuildPanels`, which reads the menu and spin buttons that this stores.
    BuildBar(cabinet);
    cabinet.panels = Group(stage, "Panels");
    // Made after the panels' group and before the popups', so it stands between the two among the
    // stage's children.
    cabinet.session->RaycastBlocker = InputBlocker(stage);
    cabinet.popups = Group(stage, "Popups");
    // Can run after the popups' group is made, since it fills the `panels` group, whose place on
    // the stage is already fixed.
    BuildPanels(cabinet);
    return cabinet;
}

} // namespace Kit::Row
