/*
 * Builds the control panel and the toast, and turns the chosen rows and slider position into
 * stake, mine count and stop limits. SetInitData supplies the bets; until then the stake is 0. A
 * change of bet rewrites the texts of both stop lists, while a change of mines refreshes the two
 * figures and raises onMineCountChanged. Limits are computed from the chosen row when asked for,
 * not read back from the texts.
 */
#include "UIManager.h"

#include "kit/widgets/ButtonAnimator.h"

namespace Platform::Games::KN_SOBE {
namespace {

// Stop limits as multiples of the stake, in the order of the rows in both stop lists. Row 0 must
// stay 0.0, since a limit of 0 means no limit.
constexpr std::array multipliers{0.0, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 5.0};
constexpr float fieldWidth = 560;
constexpr Vec2 toastAt{340, -40};

void Caption(Node& parent, Vec2 at, float width, std::string text) {
    Text(parent, "Caption",
         {.at = at,
          .size = {width, 34},
          .text = text,
          .fontSize = 24,
          .align = Align::Left,
          .style = ThemeOf(parent).caption});
}

Dropdown& ListField(Node& parent, std::string name, Vec2 at, float width, std::string caption) {
    ButtonStyle style = ThemeOf(parent).field;
    style.text.font = Font::Bold;
    style.text.size = 36;
    Caption(parent, at + Vec2(0, 62), width, std::move(caption));
    return DropdownBox(parent, std::move(name), {.at = at, .size = {width, 78}, .style = style});
}

} // namespace

UIManager::UIManager(Node& panel, Keno::Table given) : table(std::move(given)) {
    BuildTabs(panel);
    BetAmountDropDown = ListField(panel, "BetAmount", {0, 178}, fieldWidth, "BET AMOUNT");
    BetAmountDropDown->onValueChanged.Add(this, &UIManager::ChangeStoplossDropdownVal);
    BuildMineCount(panel);
    BuildStopLists(panel);
    // Spans y from -237 to 273, which covers the bet, the mines and the stop lists. The tabs begin
    // at 292 and the start button ends at -256, so both stay outside it.
    SettingsBlocker =
        Panel(panel, "SettingsBlocker",
              {.at = {0, 18}, .size = {600, 510}, .fill = Rgb(0x020b0d, 0.45f), .radius = 20, .blocksInput = true});
    SettingsBlocker->SetActive(false);
    StartBet = TextButton(
        panel, "Start",
        {.at = {0, -318}, .size = {fieldWidth, 124}, .text = "START BET", .style = ButtonStyle::Main(), .radius = 30});
    StartBet->GetNode().Add<ButtonAnimator>();
    playerBalanceText =
        Readout(*table.play, "Balance",
                {.at = {60, 470}, .size = {340, 96}, .caption = "BALANCE", .text = "0", .plate = ThemeOf(panel).menu});

    toastImage = Panel(*table.play, "Toast", {.at = toastAt, .size = {880, 96}, .radius = Shape::round});
    toastText = Text(*toastImage, "Text", {.size = {820, 70}, .fontSize = 34, .font = Font::Bold});
    toastImage->Add<CanvasGroup>();
    toastImage->SetActive(false);
    ShowTab(false);
    ShowMineCount();
}

void UIManager::BuildTabs(Node& panel) {
    Node& tabs =
        Panel(panel, "Tabs", {.at = {0, 336}, .size = {fieldWidth, 88}, .fill = Rgb(0, 0.4f), .radius = Shape::round});
    toglePanel = Panel(tabs, "Highlight", {.size = {272, 76}, .style = ThemeOf(panel).button.shape});
    const auto tab = [&](std::string name, float x) -> Button& {
        return TextButton(
            tabs, name, {.at = {x, 0}, .size = {272, 76}, .text = name, .style = ButtonStyle::Plain(), .fontSize = 36});
    };
    ManualBtn = tab("Manual", -138);
    AutoBtn = tab("Auto", 138);
}

void UIManager::BuildMineCount(Node& panel) {
    Caption(panel, {0, 96}, fieldWidth, "NUMBER OF MINES");
    const auto figure = [&](std::string name, float x, const char* sprite) -> Label& {
        Node& plate =
            Panel(panel, name + "Plate", {.at = {x, 34}, .size = {270, 78}, .style = ThemeOf(panel).field.shape});
        Picture(plate, "Picture", {.at = {-50, 0}, .size = {66, 66}, .sprite = sprite});
        return Text(plate, std::move(name), {.at = {40, 0}, .size = {100, 60}, .style = ThemeOf(panel).value});
    };
    DiamondAmount = figure("Diamonds", -145, "diamond");
    BombAmount = figure("Bombs", 145, "bomb");
    // The range of 1 to 24 leaves at least one mine and one diamond among the 25 cells.
    MinesSlider = SliderBar(
        panel, "MinesSlider",
        {.at = {0, -54}, .size = {390, 56}, .value = 1, .min = 1, .max = cellCount - 1, .wholeNumbers = true});
    MinesSlider->onValueChanged.Add(this, [this] {
        table.audio->Play("button");
        ShowMineCount();
        onMineCountChanged.Raise();
    });
    // The step gives the side, the icon and the change. The new count goes through the slider,
    // which stays the one place that holds it.
    for (const int step : {-1, 1}) {
        Button& button = RoundButton(panel, step > 0 ? "MinePlus" : "MineMinus",
                                     {.at = {244 * step, -54}, .size = {72, 72}, .icon = step > 0 ? "plus" : "minus"});
        button.GetNode().Add<ButtonAnimator>();
        button.onClick.Add(this, [this, step] { MinesSlider->SetValue(float(MineCount() + step)); });
    }
}

// The stop lists and the hint share the same part of the panel, so ShowTab shows one and hides the
// other.
void UIManager::BuildStopLists(Node& panel) {
    StopPanels = Group(panel, "Stops");
    StopOnProfitText = ListField(*StopPanels, "StopOnProfit", {-145, -190}, 270, "STOP ON PROFIT");
    StopOnLossText = ListField(*StopPanels, "StopOnLoss", {145, -190}, 270, "STOP ON LOSS");
    ManualHint = Text(panel, "Hint",
                      {.at = {0, -168},
                       .size = {fieldWidth, 110},
                       .text = "Every diamond raises your prize. Cash out before you strike a mine!",
                       .fontSize = 30,
                       .color = Rgb(0xb6f0e6),
                       .wrap = true})
                     .GetNode();
}

void UIManager::SetInitData(const std::vector<double>& values) {
    // Stored before the lists are filled, because Stake reads it. The options keep the order of
    // the bets, so the chosen row is also the index into them.
    bets = values;
    std::vector<std::string> texts;
    for (const double bet : bets) texts.push_back(FormatNumber(bet));
    BetAmountDropDown->SetOptions(std::move(texts));
    UpdateBalanceDisplay();
    ChangeStoplossDropdownVal();
}

void UIManager::UpdateBalanceDisplay() {
    playerBalanceText->SetText(table.BalanceText(table.session->ServerBalance(), {}));
}

void UIManager::ShowTab(bool isAuto) {
    // The highlight and the tab buttons are children of the same node, so a button's position can
    // be used unchanged.
    toglePanel->SetPosition((isAuto ? AutoBtn : ManualBtn)->GetNode().Position());
    StopPanels->SetActive(isAuto);
    ManualHint->SetActive(!isAuto);
}

void UIManager::ShowMineCount() {
    DiamondAmount->SetText(std::to_string(cellCount - MineCount()));
    BombAmount->SetText(std::to_string(MineCount()));
}

// Rebuilds both lists for the current stake: a stake of 10 gives 0, 15, 17.5, 20 and so on up to
// 50. It plays the button sound too, also when called from SetInitData.
void UIManager::ChangeStoplossDropdownVal() {
    table.audio->Play("button");
    std::vector<std::string> limits;
    for (const double multiplier : multipliers) limits.push_back(FormatNumber(Stake() * multiplier, "0.##"));
    StopOnProfitText->SetOptions(limits);
    StopOnLossText->SetOptions(limits);
}

// Rounds to two decimals, halves away from zero: a stake of 0.25 on the 1.75 row is 0.4375 and
// gives 0.44. A row outside the table makes at() throw.
double UIManager::LimitOf(const Dropdown& list) const {
    return RoundHalfAway(Stake() * multipliers.at(std::size_t(list.Value())), 2);
}

void UIManager::ShowToast(std::string_view message) {
    toastText->SetText(message);
    // Ends the tweens of an earlier toast, whose fade would otherwise hide the new message too
    // soon. Position and alpha are then restored, as those tweens may have left them part way.
    Tweens::Kill(*toastImage);
    toastImage->SetActive(true);
    toastImage->SetPosition(toastAt);
    toastImage->Require<CanvasGroup>().alpha = 1;
    Tweens::MoveY(*toastImage, 10, 3);
    // The fade waits 2 seconds and takes 1, so it ends together with the 3-second rise and the
    // toast is then switched off.
    Tweens::Fade(*toastImage, 0, 1).SetDelay(2).OnComplete([this] { toastImage->SetActive(false); });
}

} // namespace Platform::Games::KN_SOBE
