#include "Scene.h"

#include "GameManager.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::OT_MIRAJ {
namespace {

constexpr auto rules = R"(<b><color=#FCD27A>Split the dial</color></b>
The dial runs from 0 to 100. Move the slider to share it between blue and purple: the smaller a side, the more it pays.

<b><color=#FCD27A>Pick a side</color></b>
Press BET on blue or purple. If the pointer stops on your side, you win your bet times that side's multiplier. The dark gap between the two sides wins for neither.

<b><color=#FCD27A>Auto bet</color></b>
Switch Auto on and press a side to repeat the bet until you stop it. To play a set number of rounds, choose it with the button beside the switch.)";

SideView BuildSide(Node& play, Range range) {
    const Color color = sideColors[range];
    const std::string name = range == Blue ? "Blue" : "Purple";
    Node& card =
        Panel(play, name + "Side",
              {.at = {range == Blue ? -680 : 680, 60},
               .size = {460, 580},
               .fill = Gradient::Vertical(Darker(color, 0.55f).WithAlpha(0.94f), Darker(color, 0.88f).WithAlpha(0.94f)),
               .radius = 40,
               .border = Lighter(color, 0.3f),
               .glow = color.WithAlpha(0.5f)});
    Text(
        card, "Name",
        {.at = {0, 228}, .text = ToUpper(name), .fontSize = 60, .font = Font::Display, .color = Lighter(color, 0.55f)});
    const TextStyle large{.font = Font::Display, .size = 96};
    const auto button = [&](const std::string& id, const std::string& text) -> Button& {
        return TextButton(
            card, id,
            {.at = {0, -200}, .size = {390, 116}, .text = text, .style = ButtonStyle::Main(color), .fontSize = 54});
    };
    return {
        .percentage =
            Readout(card, "Chance", {.at = {0, -16}, .size = {390, 100}, .caption = "CHANCE", .plate = Well(card)}),
        .multiplier =
            Readout(card, "Multiplier", {.at = {0, 112}, .size = {390, 0}, .caption = "MULTIPLIER", .style = large}),
        .win = Text(card, "Preview",
                    {.at = {0, -104}, .size = {390, 50}, .fontSize = 36, .font = Font::Bold, .color = Rgb(0xffe9a8)}),
        .bet = button("Bet", "BET"),
        .autoBet = button("AutoBet", "AUTO BET")};
}

void BuildSplit(Node& play, View& view) {
    Node& split = Panel(play, "Split", {.at = {0, -322}, .size = {860, 92}, .radius = Shape::round});
    view.rotationSlider = SliderBar(split, "Slider", {.size = {660, 72}, .value = 0.5f});
    view.rotationSlider->GetNode()["Track"].Require<Image>().shape->fill = sideColors[Purple];
    view.rotationSlider->Fill()->Require<Image>().shape->fill = sideColors[Blue];
    view.minusslider_Button =
        RoundButton(split, "Minus", {.anchor = Anchor::Left, .at = {10, 0}, .size = {72, 72}, .icon = "chevron-left"});
    view.plusslider_Button = RoundButton(
        split, "Plus", {.anchor = Anchor::Right, .at = {-10, 0}, .size = {72, 72}, .icon = "chevron-right"});
}

void BuildBar(const Cabinet& cabinet, View& view) {
    Node& bar = Group(*cabinet.play, "Bar", {.at = {0, -452}});
    const Shape plate = Well(bar);
    view.balance_text =
        Readout(bar, "Balance", {.at = {-680, 0}, .size = {460, 112}, .caption = "BALANCE", .plate = plate});
    view.stake = BuildStepper(bar, "Stake", {.at = {-222, 0}, .size = {416, 112}}, "BET");
    view.win_text =
        Readout(bar, "Win", {.at = {680, 0}, .size = {460, 112}, .caption = "WIN", .text = "0.00", .plate = plate});
    Node& automatic = Panel(bar, "Auto", {.at = {222, 0}, .size = {416, 112}, .style = plate});
    view.autoSwitch = Switch(automatic, "AutoSwitch", {.at = {-86, 0}, .size = {196, 90}, .text = "Auto"});
    view.AutoBetCustomize_Button = TextButton(automatic, "Rounds",
                                              {.at = {112, 0},
                                               .size = {160, 72},
                                               .text = "∞",
                                               .icon = "repeat",
                                               .style = ButtonStyle::Glass(),
                                               .fontSize = 30});
    view.autoBet_Stop =
        TextButton(*cabinet.top, "StopAuto",
                   {.at = {222, -452}, .size = {424, 120}, .text = "STOP", .style = ButtonStyle::Main(), .radius = 28});
    view.autoBet_Stop->image->shape->fill = ThemeOf(bar).panel.fill;
    view.autoBet_Stop->label->SetMarkup(true);
    view.autoBet_Stop->GetNode().SetActive(false);
}

void BuildRoundsPopup(UIManager& ui, View& view) {
    view.SelectplayRounds_Object = ui.AddSheet("SelectRounds", "Auto Bet Rounds", {860, 440});
    Node& grid = Grid(*view.SelectplayRounds_Object, "Counts",
                      {.at = {0, -50}, .cell = {240, 104}, .spacing = {20, 20}, .columns = 3});
    for (const int count : roundCounts)
        view.setrounds_Buttons.emplace_back(
            TextButton(grid, fmt::format("Count{}", count),
                       {.text = std::to_string(count), .style = ButtonStyle::Glass(), .fontSize = 44, .radius = 24}));
}

void BuildWinPanel(Node& dial, View& view) {
    view.sparks = BuildSparks(dial, {}, {300, 300});
    Node& panel = Panel(
        dial, "WinPanel",
        {.at = {0, -176}, .size = {420, 150}, .border = Rgb(0xffd76a), .borderWidth = 5, .glow = Rgb(0xffc83d, 0.7f)});
    view.winninguiAmount_Text = Title(panel, "Amount", {.at = {0, 22}, .size = {370, 84}, .fontSize = 76});
    view.winninguiMultiplier_Text = Text(panel, "Times", {.at = {0, -42}, .size = {370, 40}, .font = Font::Bold});
    view.winningui_Object = panel;
    // Under the pointer, which stops behind the panel on the numbers around 50.
    panel.SetSiblingIndex(dial.Find("Pointer")->SiblingIndex());
    panel.SetActive(false);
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
    log.exitDisconnect = "Disconnect caused by intentional exit — skipping popup";
    // A link given up while its socket is still open, to the pings or to an expired session, is closed by the way out
    // as any live link is.
    log.exitDisconnectAfterLoss = true;
    const Cabinet cabinet =
        // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
        BuildCabinet(root, {.session = {.trimsNameSpace = false,
                                        .keys = JsonKeys::AnyCase,
                                        .entering = Entering::ByGame,
                                        .exitUser = ExitUser::LeaveGame,
                                        // A result tells the balance that the next bet is weighed against, also one
                                        // that answers no bet; no other message does.
                                        .balanceIds = {"initData", "ResultData"},
                                        .unaskedTellsBalance = true,
                                        // Each stay away runs a check of its own, which tells of the time-out again; a
                                        // word of lost focus while away starts the minute over.
                                        .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
                                        .log = log},
                            .effects = {"bet", "win", "plusminus", "spin"},
                            // A switch turned while the window is away is heard at once, and given back as it
                            // stood once focus returns.
                            .muteRestoresSwitches = true,
                            .switchesHeardUnderMute = true,
                            .eachReportSetsMute = true,
                            // The first layout, at the start, turns in over the transition as every later one does.
                            .animatesFirstLayout = true});
    Node& play = *cabinet.play;
    EdgeScenery::Build(Picture(play, "Background", {.anchor = Anchor::Fill, .sprite = "backdrop", .fit = Fit::Cover}),
                       "bare-backdrop");
    View view{.dial = Dial::Build(play, {0, 128})};
    Picture(play, "Title", {.at = {-660, 456}, .size = {560, 0}, .sprite = "title"});
    view.sides = {BuildSide(play, Blue), BuildSide(play, Purple)};
    BuildSplit(play, view);
    BuildBar(cabinet, view);
    BuildWinPanel(view.dial->GetNode(), view);
    BuildRoundsPopup(*cabinet.ui, view);
    BuildCornerButtons(cabinet, rules);
    cabinet.ui->logsQuitChoices = true;
    cabinet.ui->closingHidesBackdrop = true;
    root.Add<GameManager>(cabinet, view);
}

} // namespace Platform::Games::OT_MIRAJ
