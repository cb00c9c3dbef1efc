/*
 * Builds the paytable and settings popups on top of the template's popup manager and fills the
 * paytable from the game's data. The constructor builds both popups first and then wires the
 * buttons that open them. The paytable holds four screens, of which ChangePage shows the one at
 * screenCounter, and it slides in and out through OpenPaytable and ClosePaytable.
 * PopulateSymbolsPayout writes into labels made by BuildPaytable, matching them to symbols by
 * position. The settings switches end in the audio controller's music and effects settings.
 */
#include "UIManager.h"

#include "kit/line_slot/Paytable.h"
#include "kit/widgets/SoundToggles.h"

namespace Platform::Games::SL_VUXO {
namespace {

constexpr int symbolCount = 12;
/// Of the paytable, below the screen and where it rests.
constexpr float lowered = -1085, raised = -21;

/// "5 = <color=yellow>15 Free Spins + 3x Bet Per Line</color>", a line for each count of scatters from five down.
std::string FreeSpinAwards(const FreeSpin& freeSpin) {
    // `mults` and `counts` run side by side, with index 0 for five scatters; `counts.at` throws if
    // it is the shorter. With mults {3, 0} and counts {15, 10} the lines are 5 = 15 Free Spins +
    // 3x Bet Per Line and 4 = 10 Free Spins.
    std::string text;
    int scatters = 5;
    for (std::size_t index = 0; index < freeSpin.mults.size(); ++index, --scatters) {
        if (index > 0) text += "\n";
        const double mult = freeSpin.mults[index];
        const int count = freeSpin.counts.at(index);
        // A zero multiplier means spins alone, so the bet clause is dropped.
        text += mult != 0 ? fmt::format("{} = <color=yellow>{} Free Spins + {}x Bet Per Line</color>", scatters, count,
                                        FormatNumber(mult))
                          : fmt::format("{} = <color=yellow>{} Free Spins</color>", scatters, count);
    }
    return text;
}

/// The amounts of six, five, four and three of a kind at the bet, one a line; a count that pays nothing adds no line.
std::string Amounts(const Symbol& symbol, double bet) {
    std::string text;
    // Index 0 is six of a kind and index 3 is three; entries past the fourth are ignored.
    // Multipliers {50, 20, 10, 5} at a bet of 0.5 give 25, 10, 5 and 2.5.
    for (std::size_t index = 0; index < std::min<std::size_t>(4, symbol.multiplier.size()); ++index) {
        const double multiplier = symbol.multiplier[index].AsDouble();
        if (multiplier == 0) continue;
        if (index > 0) text += "\n";
        text += FormatNumber(multiplier * bet);
    }
    return text;
}

} // namespace

UIManager& UIManager::Build(const Cabinet& cabinet, Node& buttons) {
    return cabinet.features->Add<UIManager>(cabinet, buttons);
}

UIManager::UIManager(const Cabinet& cabinet, Node& buttons) : popups(cabinet.ui), audioController(cabinet.audio) {
    // Both popups are built before the buttons, since the settings popup is handed to
    // AddPopupButtons below.
    BuildPaytable();
    BuildSettings();
    const PopupOpeners openers = popups->AddPopupButtons(buttons, {.paytable = "Info",
                                                                   .paytableAt = {{}, {668, 110}, {96, 96}},
                                                                   .settings = "Settings",
                                                                   .settingsAt = {{}, {668, -30}, {96, 96}},
                                                                   .settingsPopup = SettingsPopup_Object,
                                                                   .opensPaytable = false});
    Info_button = openers.paytable;
    Settings_Button = openers.settings;
    Info_button->onClick.Add(this, [this] {
        // Stepping back from 1 lands on 0, so the paytable opens on its first screen whichever one
        // was left showing, and ChangePage plays the click on the way.
        screenCounter = 1;
        ChangePage(false);
        OpenPaytable();
    });
}

void UIManager::BuildPaytable() {
    PaytablePopup_Object = popups->AddPopup("PaytablePopup", "Paytable", {1700, 960});
    Node& popup = *PaytablePopup_Object;
    PaytableExit_Button = popup["Close"].Get<Button>();
    // Drops the handlers the button came with, so that Close goes through the slide in
    // ClosePaytable.
    PaytableExit_Button->onClick.Clear();
    PaytableExit_Button->onClick.Add(this, &UIManager::ClosePaytable);
    Node& screens = popup.AddChild("Screens", {.at = {0, -40}, .size = {1560, 760}});
    const auto screen = [&](std::string heading) -> Node& {
        // The name takes the number of screens made so far, so it matches the page's index in
        // Info_Screens, from Screen0 to Screen3.
        Node& page = Group(screens, fmt::format("Screen{}", Info_Screens.size()));
        Title(page, "Heading", {.anchor = Anchor::Top, .size = {1300, 70}, .text = std::move(heading), .fontSize = 48});
        Info_Screens.emplace_back(page);
        return page;
    };
    const Vec2 card{500, 200};
    for (int half = 0; half < 2; ++half) {
        Node& page = screen("LINE PAYS: SIX, FIVE, FOUR AND THREE OF A KIND, FROM THE TOP");
        Node& grid = Grid(page, "Pays", {.at = {0, 10}, .cell = card, .spacing = {24, 24}, .columns = 3});
        // The first page takes ids 0 to 5 and the second 6 to 11. Cards are added in id order, so
        // an index into SymbolsText is also the symbol's id; PopulateSymbolsPayout depends on
        // this.
        for (int id = half * 6; id < half * 6 + 6; ++id)
            SymbolsText.emplace_back(PayCard(grid, fmt::format("Pays{}", id), SymbolSprite(id), card));
    }
    Node& spins = screen("FREE SPINS");
    Text(spins, "About",
         {.at = {0, 210},
          .size = {1300, 110},
          .text = "Scatter balloons anywhere award free spins on the storm deck. Balloons in free spins add more.",
          .fontSize = 34,
          .wrap = true});
    // Stays blank until PopulateSymbolsPayout is called with `init`.
    FreeSpin_Text =
        Text(spins, "FreeSpinAwards", {.at = {0, -80}, .size = {1200, 380}, .fontSize = 46, .markup = true});
    Node& lines = screen("PAY LINES");
    PayLines_text = Title(lines, "PayLines", {.at = {-420, -20}, .size = {420, 300}, .fontSize = 110});
    Text(lines, "About",
         {.at = {260, 60},
          .size = {860, 260},
          .text = "Lines pay from the leftmost reel. A winning line is drawn in the colour of its length: green for "
                  "three of a kind, yellow for four, purple for five and red for six.",
          .fontSize = 34,
          .wrap = true});
    Node& count = Panel(lines, "Count", {.at = {260, -200}, .size = {420, 110}, .fill = Rgb(0, 0.3f), .radius = 20});
    Text(count, "Caption", {.anchor = Anchor::Left, .at = {20, 0}, .size = {240, 60}, .text = "LINES IN PLAY"});
    PayLines_textTwo = Title(count, "Value", {.anchor = Anchor::Right, .at = {-30, 0}, .size = {120, 80}});

    // Keeps the arrows 70 above the popup's lower edge: a height of 960 gives -410.
    const float y = -popup.Size().y / 2 + 70;
    Left_Button = RoundButton(popup, "Left", {.at = {-760, y}, .size = {84, 84}, .icon = "chevron-left"});
    Right_Button = RoundButton(popup, "Right", {.at = {760, y}, .size = {84, 84}, .icon = "chevron-right"});
    Left_Button->onClick.Add(this, [this] { ChangePage(false); });
    Right_Button->onClick.Add(this, [this] { ChangePage(true); });
    // Needs all the screens in place. From 0 it wraps round to the last, index 3, and hides the
    // other three, which until now were all active on top of each other.
    ChangePage(false);
}

// Steps one screen and wraps at both ends: of four screens, next from 3 goes to 0 and back from 0
// goes to 3. It plays the click itself, so callers shouldn't add their own.
void UIManager::ChangePage(bool next) {
    audioController->PlayButtonAudio();
    const int count = int(Info_Screens.size());
    screenCounter = next ? (screenCounter + 1 == count ? 0 : screenCounter + 1)
                         : (screenCounter == 0 ? count - 1 : screenCounter - 1);
    for (int index = 0; index < count; ++index) Info_Screens[index]->SetActive(index == screenCounter);
}

void UIManager::OpenPaytable() {
    Node& popup = *PaytablePopup_Object;
    // Placed below the screen before it opens, so that it doesn't show at its resting height
    // first.
    popup.SetY(lowered);
    popups->OpenPopup(popup);
    slide.Kill();
    slide = Tweens::MoveY(popup, raised, 0.5f);
}

// Each tap slides the popup down and closes it as its own slide ends: a second tap on the way down leaves the first
// slide to close it, and clicks once more as its own ends.
void UIManager::ClosePaytable() {
    // Stops an opening slide still under way, which would otherwise keep pulling the popup up
    // against this one.
    slide.Kill();
    Tweens::MoveY(*PaytablePopup_Object, lowered, 0.5f).SetOwner(this).OnComplete([this] {
        if (PaytablePopup_Object->IsActiveSelf()) {
            popups->ClosePopup(*PaytablePopup_Object);
        } else {
            audioController->PlayButtonAudio();
        }
    });
}

// The amounts and the line counts are written on every call, the free-spin awards only with
// `init`. Call it again whenever the bet changes, as the amounts are worked out here and not kept.
void UIManager::PopulateSymbolsPayout(const std::vector<Symbol>& symbols, double bet, const RegattaFeatures& features,
                                      bool init) const {
    const int lines = features.numberOfLines;
    PayLines_text->SetText(fmt::format("{}\nLines", lines));
    PayLines_textTwo->SetText(std::to_string(lines));
    // Stops at the shorter list: symbols past the last card are ignored, and cards without a
    // symbol keep their text. `symbols` must be in id order for the amounts to land beside the
    // right pictures.
    for (std::size_t index = 0; index < SymbolsText.size() && index < symbols.size(); ++index)
        SymbolsText[index]->SetText(Amounts(symbols[index], bet));
    if (init) FreeSpin_Text->SetText(FreeSpinAwards(features.freeSpin));
}

void UIManager::BuildSettings() {
    // The switches below are placed from the centre of this popup, so a third row needs a `y` of
    // its own between the edges at 230 and -230.
    SettingsPopup_Object = popups->AddPopup("SettingsPopup", "Settings", {820, 460});
    Node& popup = *SettingsPopup_Object;
    // The click is heard either way: the sound's before it goes off, and as it comes back on.
    const auto toggle = [&](std::string name, float y, std::string icon, Ref<Node>& on, Ref<Node>& off,
                            bool clicksOnceOn, std::function<void(bool)> tell) {
        // `name` serves both as the node's name and as the caption players read, so renaming a
        // switch changes the screen too.
        Icon(popup, name + "Icon", {.at = {-250, y}, .size = {60, 60}, .icon = std::move(icon)});
        Text(popup, name + "Caption", {.at = {-60, y}, .size = {220, 60}, .text = name, .fontSize = 40});
        Button& button = ButtonArea(popup, name, {Anchor::Center, {220, y}, {200, 84}});
        // `on` and `off` are the caller's members, filled here. They must be set before OnOffLook
        // receives them below.
        on = Panel(button.GetNode(), "On", {.anchor = Anchor::Fill, .fill = Rgb(0x2f9e44), .radius = 42});
        Text(*on, "Text", {.anchor = Anchor::Fill, .text = "ON", .fontSize = 40, .font = Font::Bold});
        off = Panel(button.GetNode(), "Off", {.anchor = Anchor::Fill, .fill = Rgb(0x495057), .radius = 42});
        Text(*off, "Text", {.anchor = Anchor::Fill, .text = "OFF", .fontSize = 40, .font = Font::Bold});
        SoundSwitch::Build(OnOffLook(button, on, off),
                           {.click = [audio = audioController] { audio->PlaySpinButtonAudio(); },
                            .clicksOnceOn = clicksOnceOn,
                            .tell = std::move(tell)});
    };
    // The callbacks carry this reference by value, since the local is gone by the time a switch is
    // tapped.
    const Ref<UIManager> ui = *this;
    toggle("Music", 40, "music", MusicOn_Object, MusicOff_Object, false, [ui](bool on) { ui->ToggleMusic(on); });
    // Sound passes true where Music passes false: this switch governs the effects, the click among
    // them, so when turning on the click has to wait until they are enabled.
    toggle("Sound", -100, "volume-2", SoundOn_Object, SoundOff_Object, true, [ui](bool on) { ui->ToggleSound(on); });
}

void UIManager::ToggleMusic(bool isMusic) { audioController->SetMusicEnabled(isMusic); }

void UIManager::ToggleSound(bool isSound) { audioController->SetSfxEnabled(isSound); }

} // namespace Platform::Games::SL_VUXO
