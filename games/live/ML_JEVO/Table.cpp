#include "Table.h"
#include "BetController.h"
#include "BetTimerController.h"
#include "BonusIndicatorController.h"
#include "ChipWinAnimationController.h"
#include "Look.h"

namespace Platform::Games::ML_JEVO {
namespace {

/// An area: a tap target on a felt plate, its light, and the places of the chips on it.
/// Lets a lit area's light breathe for as long as it is shown.
class Breathing : public Component {
    void OnEnable() override {
        CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
        group.alpha = 1;
        tween = Tweens::Fade(group, 0.55f, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
    }
    void OnDisable() override { tween.Kill(); }

    Tween tween;
};

/// An area: its printed picture as the tap target, its light, and the places of the chips on it.
BaseBetArea Area(Node& board, const std::string& option, const std::string& picture, const std::string& light, Vec2 at,
                 Vec2 size, Vec2 stakeAt, Place othersPlace = {.anchor = Anchor::Fill}, StakeLook look = {},
                 float othersScale = 1) {
    Button& button = ButtonArea(board, "Area_" + option, {.at = at, .size = size});
    Node& node = button.GetNode();
    Picture(node, "Print", {.anchor = Anchor::Fill, .sprite = picture});
    Node& lit = Picture(node, "WinLight", {.anchor = Anchor::Fill, .sprite = light}).GetNode();
    // A warm glow around the lit rim, so that a winning area shows at a glance.
    Panel(lit, "Glow", {.anchor = Anchor::Fill, .fill = Gradient(Color::Clear), .radius = 16, .glow = Rgb(0xffd76a)});
    lit.Add<Breathing>();
    lit.SetActive(false);
    BaseBetArea area{.betOption = option, .button = button, .WinImage = lit};
    area.OpponentBetContainer = node.AddChild("Opponents", othersPlace);
    area.OpponentBetContainer->SetScale(othersScale);
    area.PlayerBetContainer = node.AddChild("PlayerBets", {.at = stakeAt});
    area.stakeLook = look;
    return area;
}

// The player's stake on a narrow area: small chips with their total close above them, so that both fit under the
// area's printing.
constexpr StakeLook narrowStake{
    .chipSize = 28, .plateAt = {0, 21}, .plateSize = {54, 26}, .textSize = 20, .scatter = {6, 8}};
// Other players' chips on a narrow area, at this share of their size elsewhere: as large as the band between the
// printing and the pay allows.
constexpr float narrowOthers = 0.5f;

// The printed areas keep the proportions of their pictures: small, odd, even and big across the top, the triples
// under them, two rows of totals and two rows of single faces. On the top four, other players' chips lie in the
// lower left corner, clear of the printed range of totals, and on a single left of its face; the player's stake
// lies on the right of both, on the top four under their words. A triple prints its dice and a total its number in the
// upper part: under them the player's stake stands on the left and other players' chips, smaller, on the right.
void BuildBoard(BetController& bets, Node& board) {
    const std::array<std::pair<const char*, BaseBetArea*>, 4> mains{
        std::pair{"small", &bets.SmallArea}, {"odd", &bets.OddArea}, {"even", &bets.EvenArea}, {"big", &bets.BigArea}};
    for (std::size_t i = 0; i < mains.size(); ++i) {
        const auto& [option, slot] = mains[i];
        *slot = Area(board, option, std::string("area/") + option, "area-lit/simple", {-390 + 260 * float(i), 360},
                     {250, 200}, {82, -48}, {.at = {-86, -58}, .size = {100, 70}});
        slot->WinRatio_Text =
            Text(slot->button->GetNode(), "Ratio", {.at = {0, -68}, .size = {200, 34}, .style = Lettering(28, Gold)});
    }
    for (int face = 1; face <= 6; ++face) {
        const std::string number = std::to_string(face);
        bets.TripleDiceAreas.push_back(Area(board, "specific_3_" + number, "area/triple/" + number, "area-lit/triple",
                                            {-310 + 124 * float(face - 1), 150}, {112, 200}, {-24, -66},
                                            {.at = {25, -60}, .size = {40, 40}}, narrowStake, narrowOthers));
    }
    bets.SharedTripleWinRatio_Text =
        Text(board, "TripleRatio", {.at = {0, 32}, .size = {1000, 30}, .style = Lettering(26, Gold)});
    for (int sum = 4; sum <= 17; ++sum) {
        const int i = sum - 4;
        BaseBetArea area = Area(board, "sum_" + std::to_string(sum), "area/sum/" + std::to_string(sum), "area-lit/sum",
                                {-360 + 120 * float(i % 7), -52 - 140 * float(i / 7)}, {108, 132}, {-22, -22},
                                {.at = {26, -8}, .size = {40, 40}}, narrowStake, narrowOthers);
        area.WinRatio_Text =
            Text(area.button->GetNode(), "Ratio", {.at = {0, -46}, .size = {100, 26}, .style = Lettering(22, Gold)});
        bets.SumAreas.push_back(area);
    }
    // Singles at 0.85 of their picture, so that the board fits above the chip bar.
    for (int face = 1; face <= 6; ++face) {
        const int i = face - 1;
        bets.SingleDiceAreas.push_back(Area(board, "single_" + std::to_string(face),
                                            "area/single/" + std::to_string(face), "area-lit/single",
                                            {-222 + 222 * float(i % 3), -320 - 108 * float(i / 3)}, {212, 100},
                                            {62, -4}, {.at = {-70, -8}, .size = {60, 70}}));
    }
}

Button& RoundAction(Node& parent, std::string name, float x, const char* icon, const char* caption) {
    Node& holder = parent.AddChild(name, {.at = {x, 0}, .size = {120, 150}});
    Button& button = RoundButton(holder, "Button", {.at = {0, 18}, .size = {100, 100}, .icon = icon});
    Pressable(button);
    Text(holder, "Caption", {.at = {0, -56}, .size = {130, 32}, .text = caption, .style = Lettering(24, Gold)});
    return button;
}

/// A panel of the chip bar that slides inside a holder of its own: the holder, and the panel in it.
std::pair<Node&, Node&> SlidingPanel(Node& bar, std::string name) {
    Node& holder = bar.AddChild(std::move(name), {.anchor = Anchor::Left, .size = {420, 160}});
    holder.SetPivot({0, 0.5f});
    Node& panel = holder.AddChild("Panel", {.anchor = Anchor::Left, .size = {420, 160}});
    panel.SetPivot({0, 0.5f});
    return {holder, panel};
}

void BuildControls(BetController& bets, Node& controls) {
    // The chip bar slides down out of sight while bets are closed; the stake panel rises in its place.
    constexpr float barHeight = 230;
    Node& bar = controls.AddChild("ChipArea", {.anchor = Anchor::BottomEdge, .size = {0, barHeight}});
    bar.SetPivot({0.5f, 0});
    bets.ChipAreaPanel = bar;
    bets.chipAreaHiddenY = -barHeight;
    Panel(bar, "Plate",
          {.anchor = Anchor::Fill, .fill = Gradient::Vertical(Rgb(0x3a0d0d, 0.9f), Rgb(0x160404, 0.95f))});

    auto [actionsMain, actions] = SlidingPanel(bar, "BetActions");
    bets.BetActionsPanelMain = actionsMain;
    bets.BetActionsPanel = actions;
    bets.Undo_Button = RoundAction(actions, "Undo", 80, "undo-2", "UNDO");
    bets.Cancel_Button = RoundAction(actions, "Cancel", 210, "x", "CLEAR");
    bets.Double_Button = RoundAction(actions, "Double", 340, "chevrons-up", "DOUBLE");

    auto [repeatMain, repeat] = SlidingPanel(bar, "Repeat");
    bets.RepeatPanelMain = repeatMain;
    bets.RepeatPanel = repeat;
    bets.Repeat_Button = RoundAction(repeat, "RepeatButton", 80, "repeat", "REPEAT");
    actionsMain.SetActive(false);
    repeatMain.SetActive(false);

    // The chosen chip; the others fan out above it.
    Node& selector = bar.AddChild("Selector", {.at = {170, 10}, .size = {150, 150}});
    Button& mainChip = ButtonArea(selector, "MainChip", {.size = {150, 150}});
    bets.MainChip_Button = mainChip;
    Picture(mainChip.GetNode(), "Ring", {.anchor = Anchor::Fill, .size = {20, 20}, .sprite = "chip-ring"});
    bets.MainChip_Image = Picture(mainChip.GetNode(), "Face", {.anchor = Anchor::Fill, .sprite = "chip/casual/0"});
    bets.MainChip_Text =
        Text(mainChip.GetNode(), "Value", {.anchor = Anchor::Fill, .size = {-50, -60}, .style = Lettering(44)});

    // Pressing the limits opens the limit panel.
    Node& range = Pressable(ButtonArea(bar, "Limits", {.at = {420, 10}, .size = {200, 140}})).GetNode();
    Panel(range, "Plate", {.anchor = Anchor::Fill, .style = Lacquered(20)});
    Text(range, "MinCaption", {.at = {0, 50}, .size = {190, 30}, .text = "MIN", .style = Lettering(22, Gold)});
    bets.MinBet_Text = Text(range, "Min", {.at = {0, 16}, .size = {190, 40}, .style = Lettering(32)});
    Text(range, "MaxCaption", {.at = {0, -22}, .size = {190, 30}, .text = "MAX", .style = Lettering(22, Gold)});
    bets.MaxBet_Text = Text(range, "Max", {.at = {0, -56}, .size = {190, 40}, .style = Lettering(32)});

    // Bets closed, it stands 12 below the bottom edge: its plate stands on a clear foot that deep, which the window's
    // edge hides, so that the whole plate shows.
    constexpr float foot = 12;
    Node& stake =
        controls.AddChild("TotalStake", {.anchor = Anchor::Bottom, .at = {0, -200}, .size = {520, 130 + foot}});
    stake.SetPivot({0.5f, 0});
    Panel(stake, "Plate",
          {.anchor = Anchor::Fill,
           .at = {0, foot / 2},
           .size = {0, -foot},
           .fill = Gradient(Rgb(0x1b0606, 0.92f)),
           .radius = 30,
           .border = Gradient(Gold),
           .borderWidth = 3});
    Text(stake, "Caption",
         {.at = {0, 30 + foot / 2}, .size = {480, 36}, .text = "TOTAL BET", .style = Lettering(28, Gold)});
    bets.TotalBet_Text =
        Text(stake, "Total", {.at = {0, -22 + foot / 2}, .size = {480, 60}, .text = "0", .style = Lettering(52)});
    bets.TotalStakePanel = stake;
}

void BuildChipSelector(BetController& bets, Node& layer, Node& controls) {
    Node& dim = Group(layer, "ChipSelectorDim");
    Picture(dim, "Shade", {.anchor = Anchor::Fill, .color = Rgb(0x000000, 0.45f)});
    bets.ChipSelector_BlackBG = dim;
    dim.SetActive(false);
    Node& panel = controls["ChipArea/Selector"].AddChild("ChipSelector", {.size = {150, 150}});
    bets.ChipSelector_Panel = panel;
    Node& options = panel.AddChild("Options", {.size = {10, 10}});
    bets.ChipOptions_Container = options;
    // A fan above the chosen chip.
    for (int i = 0; i < 6; ++i) {
        const float angle = glm::radians(160.f - 28.f * float(i));
        Chip& chip = Chip::Build(options, "ChipOption" + std::to_string(i), 118, false, true);
        chip.GetNode().SetPosition({std::cos(angle) * 300, 40 + std::sin(angle) * 300});
        chip.SetActive(true);
    }
    panel.SetActive(false);
}

void BuildTimer(BetTimerController& timer, Node& layer) {
    const auto banner = [&](const char* name, const char* caption, Color color) -> Node& {
        Node& panel = Panel(layer, name,
                            {.size = {460, 96},
                             .fill = Gradient(Rgb(0x1b0606, 0.9f)),
                             .radius = 48,
                             .border = Gradient(color),
                             .borderWidth = 4});
        Text(panel, "Caption", {.at = {-50, 0}, .size = {330, 60}, .text = caption, .style = Lettering(34, color)});
        panel.SetActive(false);
        return panel;
    };
    Node& betting = banner("PlaceBets", "PLACE YOUR BETS", Gold);
    timer.placeBetPanel = betting;
    timer.bettingTimer_Text = Text(betting, "Seconds", {.at = {180, 0}, .size = {90, 70}, .style = Lettering(54)});
    Node& lastFive = Panel(betting, "LastFive",
                           {.anchor = Anchor::Fill,
                            .fill = Gradient(Rgb(0xff3b30, 0.25f)),
                            .radius = 48,
                            .border = Gradient(Rgb(0xff5a4f)),
                            .borderWidth = 5,
                            .glow = Rgb(0xff3b30)});
    lastFive.SetAsFirstSibling();
    lastFive.SetActive(false);
    timer.last5SecIndicator = lastFive;
    timer.betLockedPanel = banner("Locked", "BETS CLOSED", Rgb(0xff8a65));
    (*timer.betLockedPanel)["Caption"].SetPosition({0, 0});
    Node& next = banner("NextRound", "NEXT ROUND", Rgb(0x9be7ff));
    timer.nextRoundPanel = next;
    timer.nextRoundTimer_Text = Text(next, "Seconds", {.at = {180, 0}, .size = {90, 70}, .style = Lettering(54)});
}

} // namespace

void BuildTable(Room& room, Layers& layers) {
    // On the stage, which is always active, so that it is ready before the first level is joined.
    BetController& bets = layers.stage->Add<BetController>(room);
    room.betController = bets;
    BuildBoard(bets, *layers.board);
    BuildControls(bets, *layers.controls);
    BuildChipSelector(bets, *layers.gameScreen, *layers.controls);
    layers.controls->SetAsLastSibling();
    // The side menu opens over the controls.
    layers.sideMenu->SetAsLastSibling();

    BonusIndicatorController& bonuses = layers.bonusIndicators->Add<BonusIndicatorController>();
    // A multiplier is written as the server pays it, fraction and all, never cut to its whole part.
    bonuses.supportDecimalMultipliers = true;
    room.bonusIndicatorController = bonuses;

    BetTimerController& timer = layers.timer->Add<BetTimerController>();
    room.betTimerController = timer;
    BuildTimer(timer, *layers.timer);

    ChipWinAnimationController& flights = layers.chipFlights->Add<ChipWinAnimationController>(room);
    room.chipWinAnimationController = flights;
    flights.dealerSpawnPoint = layers.chipFlights->AddChild("Dealer", {.at = {0, 560}, .size = {10, 10}});
    flights.chipContainer = *layers.chipFlights;
    flights.playerNameTarget = (*layers.topBar)["PlayerHeader"];
}

} // namespace Platform::Games::ML_JEVO
