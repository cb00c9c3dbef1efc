/*
 * Builds the popups around the table and their menu buttons, and turns presses inside them into
 * events or audio changes. Toggling runs through TogglePopup, which treats the settings, the
 * automatic spins and the rules as one group with a single member open, while the volume,
 * favourites and paytable open without closing anything. The sliders in the settings and the one
 * in the volume popup write to the same two Level records, so a level switched off in the settings
 * can come back at a volume chosen in the other popup. Bets, spin counts and quick spin leave as
 * events, for the owner to act on.
 */
#include "Panels.h"

namespace Platform::Games::OT_SOVIK {

// The menu buttons are added in the order of these calls: settings, volume, info. The handlers
// reach across popups, as when a level slider sets the icon of the volume button that BuildVolume
// makes later, so all five calls must be done before input arrives.
Panels::Panels(TableRoom& room) : room(room) {
    BuildAutoSpins();
    BuildFavourites();
    BuildSettings();
    BuildVolume();
    BuildHelp();
}

Node& Panels::AddSheet(std::string name, std::string title, const Place& place) {
    const Sheet sheet = BuildSheet(*room.overlay, std::move(name), title, place, TableSheet);
    // The handler holds its own copy of the sheet, since the local one ends with this call. The
    // comparison waits for the press because the callers assign their member from the returned
    // node, so at this point the member does not refer to the new sheet yet.
    sheet.close->onClick.Add(this, [this, sheet] {
        const Ref<Node> closed = sheet.node;
        if (closed != SettingsPopup_Object && closed != AutoSpinPopup_Object && closed != InfoPopup_Object)
            return TogglePopup(*sheet.node);
        // The close of the settings, the automatic spins and the rules puts all three away, and the stop button, but
        // leaves the volume.
        room.audio->Play("uiButton");
        Closepopups();
        // This class declares the stop popup but does not build it, so it is empty until the owner
        // assigns it.
        if (AutoStopPopup_Object) AutoStopPopup_Object->SetActive(false);
    });
    return *sheet.node;
}

void Panels::AddMenuToggle(std::string name, std::string icon, Node& popup) {
    room.AddMenuButton(std::move(name), std::move(icon)).onClick.Add(this, [this, &popup] { TogglePopup(popup); });
}

void Panels::TogglePopup(Node& popup) {
    room.audio->Play("uiButton");
    // Read before Closepopups, which may hide this very popup. Read afterwards, an open settings
    // sheet would look closed and its menu button would open it again instead of closing it.
    const bool opens = !popup.IsActiveSelf();
    if (const Ref<Node> toggled = popup;
        toggled == SettingsPopup_Object || toggled == AutoSpinPopup_Object || toggled == InfoPopup_Object) {
        Closepopups();
        VolumePopup_Object->SetActive(false);
        if (toggled != AutoSpinPopup_Object && AutoStopPopup_Object) AutoStopPopup_Object->SetActive(false);
    }
    popup.SetActive(opens);
    // Over those that share the screen with it.
    if (opens) popup.SetAsLastSibling();
}

void Panels::Closepopups() {
    for (const auto& popup : {SettingsPopup_Object, AutoSpinPopup_Object, InfoPopup_Object}) popup->SetActive(false);
}

// The favourites stay open through a spin; a stake that changed under it would not be the one the spin plays.
void Panels::LockFavourites(bool locked) {
    // The group holds just the bet buttons, so the sheet's close button still works while the bets
    // are locked and dimmed. The first call adds the component and later calls reuse it.
    CanvasGroup& group = favouriteBets->GetOrAdd<CanvasGroup>();
    group.interactable = !locked;
    group.alpha = locked ? 0.4f : 1;
}

void Panels::BuildSettings() {
    // The member is assigned before the levels are added, because AddLevel takes its parent from
    // it.
    Node& sheet = *(SettingsPopup_Object = AddSheet("SettingsPopup", "Settings", {.size = {860, 460}}));
    AddLevel("Music", 60, music);
    AddLevel("Sound", -40, sound);
    Switch(sheet, "QuickSpin", {.at = {-200, -140}, .size = {340, 72}, .text = "Quick spin"})
        .onValueChanged.Add(this, [this](bool on) { onQuickSpin.Raise(on); });
    Text(sheet, "Hint", {.at = {200, -140}, .text = "Results without the wheel", .fontSize = 26, .color = TableGold});
    AddMenuToggle("Settings", "settings", sheet);
}

// Pairs a switch with a slider for one audio level. The slider's handler is the one place here
// that applies the volume; the switch just moves the slider and relies on its change event. The
// level is held by reference, so it must be a member and not a local.
void Panels::AddLevel(const std::string& name, float y, Level& level) {
    Toggle& toggle =
        Switch(*SettingsPopup_Object, name, {.at = {-200, y}, .size = {340, 72}, .text = name, .on = true});
    Slider& slider =
        SliderBar(*SettingsPopup_Object, name + "Slider", {.at = {200, y}, .size = {340, 0}, .value = 0.5f});
    slider.onValueChanged.Add(this, [this, &toggle, &level](float volume) {
        std::invoke(level.apply, *room.audio, volume);
        // Zero is applied but not remembered, so that the last audible volume is kept. It also
        // leaves the volume button's icon alone, as the other level may still be heard.
        if (volume > 0) {
            level.lastVolume = volume;
            ShowVolumeOn(true);
        }
        toggle.SetOn(volume > 0);
    });
    toggle.onValueChanged.Add(this, [&slider, &level](bool on) {
        if (!on) level.lastVolume = slider.Value();
        // The floor keeps the switch from turning on to silence: a remembered 0.5 comes back as
        // 0.5, a remembered 0.04 or 0 as 0.1.
        slider.SetValue(on ? std::max(level.lastVolume, 0.1f) : 0);
    });
}

void Panels::BuildVolume() {
    Node& panel = *(VolumePopup_Object =
                        Panel(*room.overlay, "VolumePopup",
                              {.anchor = Anchor::TopLeft, .at = {44, -116}, .size = {420, 96}, .blocksInput = true}));
    panel.SetActive(false);
    VolumeButton = room.AddMenuButton("Volume", "volume-2");
    VolumeButton->onClick.Add(this, [this, &panel] { TogglePopup(panel); });
    SliderBar(panel, "VolumeSlider", {.size = {340, 0}, .value = 1}).onValueChanged.Add(this, [this](float volume) {
        // One value goes to both levels, and each remembers it unless it is zero, so a switch
        // turned on later in the settings returns to it.
        for (Level* level : {&music, &sound}) {
            std::invoke(level->apply, *room.audio, volume);
            if (volume > 0) level->lastVolume = volume;
        }
        ShowVolumeOn(volume > 0);
    });
}

// The button stays usable at no volume, since it is also what closes the popup.
void Panels::ShowVolumeOn(bool on) { VolumeButton->icon->SetSprite(on ? "icon/volume-2" : "icon/volume-x"); }

void Panels::BuildHelp() {
    Node& info = *(InfoPopup_Object = AddSheet("InfoPopup", "How to Play", {.at = {0, -30}, .size = {1300, 820}}));
    FillSheet(info,
              {{"The aim", "Bet on where the ball will land: 1 to 36, 0 or 00."},
               {"Inside bets", "Choose a chip and tap a number, or a line or corner between numbers. The lower edge "
                               "takes streets and six lines."},
               {"Outside bets", "Columns, dozens, colours, odd or even, low or high. They all lose on 0 and 00."},
               {"Racetrack", "Puts a chip on a number and on up to eight of its neighbours on each side."},
               {"Auto", "Plays the same bets again until the count ends, you stop it or your balance runs short."},
               {"Hot and cold", "The numbers that came up most and least of late, and how often."}});
    // The paytable is built further down, which works because the member is read at the press. It
    // is outside the exclusive group, so it opens with the rules still showing and stays when they
    // close.
    TextButton(info, "PaytableInside",
               {.anchor = Anchor::TopLeft, .at = {36, -28}, .size = {220, 62}, .text = "PAYTABLE", .fontSize = 26})
        .onClick.Add(this, [this] { TogglePopup(*PaytablePopup_Object); });
    AddMenuToggle("Info", "info", info);

    PaytablePopup_Object = AddSheet("PaytablePopup", "Paytable", {.at = {320, 0}, .size = {1000, 880}});
    FillSheet(*PaytablePopup_Object,
              {{"35 to 1", "Straight up: one number"},
               {"17 to 1", "Split: two numbers"},
               {"11 to 1", "Street: three numbers"},
               {"8 to 1", "Corner: four numbers"},
               {"6 to 1", "Top line: 0, 00, 1, 2 and 3"},
               {"5 to 1", "Six line: two streets"},
               {"2 to 1", "Column or dozen: twelve numbers"},
               {"1 to 1", "Red, black, even, odd, 1 to 18, 19 to 36"}},
              220);
}

void Panels::BuildAutoSpins() {
    Node& sheet =
        *(AutoSpinPopup_Object = AddSheet("AutoSpinPopup", "Auto Spins", {.at = {590, -60}, .size = {640, 340}}));
    Node& grid = Grid(sheet, "Counts", {.at = {0, -44}, .size = {580, 180}, .cell = {132, 80}, .columns = 4});
    for (const int count : {10, 25, 50, 100, 250, 500, 750, 1000}) {
        const std::string text = std::to_string(count);
        // The count is copied, as the loop variable is gone by the time of a press. The popup is
        // not closed here; that is left to the listener of onAutoSpins.
        TextButton(grid, text, {.size = {132, 80}, .text = text, .fontSize = 30}).onClick.Add(this, [this, count] {
            onAutoSpins.Raise(count);
        });
    }
}

// Beside the wheel, not over it: the favourites stay open through a spin.
void Panels::BuildFavourites() {
    Node& sheet =
        *(FavouriteBetPopup_Object = AddSheet("FavouriteBetPopup", "Favourites", {.at = {20, 50}, .size = {600, 540}}));
    Text(sheet, "Hint",
         {.at = {0, 150}, .text = "Your chosen chip on each number", .fontSize = 26, .color = TableGold});
    favouriteBets = Group(sheet, "Bets");
    float y = 75;
    // Places the buttons from the top down, at 75, -20, -115 and -210, which leaves 15 between
    // buttons 80 high. The click handler copies the pockets because the parameter ends with the
    // call.
    const auto add = [&](std::string name, std::string text, std::vector<int> pockets) {
        TextButton(*favouriteBets, std::move(name),
                   {.at = {0, y}, .size = {520, 80}, .text = std::move(text), .fontSize = 28})
            .onClick.Add(this, [this, pockets] { onFavourite.Raise(pockets); });
        y -= 95;
    };
    // The number of chips in each text is written by hand and must match the length of its list.
    add("Zeros", "Both zeros · 2 chips", {0, doubleZero});
    add("Sevens", "Lucky sevens · 3 chips", {7, 17, 27});
    add("Tens", "Round tens · 3 chips", {10, 20, 30});
    add("Snake", "Red snake · 12 chips", {1, 5, 9, 12, 14, 16, 19, 23, 27, 30, 32, 34});
}

} // namespace Platform::Games::OT_SOVIK
