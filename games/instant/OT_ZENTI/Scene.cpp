#include "Scene.h"

#include "GameManager.h"
#include "kit/widgets/ButtonAnimator.h"

namespace Platform::Games::OT_ZENTI {
namespace {

constexpr auto rules = R"(<b><color=#FCD27A>Beat your target</color></b>
Choose a bet and a target multiplier, then press BET. The engine revs and the multiplier climbs from 1.00X until it stops.

<b><color=#FCD27A>Winning</color></b>
If it stops at or above your target, you win your bet times the target. If it stops below, the bet is lost.

<b><color=#FCD27A>Win chance</color></b>
A higher target pays more and is reached less often. The chance of the target that you have chosen is shown above it.

<b><color=#FCD27A>Turbo</color></b>
The lightning button makes the count quicker. It does not change the result.)";

void BuildReadouts(Node& play, View& view) {
    Picture(play, "Title", {.anchor = Anchor::TopLeft, .at = {24, -16}, .size = {520, 0}, .sprite = "title"});
    view.sparks = BuildSparks(play, {0, 240}, {500, 120});
    view.ResponseMult_text =
        Text(play, "Multiplier",
             {.at = {0, 240},
              .size = {1100, 260},
              .text = "1.00X",
              .style = TextStyle{
                  .font = Font::Display, .size = 230, .outline = {0.06f, Rgb(0x17042e)}, .shadow = {Rgb(0, 0.6f)}}});
    view.win_text = Title(
        play, "Win", {.anchor = Anchor::Top, .at = {0, -36}, .size = {460, 80}, .text = "WIN:0.00", .fontSize = 60});
}

void BuildDashboard(Node& play, View& view) {
    Node& bar = Panel(play, "Dashboard", {.anchor = Anchor::Bottom, .at = {0, 20}, .size = {1860, 164}, .radius = 44});
    view.balance_text =
        Readout(bar, "Balance", {.at = {-760, 0}, .size = {280, 112}, .caption = "BALANCE", .plate = Well(bar)});
    const auto limit = [&](const std::string& name, float x) -> Button& {
        return TextButton(bar, name,
                          {.at = {x, 0},
                           .size = {104, 112},
                           .text = ToUpper(name),
                           .style = ButtonStyle::Glass(),
                           .fontSize = 24,
                           .radius = 24});
    };
    view.TBetMin_Button = limit("Min", -540);
    view.stake = BuildStepper(bar, "Stake", {.at = {-300, 0}, .size = {356, 112}}, "BET");
    view.TBetMax_Button = limit("Max", -60);
    view.target = BuildStepper(bar, "Target", {.at = {230, 0}, .size = {420, 112}}, "TARGET");
    Node& chance = Panel(bar, "Chance", {.at = {230, 92}, .size = {400, 52}, .radius = Shape::round});
    view.WinChance_text =
        Text(chance, "WinChance", {.size = {360, 44}, .fontSize = 30, .font = Font::Bold, .color = Rgb(0x7df9ff)});

    view.Turbo_Button = RoundButton(bar, "Turbo", {.at = {514, 0}, .size = {104, 104}, .sprite = "turbo/0"});
    view.turboAnimation = view.Turbo_Button->GetNode().Add<ImageAnimation>();
    // Paced by its count of frames, not by the rate that they were drawn at.
    view.turboAnimation->textureArray = Assets::GetSequence("turbo");
    view.Bet_Button = TextButton(
        bar, "Bet", {.at = {745, 0}, .size = {316, 124}, .text = "BET", .style = ButtonStyle::Main(), .fontSize = 64});
    for (const Ref<Button>& button : bar.GetAllInChildren<Button>(Search::All)) button->GetNode().Add<ButtonAnimator>();
}

} // namespace

void BuildScene(Node& root) {
    // Every init enters the game, also one without bets, which leaves it blocked (`EnterOnEveryInit`).
    SessionLog log = CabinetLog();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    log.expiredAsDisconnect = true;
    // The ping that gives a silent link up is told as an error.
    log.gaveUpLevel = Log::Level::Error;
    log.received = "ParseResponse JSON: {0}";
    // A message that does not read is told by the game's own reader alone.
    log.dropped = "";
    const Cabinet cabinet =
        // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
        BuildCabinet(root, {.session = {.trimsNameSpace = false,
                                        .keys = JsonKeys::AnyCase,
                                        .entering = Entering::ByGame,
                                        .exitUser = ExitUser::LeaveGame,
                                        // Each stay away runs a check of its own, which tells of the time-out again; a
                                        // word of lost focus while away starts the minute over.
                                        .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
                                        .log = log},
                            .effects = {"car", "numberchange"},
                            // A switch ends the mute of a lost focus for what it switches.
                            .switchesHeardUnderMute = true,
                            .eachReportSetsMute = true,
                            // The first layout, at the start, turns in over the transition as every later one does.
                            .animatesFirstLayout = true});
    Node& play = *cabinet.play;
    Picture(play, "Background", {.anchor = Anchor::Fill, .sprite = "backdrop", .fit = Fit::Cover});
    View view{.car = Car::Build(play)};
    BuildReadouts(play, view);
    BuildDashboard(play, view);
    BuildCornerButtons(cabinet, rules);
    cabinet.ui->logsQuitChoices = true;
    cabinet.ui->closingHidesBackdrop = true;
    root.Add<GameManager>(cabinet, view);
}

} // namespace Platform::Games::OT_ZENTI
