/*
 * Builds the corner menu: a round button that opens it, one that closes it, and two rows of
 * entries that start at the same spot and slide upward. Each entry opens a popup, some built here
 * and others handed in or owned by the UI manager. Opening shows the rows before moving them, and
 * closing moves them back before hiding them. The seed labels are created with the fairness panel
 * in the constructor and filled later through ShowSeeds, which BuildScene connects to the round
 * logic.
 */
#include "Menu.h"

namespace Platform::Games::OT_WUMO {
namespace {

// A raw string, so line breaks, tags and any indentation reach the sheet as typed. The text must
// agree with SlotBehaviour, where Play opens the round and takes the first step at once.
constexpr auto howToPlay = R"(<b><color=#FCD27A>1. Choose</color></b>
Set your bet and one of the four difficulties. A harder road has fewer lanes, more traffic and higher multipliers.

<b><color=#FCD27A>2. Cross</color></b>
Press PLAY and the duck hops onto the first lane. Each lane that it survives raises your win to that lane's multiplier.

<b><color=#FCD27A>3. Go on, or collect</color></b>
Press GO for the next lane, or Collect to take what you have. If a car hits the duck, the bet is lost.)";

// The last lane needs no cash-out request: PresentStep answers completedAllSteps with the winning
// run and a reset.
constexpr auto gameRules = R"(<b><color=#FCD27A>Winnings</color></b>
Collect pays your bet times the multiplier of the lane on which the duck stands. Crossing the last lane pays its multiplier at once.

<b><color=#FCD27A>During a round</color></b>
The bet and the difficulty cannot be changed until the round has ended.

<b><color=#FCD27A>Traffic</color></b>
The server decides every step. The cars that you see passing are scenery: waiting for a gap changes nothing.)";

// Shared by the slide and by the timer that hides the rows, so that they vanish just as they
// arrive.
constexpr float slideSeconds = 0.1f;
// Exceeds the buttons' height of 96 by 29, the gap between rows: the first rises to 125, the
// second to 250.
constexpr float rowPitch = 125;

} // namespace

Menu::Menu(const Cabinet& cabinet, Node& historyPopup) {
    UIManager& ui = *cabinet.ui;
    Node& corner = Group(*cabinet.top, "Menu", {.anchor = Anchor::BottomLeft, .at = {28, 160}, .size = {96, 96}});
    const auto addRow = [&](const std::string& name) -> Node& {
        return Row(corner, name, {.anchor = Anchor::Left, .size = {0, 96}, .spacing = 12});
    };
    const auto addEntry = [&](Node& row, const std::string& name, const std::string& text, const std::string& icon,
                              Node& popup) {
        ButtonStyle style = ButtonStyle::Glass();
        style.shape = ThemeOf(row).menu;
        ui.OpenOnClick(TextButton(row, name, {.size = {320, 96}, .text = text, .icon = icon, .style = style}), popup);
    };
    Paytable_Object = addRow("Help");
    addEntry(*Paytable_Object, "HowToPlayButton", "How to play", "circle-help",
             ui.AddTextSheet("HowToPlay", "How to Play", howToPlay));
    addEntry(*Paytable_Object, "RulesButton", "Game rules", "book-open",
             ui.AddTextSheet("Rules", "Game Rules", gameRules));
    // Besides the sheet, this call creates the two labels that ShowSeeds writes to.
    addEntry(*Paytable_Object, "FairButton", "Provably fair", "shield-check", BuildFairPanel(ui));
    Settings_Object = addRow("Personal");
    addEntry(*Settings_Object, "SettingsButton", "Settings", "settings", *ui.SettingsPopup_Object);
    addEntry(*Settings_Object, "HistoryButton", "Bet history", "history", historyPopup);

    Button& open = RoundButton(corner, "OpenMenu", {.size = {96, 96}, .icon = "menu"});
    Button& close = RoundButton(corner, "CloseMenu", {.size = {96, 96}, .icon = "x"});
    Menu_Object = open.GetNode();
    Exit_Object = close.GetNode();
    cabinet.Bind(open, this, "click", [this] { OpenMenu(); });
    cabinet.Bind(close, this, "click", [this] { CloseMenu(); });
    ShowOpen(false);
}

Node& Menu::BuildFairPanel(UIManager& ui) {
    Node& sheet = ui.AddSheet("Fair", "Provably Fair", {1400, 600});
    Text(sheet, "About",
         {.at = {0, 120},
          .size = {1240, 100},
          .text = "A round follows from your seed and the server's. The server commits to its seed beforehand by "
                  "showing its hash.",
          .wrap = true});
    const auto seed = [&](const std::string& name, const std::string& caption, float y) -> Label& {
        const TextStyle style{.size = 28, .ellipsis = true, .outsideText = true};
        return Readout(sheet, name,
                       {.at = {0, y}, .size = {1300, 120}, .caption = caption, .style = style, .plate = Well(sheet)});
    };
    ClientSeed = seed("ClientSeed", "CLIENT SEED", -30);
    NextSeed = seed("NextSeed", "HASH OF THE NEXT SERVER SEED", -176);
    return sheet;
}

void Menu::ShowSeeds(const ProvablyFair& seeds) {
    // An answer may bring the server's hash alone.
    if (!seeds.clientSeed.empty()) ClientSeed->SetText(seeds.clientSeed);
    // Written even when empty. Ask passes on only seeds with a hash, while SetInitData passes on
    // the init's as they are.
    NextSeed->SetText(seeds.nextServerSeedHash);
}

void Menu::OpenMenu() {
    ShowOpen(true);
    Slide(true);
}

void Menu::CloseMenu() {
    Slide(false);
    // The open button stays hidden until the timer fires, so the menu cannot be reopened in the
    // middle of the slide.
    After(this, slideSeconds, [this] { ShowOpen(false); }, TimeBase::Real);
}

void Menu::Slide(bool out) {
    Tweens::MoveY(*Paytable_Object, out ? rowPitch : 0, slideSeconds);
    Tweens::MoveY(*Settings_Object, out ? 2 * rowPitch : 0, slideSeconds);
}

void Menu::ShowOpen(bool open) {
    Menu_Object->SetActive(!open);
    for (const Ref<Node>& node : {Exit_Object, Paytable_Object, Settings_Object}) node->SetActive(open);
}

} // namespace Platform::Games::OT_WUMO
