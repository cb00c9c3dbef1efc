/*
 * Builds the game's own interface on top of the cabinet's popups, all of it in the constructor.
 * The paytable and settings popups come first, then the menu that opens them, and last the big-win
 * popup. The widgets stay as members that later calls fill or read: PopulateSymbolsPayout writes
 * the pay labels, the two sliders set the levels of the audio sources, and PopulateWin runs the
 * win popup.
 */
#include "UIManager.h"

#include "kit/line_slot/PaytablePages.h"
#include "kit/popups/Dialog.h"

namespace Platform::Games::SL_WIXO {

UIManager& UIManager::Build(const Cabinet& cabinet, AudioController& audio) {
    return cabinet.features->Add<UIManager>(cabinet, audio);
}

UIManager::UIManager(const Cabinet& cabinet, AudioController& audio)
    : popups(cabinet.ui), audioController(audio), game(cabinet.game) {
    // The paytable and the settings must be built before the menu: BuildMenu dereferences both
    // popups to tie them to its items, and until then the two refs are empty.
    BuildPaytable();
    BuildSettings();
    BuildMenu();
    BuildWinPopup();
}

void UIManager::BuildMenu() {
    Menu& menu = popups->AddEmptyMenu(*game, LineSlot::UIManager::menuCorner, {0, 125});
    Info_Button = menu.AddItem("Paytable", "info");
    Setting_button = menu.AddItem("Settings", "settings");
    popups->Opens(*Info_Button, *PaytablePopup_Object);
    popups->Opens(*Setting_button, *SettingsPopUpObject);
    // Also once the player has chosen to leave.
    Quit_button = RoundButton(*game, "Quit_button",
                              {.anchor = LineSlot::UIManager::exitCorner.anchor,
                               .at = LineSlot::UIManager::exitCorner.at,
                               .size = LineSlot::UIManager::exitCorner.size,
                               .icon = "house"});
    Quit_button->onClick.Add(this, [this] { OpenPopup(*popups->QuitPopup_Object); });
}

// Five pages from the first, turned by two buttons that are off at either end. The paytable opens on the page it was
// left on; its close button turns it back to the first.
void UIManager::BuildPaytable() {
    PaytablePopup_Object = popups->AddPopup("PaytablePopup", "Paytable", {1700, 960});
    Node& popup = *PaytablePopup_Object;
    pages = PaytablePages::Build(popup, popup.AddChild("Pages", {.at = {0, -50}, .size = {1600, 780}}),
                                 *audioController, {.count = pageCount});

    const Vec2 card{480, 230};
    Node& low = Grid(Page(0), "Pays", {.cell = card, .columns = 3, .spacing = {24, 24}});
    Node& high = Grid(Page(1), "Pays", {.cell = card, .columns = 2, .spacing = {24, 24}});
    // Ids 0 to 4 go to the first page and 5 to 8 to the second. SymbolsText keeps them in id
    // order, which PopulateSymbolsPayout relies on.
    for (int id = 0; id < 9; ++id)
        SymbolsText.emplace_back(PayCard(id < 5 ? low : high, fmt::format("Pays{}", id), SymbolSprite(id), card));
    // The specials take sprites 9 and 10, after the nine paying symbols; 9 is also
    // WitchSlot::bonusSymbol. Pages 3 and 4 get no content here and can be reached through Page().
    Node& specials = Column(Page(2), "Specials", {.spacing = 30});
    Wild_Text = PayCard(specials, "Wild", SymbolSprite(10), {1200, 230}, true);
    Bonus_Text = PayCard(specials, "Bonus", SymbolSprite(9), {1200, 230}, true);
}

void UIManager::PopulateSymbolsPayout(const std::vector<Symbol>& symbols) const {
    // Pairs labels and symbols by position, so the list must start with the nine paying symbols in
    // id order. With seven symbols, the last two labels keep the text they had.
    for (std::size_t index = 0; index < SymbolsText.size() && index < symbols.size(); ++index)
        SymbolsText[index]->SetText(PayText(symbols[index], std::nullopt));
    // The specials are found by name, in any letter case and at any position; if a name comes
    // twice, the later description stays.
    for (const Symbol& symbol : symbols) {
        const std::string name = ToUpper(symbol.name);
        if (name == "BONUS") Bonus_Text->SetText(symbol.description);
        else if (name == "WILD") Wild_Text->SetText(symbol.description);
    }
}

void UIManager::BuildSettings() {
    SettingsPopUpObject = popups->AddPopup("SoundSettings", "Settings", {820, 440});
    Node& popup = *SettingsPopUpObject;
    const auto level = [&](const std::string& name, std::string icon, float y, float value) -> Slider& {
        Icon(popup, name + "Icon", {.anchor = Anchor::Top, .at = {-300, y}, .size = {54, 54}, .icon = std::move(icon)});
        Text(popup, name + "Caption", {.anchor = Anchor::Top, .at = {-170, y}, .size = {170, 50}, .text = name});
        return SliderBar(popup, name, {.anchor = Anchor::Top, .at = {130, y}, .size = {380, 44}, .value = value});
    };
    MusicSlider = level("Music", "music", -170, AudioController::musicLevel);
    SoundSlider = level("Sound", "volume-2", -290, 1);
    // The handlers are added after the sliders have their starting values, so giving those values
    // does not run ToggleMusic or ToggleSound.
    MusicSlider->onValueChanged.Add(this, [this](float) { ToggleMusic(); });
    SoundSlider->onValueChanged.Add(this, [this](float) { ToggleSound(); });
}

void UIManager::ToggleSound() const {
    const float value = SoundSlider->Value();
    // One slider levels three kinds of source alike. The "bg" sources are left out because the
    // music slider governs them.
    for (const char* type : {"button", "wl", "ghost"}) audioController->LevelSources(type, value);
}

void UIManager::ToggleMusic() const { audioController->LevelSources("bg", MusicSlider->Value()); }

// Over the game, its bonus, the paytable and the settings, under the system popups: a tap anywhere hides it, with the
// button's click, as the other popups close. The witch laughs while it shows.
void UIManager::BuildWinPopup() {
    Node& awards = popups->Awards();
    // The count takes 5 s and the popup closes by itself after 6, which leaves the full amount
    // about a second on show.
    winPopup = awards.Add<WinPopup>(awards, *audioController,
                                    WinPopupOptions{.countSeconds = countSeconds,
                                                    .closeSeconds = closeSeconds,
                                                    .particles = ParticleOptions{.sprites = {Assets::GetSprite("bat")},
                                                                                 .burst = 10,
                                                                                 .rate = 7,
                                                                                 .life = {2.4f, 3.2f},
                                                                                 .area = {1800, 0},
                                                                                 .direction = {250, 290},
                                                                                 .speed = {380, 620},
                                                                                 .size = {70, 110},
                                                                                 .spin = {-40, 40}},
                                                    .showerAt = {0, 620},
                                                    .rays = Rgb(0xa3e635, 0.45f),
                                                    .plateFill = Rgb(0x1c1230, 0.85f),
                                                    .plateBorder = Rgb(0xa3e635),
                                                    .skipName = "MegaWinHideBtn",
                                                    .amountFormat = "F2",
                                                    .clock = TimeBase::Game});
    winPopup->onOpening.Add(this, [this] {
        audioController->PlaywitchAudio();
        popups->RaiseAwards();
    });
    // Tied to the closing and not to a timer, so a tap that hides the popup early also cuts the
    // laugh short.
    winPopup->onClosed.Add(this, [this] { audioController->StopWitchAudio(); });
}

// The caller waits until the popup's own routine ends. The number becomes a WinTier as it stands,
// so pass only 1, 2 or 3.
Routine UIManager::PopulateWin(int type, double amount) { co_await winPopup->PopulateWin(WinTier(type), amount); }

} // namespace Platform::Games::SL_WIXO
