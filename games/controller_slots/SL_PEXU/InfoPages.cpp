/*
 * Builds two popups, the paytable carousel and the startup guide, and moves the carousel between
 * its pages. Arrows go through Slide, which animates and then settles through SnapToPage; dots go
 * to SnapToPage directly, even in the middle of a slide. `CurrentIndex` names the page that is
 * shown or sliding in, and the pay labels built here are filled later by the game's Bets.
 */
#include "InfoPages.h"

namespace Platform::Games::SL_PEXU {

constexpr std::string_view HasSeenStartupKey = "hasSeenStartup";
constexpr float slideDistance = 2340;
constexpr float slideSeconds = 0.4f;

static void AddFeatureRules(Node& page) {
    RuleCard(
        page, 236, "gold/7", "Golden symbols",
        "Any symbol can land in gold. Three, four or five golden symbols side by side on a row spin the small, the "
        "medium or the large wheel.");
    RuleCard(
        page, 0, "wheel/medium", "Three wheels",
        "A ticket wins that many free spins, and an arrow leads up to the next wheel, where the prizes are larger.");
    RuleCard(page, -236, "symbol/10", "Dragon wilds",
             "A dragon on the wheel wins a spin at no cost, with that many wilds on the reels. The wild stands in for "
             "every symbol.");
}

InfoPages::InfoPages(UIManager& ui)
    : ui(ui), panel(InfoPanel::Build(ui, "Paytable")), StartupPanel(InfoPanel::Build(ui, "StartupPanel")) {
    const std::array<std::string, 10> names{"Ten", "Jack",    "Queen", "King",  "Ace",
                                            "Fan", "Lantern", "Lotus", "Tiger", "Lady"};
    // `best` is the highest symbol id on the page, and ids count down from it: 9 to 5 are Lady to
    // Fan, 4 to 0 are Ace to Ten. The id is also the index into `names`.
    for (const auto& [heading, best] : {std::pair{"HIGH SYMBOLS", 9}, {"LOW SYMBOLS", 4}}) {
        Node& page = panel.AddPage(heading);
        for (int index = 0; index < 5; ++index) {
            // Two cards stand in one row, at x -238 and 238, and three in the other, at -476, 0
            // and 476.
            const Vec2 at = index < 2 ? Vec2(index * 476 - 238, 170) : Vec2((index - 3) * 476, -170);
            AddPays(page, names.at(best - index), best - index, {.at = at, .size = {456, 316}});
        }
    }
    AddFeatureRules(panel.AddPage("FEATURES"));
    lines = panel.AddPage("PAY LINES");

    panel.AddIndicators();
    for (int index = 0; index < std::ssize(panel.pageIndicators); ++index)
        // The dot of the page on show, or of the one sliding in, leaves the page as it goes.
        ui.SetButton(*panel.pageIndicators[index], this, [this, index] {
            if (index != CurrentIndex) SnapToPage(index);
        });
    LeftBtn = RoundButton(*panel.node, "Left", {.at = {-782, 0}, .size = {88, 88}, .icon = "chevron-left"});
    RightBtn = RoundButton(*panel.node, "Right", {.at = {782, 0}, .size = {88, 88}, .icon = "chevron-right"});
    ui.SetButton(*LeftBtn, this, [this] { Slide(-1); });
    ui.SetButton(*RightBtn, this, [this] { Slide(1); });
    balance =
        Readout(*panel.node, "Purse", {.at = {-590, -424}, .caption = "BALANCE", .style = GoldText(*panel.node, 40)});
    ui.SetPaytable(*panel.node, *panel.close);

    AddFeatureRules(StartupPanel.AddPage("WELCOME TO THE PALACE"));
    Button& play =
        TextButton(*StartupPanel.node, "Play",
                   {.at = {0, -424}, .size = {360, 84}, .text = "PLAY", .style = ButtonStyle::Main(), .fontSize = 42});
    // The constructor's parameter `ui` hides the member, and the lambda captures only `this`, so
    // the member is reached through it.
    for (Button* button : {&play, StartupPanel.close.Get()})
        button->onClick.Add(this, [this] { this->ui->ClosePopup(*StartupPanel.node); });
}

void InfoPages::AddPays(Node& page, const std::string& name, int id, const Place& place) {
    Node& room = PayCard(page, name, place, {fmt::format("symbol/{}", id)});
    // The order five, four, three is a contract: Bets::Show pairs each label with the multiplier
    // of the same index. The rows stand at y 74, 0 and -74.
    for (int count = 5; count >= 3; --count) {
        const float y = float(count - 4) * 74;
        Title(room, "Count", {.at = {-76, y}, .size = {60, 60}, .text = fmt::format("{}x", count), .fontSize = 42});
        SymbolsTexts[name].emplace_back(
            Text(room, "Value",
                 {.at = {34, y}, .size = {130, 60}, .fontSize = 42, .font = Font::Bold, .align = Align::Right}));
    }
}

void InfoPages::OfferStartupGuide() {
    if (Preferences::GetInt(HasSeenStartupKey) != 0) return;
    // Saved before the popup opens, so the guide counts as seen even if the game is closed while
    // it shows.
    Preferences::SetInt(HasSeenStartupKey, 1);
    Preferences::Save();
    ui->OpenPopup(*StartupPanel.node);
}

void InfoPages::Slide(int step) {
    const int nextIndex = Wrap(CurrentIndex + step, int(panel.paytableList.size()));
    // The side follows the page numbers, not the arrow: from page 3 of 0 to 3, a step of 1 wraps
    // to 0, which slides in from the negative side.
    const float side = nextIndex > CurrentIndex ? slideDistance : -slideDistance;
    Node& old = *panel.paytableList[std::exchange(CurrentIndex, nextIndex)];
    Node& next = *panel.paytableList[nextIndex];
    next.SetX(side);
    next.SetActive(true);
    // Arrows stay off during the slide so that a second one cannot start over it; SnapToPage turns
    // them on again.
    EnableArrows(false);
    panel.ShowIndicator(nextIndex);
    Tweens::MoveX(old, -side, slideSeconds).SetEase(Ease::InOutCubic);
    Tweens::MoveX(next, 0, slideSeconds).SetEase(Ease::InOutCubic).SetOwner(this).OnComplete([this] {
        SnapToPage(CurrentIndex);
    });
}

void InfoPages::SnapToPage(int nextIndex) {
    CurrentIndex = nextIndex;
    for (int index = 0; index < std::ssize(panel.paytableList); ++index) {
        Node& page = *panel.paytableList[index];
        // A tween left running would go on moving the page after its x is set below, as when a dot
        // is clicked during a slide.
        Tweens::Kill(page);
        page.SetX(0);
        page.SetActive(index == nextIndex);
    }
    panel.ShowIndicator(nextIndex);
    EnableArrows(true);
}

void InfoPages::EnableArrows(bool on) {
    LeftBtn->SetInteractable(on);
    RightBtn->SetInteractable(on);
}

} // namespace Platform::Games::SL_PEXU
