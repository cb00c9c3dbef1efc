/*
 * Builds the drop-down menu and the settings popup, and keeps the sound and music entries in step
 * with the audio manager. Taps go through AfterBounce, so their action follows a short animation.
 * The mute state lives in the audio manager alone; both pairs of switches change it there, and
 * ShowSwitches reads it back into the menu. ResetMenuPanel is to be called on a change of page, to
 * close the menu and swap its last entry.
 */
#include "kit/andar_bahar/SideMenu.h"

#include "kit/live_room/Widgets.h"

namespace Kit::AndarBahar {
namespace {

Button& Entry(Node& panel, const char* name, int line, const char* icon, const char* text) {
    Button& button = ButtonArea(panel, name, {.at = {0, 287 - line * 82}, .size = {340, 76}});
    Node& row = Panel(button.GetNode(), "Plate", {.anchor = Anchor::Fill, .fill = Rgb(0xffffff, 0.08f), .radius = 16});
    button.icon = Icon(row, "Icon", {.at = {-124, 0}, .size = {40, 40}, .icon = icon, .color = Gold});
    button.label = Line(row, "Label", {.at = {36, 0}, .size = {240, 50}, .text = text, .align = Align::Left});
    return button;
}

} // namespace

// The button is captured by reference and has to outlive its click handler. The action is kept in
// the handler and copied into each tween, so it works for every tap.
void AfterBounce(Button& button, Owner owner, std::function<void()> action) {
    button.onClick.Add(owner, [&button, owner, action = std::move(action)] {
        // The jump to 1.2 is immediate; only the way back to 1 takes the 0.15 seconds, and the
        // action runs at its end.
        button.GetNode().SetScale(1.2f);
        Tweens::Scale(button.GetNode(), 1.0f, 0.15f).SetEase(Ease::OutBack).SetOwner(owner).OnComplete(action);
    });
}

SideMenu::SideMenu(Node& layer, AudioManager& audio) : audioController(audio) {
    Button& open = RoundButton(layer, "Menu", {.anchor = Anchor::TopLeft, .at = {22, -16}, .icon = "menu"});
    // The handler uses MenuPanel_Object, which is set further down; that works because it is read
    // at the tap and not here.
    AfterBounce(open, this, [this] {
        MenuPanel_Object->SetActive(!MenuPanel_Object->IsActiveSelf());
        audioController->PlayButtonAudio();
    });

    Node& panel = Panel(layer, "MenuPanel",
                        {.anchor = Anchor::TopLeft, .at = {42, -106}, .size = {376, 686}, .blocksInput = true});
    MenuPanel_Object = panel;
    panel.Add<Live::PopAnimation>(Live::PopOptions{.isPoping = false, .startOffsetX = 800});
    History_button = Entry(panel, "History", 0, "history", "History");
    Info_button = Entry(panel, "Info", 1, "book-open", "Game Rules");
    Paytable_Button = Entry(panel, "Paytable", 2, "coins", "Paytable");
    Settings_Button = Entry(panel, "Settings", 3, "settings", "Settings");
    // The texts of these two lines stay empty until ShowSwitches writes them at the end of the
    // constructor.
    Sound_button = Entry(panel, "Sound", 4, "volume-2", "");
    Music_button = Entry(panel, "Music", 5, "music", "");
    fullscreenIndicator = Entry(panel, "Fullscreen", 6, "expand", "");
    Home_button = Entry(panel, "Home", 7, "house", "Leave Table");
    Exit_Button = Entry(panel, "Exit", 7, "log-out", "Exit");
    AfterBounce(*Sound_button, this, [this] { ToggleSound(); });
    AfterBounce(*Music_button, this, [this] { ToggleMusic(); });
    // This entry only reports the fullscreen state and takes no taps; FollowFullscreen supplies
    // its icon and text.
    fullscreenIndicator->SetInteractable(false);
    FollowFullscreen(this, [this](bool expanded) { SetExpandShrinkButtons(expanded); });

    BuildSettings(layer);
    ShowSwitches();
    ResetMenuPanel(false);
}

// The popup's switches run the same toggles as the menu's. Their captions, such as "Sound on /
// off", name no state, so ShowSwitches has nothing to update here.
void SideMenu::BuildSettings(Node& layer) {
    settings = BuildPopup(layer, "SettingsPopup", "Settings", {720, 420});
    const auto toggle = [this](const char* name, const char* icon, float x) -> Button& {
        Line(*settings.card, "Caption", {.at = {x, -134}, .size = {260, 44}, .text = fmt::format("{} on / off", name)});
        return RoundButton(*settings.card, name,
                           {.at = {x, -10}, .size = {160, 160}, .icon = icon, .color = Assets::GetColor("secondary")});
    };
    AfterBounce(toggle("Sound", "volume-2", -150), this, [this] { ToggleSound(); });
    AfterBounce(toggle("Music", "music", 150), this, [this] { ToggleMusic(); });
}

// With true the last line offers the way back from the table, with false the way out of the game.
void SideMenu::ResetMenuPanel(bool isGameScreen) {
    Hide();
    Show(*Home_button, isGameScreen);
    Show(*Exit_Button, !isGameScreen);
}

void SideMenu::ToggleSound() {
    const bool mute = !audioController->IsSoundMuted();
    // The click has to come before muting to be heard; when sound is being turned on, none is
    // played.
    if (mute) audioController->PlayButtonAudio();
    audioController->MuteSound(mute);
    ShowSwitches();
}

void SideMenu::ToggleMusic() {
    audioController->PlayButtonAudio();
    audioController->MuteMusic(!audioController->IsMusicMuted());
    ShowSwitches();
}

// Reads both states afresh from the audio manager, so the entries are right whichever switch was
// used.
void SideMenu::ShowSwitches() {
    const bool isSound = !audioController->IsSoundMuted();
    const bool isMusic = !audioController->IsMusicMuted();
    Sound_button->icon->SetSprite(isSound ? "icon/volume-2" : "icon/volume-x");
    Sound_button->label->SetText(isSound ? "Sound: On" : "Sound: Off");
    Music_button->icon->SetSprite(isMusic ? "icon/music" : "icon/ban");
    Music_button->label->SetText(isMusic ? "Music: On" : "Music: Off");
}

void SideMenu::SetExpandShrinkButtons(bool expanded) {
    fullscreenIndicator->icon->SetSprite(expanded ? "icon/shrink" : "icon/expand");
    fullscreenIndicator->label->SetText(expanded ? "Shrink" : "Expand");
}

} // namespace Kit::AndarBahar
