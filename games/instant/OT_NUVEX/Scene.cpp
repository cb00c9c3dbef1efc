#include "Scene.h"

#include "GameManager.h"

namespace Platform::Games::OT_NUVEX {
namespace {

constexpr auto rules = R"(<b><color=#FCD27A>Match the colours</color></b>
Nine cubes turn, and each comes to rest on one of six colours. Where they lie does not matter: only how many are alike.

<b><color=#FCD27A>Risk</color></b>
A colour wins with 3 or more cubes at low risk, 4 or more at medium risk, and 5 or more at high risk. The table shows what each number pays at your bet. When several colours win, all of them are paid.

<b><color=#FCD27A>Auto bet</color></b>
Choose Auto and a number of rounds, then press BET. You can stop the run between two rounds.

<b><color=#FCD27A>Turbo</color></b>
The lightning button makes the cubes turn faster. It does not change the result.)";

constexpr Vec2 controlsAt{-680, -60};
constexpr float controlWidth = 440;

std::vector<Ref<Button>> BuildChoices(Node& parent, const std::vector<std::string>& names, float y) {
    Node& row = Row(parent, "Choices", {.at = {0, y}, .size = {controlWidth, 76}, .spacing = 8, .fill = true});
    std::vector<Ref<Button>> buttons;
    for (const std::string& name : names)
        buttons.emplace_back(TextButton(
            row, name, {.size = {80, 76}, .text = name, .style = ButtonStyle::Glass(), .fontSize = 28, .radius = 18}));
    return buttons;
}

void BuildControls(const Cabinet& cabinet, View& view) {
    Node& card = Panel(*cabinet.play, "Controls", {.at = controlsAt, .size = {500, 860}});
    view.modeButtons = BuildChoices(card, {"Manual", "Auto"}, 360);
    view.stake = BuildStepper(card, "Stake", {.at = {0, 236}, .size = {controlWidth, 112}}, "BET");
    view.BetFilled_image = ProgressBar(card, "BetBar", {.at = {0, 156}, .size = {controlWidth, 14}});
    Heading(card, "RISK", {.at = {0, 108}, .size = {controlWidth, 0}});
    view.riskButtons = BuildChoices(card, {"Low", "Medium", "High"}, 48);

    view.autoBetpanel = Group(card, "AutoPanel");
    Heading(*view.autoBetpanel, "NUMBER OF BETS", {.at = {0, -30}, .size = {controlWidth, 0}});
    std::vector<std::string> counts;
    for (const int count : autoBetCounts) counts.push_back(std::to_string(count));
    view.autoButtons = BuildChoices(*view.autoBetpanel, counts, -90);
    // The chosen count cannot be pressed again, and keeps its chosen colour meanwhile.
    for (const Ref<Button>& button : view.autoButtons) button->feedback.disabled = Color::White;
    view.manualHint = Text(card, "Hint",
                           {.at = {0, -72},
                            .size = {controlWidth, 110},
                            .text = "A higher risk needs more cubes of one colour, and pays more.",
                            .fontSize = 28,
                            .color = Rgb(0xffffff, 0.7f),
                            .wrap = true})
                          .GetNode();

    view.balance_text =
        Readout(card, "Balance", {.at = {-60, -206}, .size = {320, 104}, .caption = "BALANCE", .plate = Well(card)});
    view.Turbo_Button = RoundButton(card, "Turbo", {.at = {168, -206}, .size = {100, 100}, .icon = "zap"});
    const Vec2 mainAt{0, -342};
    view.sendBet_Button = TextButton(
        card, "Bet",
        {.at = mainAt, .size = {controlWidth, 116}, .text = "BET", .style = ButtonStyle::Main(), .fontSize = 60});
    view.autoBet_Stop = TextButton(*cabinet.top, "StopAuto",
                                   {.at = controlsAt + mainAt,
                                    .size = {controlWidth, 116},
                                    .style = ButtonStyle::Main(Rgb(0xe11d48)),
                                    .fontSize = 42});
    view.autoBet_Stop->GetNode().SetActive(false);
}

void BuildCubes(Node& play, View& view) {
    constexpr float pitch = 256;
    constexpr std::array opening{0, 4, 1, 3, 2, 5, 1, 0, 3};
    Node& tray = Panel(play, "Tray", {.at = {40, -60}, .sprite = "tray"});
    for (int index = 0; const int color : opening) {
        view.Maincubes.emplace_back(Cube::Build(tray, Vec2(index % 3 - 1, 1 - index / 3) * pitch, color));
        ++index;
    }
    view.sparks = BuildSparks(tray, {}, {500, 500});
}

} // namespace

void BuildScene(Node& root) {
    // A switch turned while the window is away is heard at once, and given back as it stood once focus returns.
    CabinetOptions options{.effects = {"bet", "win", "lose", "plusminus", "toggle"},
                           .muteRestoresSwitches = true,
                           .switchesHeardUnderMute = true,
                           .eachReportSetsMute = true};
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    options.session.log.expiredAsDisconnect = true;
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    options.session.trimsNameSpace = false;
    // The ping that gives a silent link up is told as an error.
    options.session.log.gaveUpLevel = Log::Level::Error;
    options.session.keys = JsonKeys::AnyCase;
    options.session.messageEvents.emplace_back("message");
    // Each stay away runs a check of its own, which tells of the time-out again; a word of lost focus while away
    // starts the minute over.
    options.session.background.toldAtEveryCheck = true;
    options.session.background.repeatedLossRestarts = true;
    // The first layout, at the start, turns in over the transition as every later one does.
    options.animatesFirstLayout = true;
    const Cabinet cabinet = BuildCabinet(root, options);
    Node& play = *cabinet.play;
    Picture(play, "Background", {.anchor = Anchor::Fill, .sprite = "backdrop", .fit = Fit::Cover});
    Picture(play, "Title", {.at = {40, 456}, .sprite = "title"});

    View view;
    BuildCubes(play, view);
    BuildControls(cabinet, view);
    view.payouts = PayoutTable::Build(play, {.at = {720, -125}, .size = {400, 730}});
    TextStyle gold = ThemeOf(play).title;
    gold.size = 54;
    view.win_text = Readout(play, "Win",
                            {.at = {720, 312},
                             .size = {400, 116},
                             .caption = "WIN",
                             .text = "0.00",
                             .style = gold,
                             .plate = ThemeOf(play).panel});
    BuildCornerButtons(cabinet, rules, {.rulesOpenAtTop = true});
    cabinet.ui->logsQuitChoices = true;
    cabinet.ui->closingHidesBackdrop = true;
    root.Add<GameManager>(cabinet, view);
}

} // namespace Platform::Games::OT_NUVEX
