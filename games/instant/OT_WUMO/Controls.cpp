/*
 * Builds the bar for bet, difficulty and play, together with the balance and the win popup, and
 * switches them by phase. Build returns a set of references to the parts, through which the caller
 * fills in texts and attaches handlers. Show decides which buttons can be seen and pressed, so a
 * change of phase should go through it.
 */
#include "Controls.h"

namespace Platform::Games::OT_WUMO {
namespace {

void BuildStakes(Node& bar, Controls& controls) {
    constexpr float x = -600;
    const Stepper stepper = BuildStepper(bar, "Stake", {.at = {x, 46}, .size = {500, 100}}, "BET");
    controls.currentBetText = stepper.value;
    // MinBetBtn holds the stepper's plus button and MaxBetBtn its minus button, so attach handlers
    // by the button and not by the name.
    controls.MinBetBtn = stepper.plus;
    controls.MaxBetBtn = stepper.minus;
    // The lookup goes by name, so this must stay the name given to BuildStepper above.
    Node& well = bar["Stake"];
    const TextStyle small{.font = Font::Bold, .size = 26, .color = Rgb(0xffffff, 0.6f)};
    const auto limit = [&](const std::string& name, float at) -> Label& {
        return Readout(
            well, name,
            {.at = {at, 0}, .size = {72, 0}, .caption = ToUpper(name), .captionColor = small.color, .style = small});
    };
    controls.MinBetText = limit("Min", -118);
    controls.MaxBetText = limit("Max", 118);
    // The limits at 118 to either side are 72 wide and so begin 82 from the middle. A width of 160
    // reaches 80 and just fits between them.
    well["Readout"].SetWidth(160);

    Node& options = Row(bar, "Options", {.at = {x, -56}, .size = {500, 76}, .spacing = 10, .fill = true});
    // The names count from 1 but the list from 0: BetOpt1 is betOptions[0]. The buttons get no
    // text here.
    for (int index = 1; index <= 4; ++index)
        controls.betOptions.emplace_back(TextButton(options, fmt::format("BetOpt{}", index),
                                                    {.size = {100, 76}, .style = ButtonStyle::Glass(), .radius = 18}));
}

// The buttons are stored from the easiest to the hardest, so index 0 is Easy and index 3 is
// Hardcore.
void BuildLevels(Node& bar, Controls& controls) {
    constexpr Place place{.at = {-10, -36}, .size = {620, 116}};
    Heading(bar, "DIFFICULTY", {.at = {place.at.x, 62}, .size = place.size});
    Node& row = Row(bar, "Levels", {.at = place.at, .size = place.size, .spacing = 10, .fill = true});
    for (const std::string name : {"Easy", "Medium", "Hard", "Hardcore"})
        controls.levels.emplace_back(TextButton(
            row, name,
            {.size = {100, 116}, .text = name, .style = ButtonStyle::Glass(), .fontSize = 26, .radius = 18}));
}

} // namespace

// Creates all parts and leaves them in the state between two rounds.
Controls Controls::Build(Node& parent) {
    Controls controls;
    Node& bar =
        Panel(parent, "Controls", {.anchor = Anchor::Bottom, .at = {70, 20}, .size = {1740, 236}, .radius = 36});
    BuildStakes(bar, controls);
    BuildLevels(bar, controls);
    const auto main = [&](const std::string& name, const std::string& text, float x, float width,
                          Color color) -> Button& {
        return TextButton(bar, name,
                          {.at = {x, 0},
                           .size = {width, 188},
                           .text = text,
                           .style = ButtonStyle::Main(color),
                           .fontSize = 80,
                           .radius = 32});
    };
    controls.CollectBtn = main("Collect", "", 464, 268, Rgb(0xf59e0b));
    // Smaller than the 80 of the other main buttons, because ShowCashcollect puts two lines on
    // this one.
    controls.CollectBtn->label->SetFontSize(46);
    controls.GoBtn = main("Go", "GO", 730, 236, Rgb(0x22b455));
    // Play covers the same stretch as the pair it alternates with: Collect runs from 330 to 598,
    // Go from 612 to 848, and Play from 330 to 848.
    controls.PlayBtn = main("Play", "PLAY", 589, 518, Rgb(0x22b455));
    controls.PlayerbalanceTxt = Readout(parent, "Balance",
                                        {.anchor = Anchor::TopRight,
                                         .at = {-248, -16},
                                         .size = {300, 94},
                                         .caption = "BALANCE",
                                         .plate = ThemeOf(parent).menu});

    controls.WinPopup = Panel(
        parent, "WinPopup",
        {.at = {100, 220}, .size = {560, 260}, .border = Rgb(0xffd76a), .borderWidth = 6, .glow = Rgb(0xffc83d, 0.7f)});
    Text(*controls.WinPopup, "Caption", {.at = {0, 74}, .text = "YOU WIN", .fontSize = 48, .font = Font::Display});
    controls.WinPopupText =
        Title(*controls.WinPopup, "Amount", {.at = {0, -30}, .size = {500, 140}, .text = "0", .fontSize = 120});
    // The sparks start whenever the popup is switched on, so showing it takes no further call.
    BuildSparks(*controls.WinPopup, {}, {400, 160}).options.playOnEnable = true;
    controls.WinPopup->SetActive(false);
    // Show reaches through the button references, so it can run only after all of them are set.
    controls.Show(Phase::BetweenRounds);
    return controls;
}

// Between rounds Play is shown and the stake and level can be changed. In the other phases Go and
// Collect take its place, and the stake and level are locked.
void Controls::Show(Phase phase) const {
    const bool between = phase == Phase::BetweenRounds;
    PlayBtn->GetNode().SetActive(between);
    for (const Ref<Button>& button : {GoBtn, CollectBtn}) {
        button->GetNode().SetActive(!between);
        // Outside WaitingForPlayer the two stay visible during a round but cannot be pressed.
        button->SetInteractable(phase == Phase::WaitingForPlayer);
    }
    // The inner braces make the stepper's two buttons a third group beside the bet options and the
    // levels.
    for (const auto& group : {betOptions, levels, {MinBetBtn, MaxBetBtn}})
        for (const Ref<Button>& button : group) button->SetInteractable(between);
}

// Changes only the text: 12.5 puts that amount on a second line below the word. Whether the button
// is seen or can be pressed is left to Show.
void Controls::ShowCashcollect(double amount) const {
    CollectBtn->label->SetText("Collect : \n" + FormatNumber(amount));
}

} // namespace Platform::Games::OT_WUMO
