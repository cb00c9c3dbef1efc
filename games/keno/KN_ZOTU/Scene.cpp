#include "Scene.h"

#include "BallBGAnimation.h"
#include "UIManager.h"
#include "kit/keno/Widgets.h"

namespace Platform::Games::KN_ZOTU {
namespace {

constexpr Color electric = Rgb(0x0284c7);
constexpr float middleY = 30;

void BuildDriftingBalls(Node& play) {
    Node& wrapper = Group(play, "DriftingBalls", {.size = {2200, 1000}});
    const std::vector<Sprite> colors = Assets::GetSprites("ball");
    for (int index = 0; index < 12; ++index)
        Picture(wrapper, "Drifter",
                {.at = Random::InsideUnitCircle() * Vec2(1100, 500),
                 .size = Vec2(Random::Range(70.0f, 128.0f)),
                 .sprite = Random::Pick(colors),
                 .color = Color::White.WithAlpha(0.3f)});
    wrapper.Add<BallBGAnimation>();
}

void BuildBoard(Node& play, Keno::KenoView& view) {
    Picture(play, "Frame", {.at = {-490, middleY}, .sprite = "frame"});
    Node& board = Group(play, "Board", {.at = {-490, middleY}, .size = {850, 700}});
    view.board = board.Add<Keno::Board>(board, Keno::BoardOptions{.maximumPicks = maximumPicks,
                                                                  .pitch = {83, 85},
                                                                  .cell = {80, 80},
                                                                  .text = {.font = Font::Bold, .size = 32},
                                                                  .markedText = Color::Black});
}

void BuildPayTable(Node& play, Keno::KenoView& view, Controls& controls) {
    Node& panel = Panel(play, "PayTable", {.at = {110, middleY}, .size = {270, 750}});
    controls.PayoutHighlight =
        Panel(panel, "Highlight",
              {.size = {250, 44}, .fill = electric, .radius = 12, .border = Rgb(0xfde047), .glow = Rgb(0x38bdf8)});
    controls.PayoutHighlight->SetActive(false);
    view.payRows = Keno::PayRows(panel, maximumPicks + 1, 28);
    controls.PayoutInitialText =
        Title(panel, "Prompt", {.size = {220, 300}, .text = "PICK\n1 TO 15\nNUMBERS", .fontSize = 44, .wrap = true})
            .GetNode();
}

void BuildMachine(Node& play, Keno::KenoView& view, Controls& controls) {
    Node& machine = Group(play, "Machine", {.at = {610, middleY}, .size = {680, 750}});
    controls.track = machine.Add<BallTrack>(machine);
    view.MainNumber_Text =
        Readout(machine, "MainNumber",
                {.at = {-230, 290}, .size = {160, 110}, .caption = "BALLS", .text = "00", .plate = ThemeOf(play).menu});
    view.Reset_Button =
        TextButton(machine, "Reset",
                   {.at = {0, -332}, .size = {250, 72}, .text = "RESET", .icon = "rotate-ccw", .color = electric});
}

void BuildCountPanel(Node& play, Controls& controls) {
    // Above the RANDOM button, between the board and the reset button, so that it covers neither.
    controls.RNDPanel = Panel(play, "RandomPanel", {.at = {205, -180}, .size = {520, 400}, .blocksInput = true});
    controls.RNDPanel->SetActive(false);
    Title(*controls.RNDPanel, "Title", {.at = {0, 150}, .size = {440, 56}, .text = "HOW MANY?", .fontSize = 42});
    Node& grid =
        Grid(*controls.RNDPanel, "Counts", {.at = {0, -34}, .cell = {86, 86}, .spacing = {12, 16}, .columns = 5});
    for (int count = 1; count <= maximumPicks; ++count)
        controls.RND_NumberButtons.emplace_back(
            RoundButton(grid, fmt::format("Count{}", count),
                        {.size = {86, 86}, .text = std::to_string(count), .color = electric, .fontSize = 36}));
}

void BuildBar(Node& play, Keno::KenoView& view, Controls& controls) {
    Node& bar = Keno::BottomBar(play, 156);
    const auto readout = [&](std::string name, float x, float width, std::string caption) -> Label& {
        return Readout(bar, std::move(name),
                       {.at = {x, 0},
                        .size = {width, 108},
                        .caption = caption,
                        .text = "0.00",
                        .plate = ThemeOf(play).field.shape});
    };
    const auto key = [&](std::string name, float x, std::string icon, std::string text) -> Button& {
        return RoundButton(
            bar, std::move(name),
            {.at = {x, 0}, .size = Vec2(text.empty() ? 84 : 124), .text = text, .icon = icon, .color = electric});
    };
    view.BalanceAmt_Text = readout("Balance", -780, 310, "BALANCE");
    view.Win_Text = readout("Win", -460, 290, "WIN");
    view.Win_Text->SetGradient(GoldGradient);
    view.StakeMinus_Button = key("StakeMinus", -230, "minus", "");
    view.TotalBet_text = readout("TotalBet", -75, 200, "BET");
    view.StakePlus_Button = key("StakePlus", 80, "plus", "");
    controls.RND_Button = key("Random", 260, "dices", "RANDOM");
    controls.Clear_Button = key("Clear", 410, "eraser", "CLEAR");

    controls.Turbo_Button = RoundButton(bar, "Turbo", {.at = {335, 0}, .size = {136, 136}});
    const TextStyle turbo{.font = Font::Bold, .size = 26, .lineSpacing = -0.1f, .markup = true};
    controls.Turbo_Button->label =
        Text(controls.Turbo_Button->GetNode(), "Label", {.size = {104, 100}, .style = turbo});
    view.Play_Button = TextButton(bar, "Play",
                                  {.at = {735, 0},
                                   .size = {390, 120},
                                   .text = "PLAY",
                                   .style = ButtonStyle::Main(Rgb(0xe11d48)),
                                   .fontSize = 62});
}

Node& BuildInfo(GamePopups& popups) {
    Node& sheet = popups.AddSheet("InfoScreen", "How to Play", {1560, 680});
    Node& row = Row(sheet, "Rules", {.at = {0, -46}, .spacing = 24});
    Keno::RuleCard(row, "cell/picked", "Pick", "Choose 1 to 15 numbers, or let RANDOM choose as many as you like.");
    Keno::RuleCard(row, "cell/drawn", "Draw", "PLAY sends 20 of the 80 balls down the loop.");
    Keno::RuleCard(row, "cell/hit", "Hit", "Each hit moves the bar down the pay table. You win the row it ends on.");
    Keno::RuleCard(row, "icon/zap-filled", "Turbo", "Switch turbo on during a draw to speed up the rest of it.");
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
    // A switch used out of focus ends the silence at once: every sound is heard again as its switch stands.
    AudioOptions audio = Keno::KenoCues(/*switchesLiftMute=*/true);
    // The first layout, at the start, turns in over the transition as every later one does.
    const Keno::Table table =
        Keno::BuildTable(root,
                         {// A token record without a namespace, or with an empty one, keeps the one in use.
                          .recordKeepsNameSpace = true,
                          .auth = {{"gameId", "KN-ZOTU"}},
                          .entering = Entering::EveryInit,
                          // Each stay away runs a check of its own, which tells of the time-out
                          // again; a word of lost focus while away starts the minute over.
                          .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
                          .log = log},
                         std::move(audio),
                         /* logsFocus */ false,
                         /* animatesFirstLayout */ true);
    // A popup that closes takes the backdrop with it, also from under another, unless the link is lost.
    table.popups->closingHidesBackdrop = true;
    Node& play = *table.play;
    Keno::KenoView view;
    Controls controls;
    BuildDriftingBalls(play);
    Picture(play, "Title", {.at = {-490, 472}, .size = {700, 120}, .sprite = "title"});
    BuildBoard(play, view);
    BuildPayTable(play, view, controls);
    BuildMachine(play, view, controls);
    BuildBar(play, view, controls);
    BuildCountPanel(play, controls);
    Keno::BuildCornerButtons(table, {892, 476}, BuildInfo(*table.popups));
    root.Add<UIManager>(table, view, controls);
}

} // namespace Platform::Games::KN_ZOTU
