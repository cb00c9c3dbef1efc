#include "Scene.h"

#include "UIManager.h"
#include "kit/keno/Widgets.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::KN_QUOB {
namespace {

constexpr Color plum = Rgb(0x3b0a52);
constexpr Color berry = Rgb(0xec4899);
constexpr float sideX = 760;

void BuildBoard(Node& play, Keno::KenoView& view, Controls& controls) {
    Node& chute = Group(play, "Chute", {.at = {0, -358}, .size = {1230, 68}});
    chute.SetScale(1.16f);
    chute.Add<Image>(Shape{.radius = Shape::round,
                           .fill = Gradient::Vertical(plum.WithAlpha(0.9f), berry.WithAlpha(0.55f)),
                           .borderWidth = 3,
                           .border = Rgb(0xffd6f0)});
    controls.balls = chute.Add<BallRow>(chute);

    Picture(play, "Frame", {.at = {0, 62}, .sprite = "frame"});
    Node& board = Group(play, "Board", {.at = {0, 62}, .size = {1060, 660}});
    const TextStyle number{.font = Font::Display, .size = 40, .outline = {0.09f, plum}};
    view.board = board.Add<Keno::Board>(
        board, Keno::BoardOptions{.maximumPicks = maximumPicks, .pitch = {104, 81}, .cell = {100, 78}, .text = number});

    controls.SelectionIndicatorObject =
        Panel(play, "SelectionHint", {.at = {0, -358}, .size = {620, 60}, .style = ButtonStyle::Solid(berry).shape});
    Text(*controls.SelectionIndicatorObject, "Label",
         {.size = {560, 50}, .text = "PICK 2 TO 10 NUMBERS", .fontSize = 34, .font = Font::Display});
}

void BuildSides(Node& play, Keno::KenoView& view, Controls& controls) {
    view.payRows = Keno::PayRows(Panel(play, "PayTable", {.at = {-sideX, 62}, .size = {340, 730}}), maximumPicks, 34);

    Panel(play, "SidePlate", {.at = {sideX, 62}, .size = {340, 730}});
    Node& globe = Picture(play, "Gumball", {.at = {sideX, 264}, .size = {280, 280}, .sprite = "globe"}).GetNode();
    view.MainNumber_Text = Text(
        globe, "MainNumber", {.size = {170, 130}, .text = "00", .fontSize = 112, .font = Font::Display, .color = plum});

    const auto pill = [&](std::string name, float y, std::string text, std::string icon, Color color) -> Button& {
        return TextButton(play, std::move(name),
                          {.at = {sideX, y}, .size = {300, 82}, .text = text, .icon = icon, .color = color});
    };
    controls.Random_Button = pill("Random", 56, "RANDOM", "shuffle", Rgb(0x0ea5e9));
    controls.Delete_Button = pill("Delete", -42, "CLEAR", "trash-2", berry);
    controls.AutoPlay_Button = pill("AutoPlay", -140, "AUTO", "repeat", Rgb(0x8b5cf6));
    controls.StopAutoPlay_Button = pill("StopAutoPlay", -140, "STOP", "square-filled", Rgb(0xdc2626));
    view.Reset_Button = pill("Reset", -238, "RESET", "rotate-ccw", Rgb(0xf59e0b));
}

void BuildBar(Node& play, Keno::KenoView& view, Controls& controls) {
    Node& bar = Keno::BottomBar(play, 124);
    const auto readout = [&](std::string name, float x, float width, std::string caption, std::string text) -> Label& {
        return Readout(bar, std::move(name), {.at = {x, 0}, .size = {width, 92}, .caption = caption, .text = text});
    };
    view.BalanceAmt_Text = readout("Balance", -sideX, 320, "BALANCE", "0.00");
    view.StakeMinus_Button = RoundButton(bar, "StakeMinus", {.at = {-480, 0}, .icon = "minus", .color = berry});
    controls.Stake_Text = readout("Stake", -350, 170, "STAKE", "5");
    view.StakePlus_Button = RoundButton(bar, "StakePlus", {.at = {-220, 0}, .icon = "plus", .color = berry});
    view.TotalBet_text = readout("TotalBet", 40, 240, "TOTAL BET", "5");
    view.Win_Text = readout("Win", 400, 320, "WIN", "0.00");
    view.Win_Text->SetGradient(GoldGradient);

    const Vec2 playAt{sideX + 70, 50};
    controls.PlayAnim_Object =
        Picture(bar, "PlayGlow", {.at = playAt, .size = {380, 380}, .sprite = "fx/rays", .color = Rgb(0xfff3b0)})
            .GetNode();
    controls.PlayAnim_Object->Add<Spinner>().degreesPerSecond = 30;
    view.Play_Button = RoundButton(
        bar, "Play", {.at = playAt, .size = {200, 200}, .text = "PLAY", .style = ButtonStyle::Main(), .fontSize = 56});
    controls.StarAnim_Object = Group(bar, "Stars", {.at = playAt});
    controls.StarAnim_Object->SetActive(false);
    controls.StarAnim_Object->Add<Particles>(ParticleOptions{
        .sprites = {Assets::GetSprite("fx/star")}, .burst = 22, .life = 0.5f, .speed = {300, 560}, .size = {36, 72}});
}

Node& BuildInfo(GamePopups& popups, Controls& controls) {
    Node& sheet = popups.AddSheet("InfoScreen", "How to Play", {1560, 850});
    Node& row = Row(sheet, "Rules", {.at = {0, 44}, .spacing = 24});
    Keno::RuleCard(row, "cell/picked", "Pick", "Choose 2 to 10 numbers. RANDOM swaps them for as many new ones.");
    Keno::RuleCard(row, "ball/2", "Draw", "PLAY drops 20 gumballs. AUTO keeps playing until you stop it.");
    Keno::RuleCard(row, "cell/hit", "Hit",
                   "Each of your numbers that is drawn turns red. The table shows what hits pay.");
    Keno::RuleCard(row, "cell/drawn", "Again",
                   "Your picks stay for the next draw. RESET tidies the board; CLEAR empties it.");
    const TextStyle style{.size = 30, .wrap = true, .ellipsis = true, .outsideText = true};
    controls.Desc_Text = Text(sheet, "Description", {.at = {0, -300}, .size = {1400, 160}, .style = style});
    return sheet;
}

} // namespace

void BuildScene(Node& root) {
    SessionLog log = Keno::QuietLog();
    log.exitDisconnect = "Disconnect during intentional exit — popup suppressed";
    // A link given up while its socket is still open, to the pings or to an expired session, is closed by the way out
    // as any live link is.
    log.exitDisconnectAfterLoss = true;
    // Giving the link up after the fifth missed pong is an error.
    log.gaveUpLevel = Log::Level::Error;
    // The first layout, at the start, turns in over the transition as every later one does.
    const Keno::Table table =
        Keno::BuildTable(root,
                         {// A token record without a namespace, or with an empty one, keeps the one in use.
                          .recordKeepsNameSpace = true,
                          .auth = {{"gameId", "KN-QUOB"}},
                          // Each stay away runs a check of its own, which tells of the time-out
                          // again; a word of lost focus while away starts the minute over.
                          .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
                          .log = log},
                         Keno::KenoCues(/*switchesLiftMute=*/false),
                         /* logsFocus */ false,
                         /* animatesFirstLayout */ true);
    // A confirmed quit takes its popup away as the game leaves.
    GamePopups& popups = *table.popups;
    // A popup that closes takes the backdrop with it, also from under another, unless the link is lost.
    popups.closingHidesBackdrop = true;
    (*popups.QuitPopup_Object)["Yes"].Require<Button>().onClick.Add(
        &popups, [&popups] { popups.ClosePopup(*popups.QuitPopup_Object); });
    // The sweets stand at the backdrop's edges.
    EdgeScenery::OnStage(*table.play->Parent());
    Keno::KenoView view;
    Controls controls;
    controls.TitleAnim = ImageAnimation::On(
        Picture(*table.play, "Title", {.at = {0, 482}, .size = {640, 112}, .sprite = "title"}), Frames::Paced("title"));
    BuildBoard(*table.play, view, controls);
    BuildSides(*table.play, view, controls);
    BuildBar(*table.play, view, controls);
    Keno::BuildCornerButtons(table, {892, 482}, BuildInfo(*table.popups, controls), true);
    root.Add<UIManager>(table, view, controls);
}

} // namespace Platform::Games::KN_QUOB
