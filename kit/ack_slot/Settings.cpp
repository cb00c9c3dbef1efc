/*
 * Builds the settings popup under the UI manager's holder, hidden, and wires the button that opens
 * it. Each sound row joins a toggle to an audio channel through a SoundSwitch, which gets one
 * function to draw the state and others for the click and the change. A repeating timer, set only
 * when a lock is given, copies that control's state to the opening button.
 */
#include "kit/ack_slot/Settings.h"

namespace Kit::Ack {

Settings& Settings::Build(Node& board, Controller::UIManager& ui, Controller::AudioController& audio,
                          const SettingsOptions& options) {
    Node& popup = ui.Holder().AddChild("SettingsPopup", {.size = options.size});
    Settings& settings = popup.Add<Settings>();
    Picture(popup, "Card", {.anchor = Anchor::Fill, .sprite = options.card, .fit = Fit::Stretch});
    // Heights count from the popup's centre: the default height of 520 gives a top of 260, so the
    // heading lies at 170, the rows at 50 and -60, and the close button at -170.
    const float top = options.size.y / 2;
    Title(popup, "Heading", {.at = {0, top - 90}, .size = {600, 80}, .text = options.heading, .fontSize = 64});
    const auto row = [&](std::string name, std::string caption, float y, std::string channel) {
        Text(popup, name + "Caption", {.at = {-140, y}, .size = {260, 60}, .text = std::move(caption), .fontSize = 40});
        Button& button =
            options.wordToggles
                ? TextButton(popup, name,
                             {.at = {150, y}, .size = options.wordToggles->size, .color = options.wordToggles->color})
                : TextButton(popup, name, {.at = {150, y}, .size = {170, 80}, .sprite = "toggle-on"});
        const Ref<Button> shown = button;
        // The two lambdas have different types, so one is wrapped in std::function to give the
        // conditional a common type.
        const auto show =
            options.wordToggles
                ? std::function<void(bool)>([shown](bool on) { shown->label->SetText(on ? "ON" : "OFF"); })
                : [shown](bool on) { shown->image->SetSprite(on ? "toggle-on" : "toggle-off"); };
        SoundSwitch::Build({button, show},
                           {.click = [ui = Ref(ui)] { ui->PlayButtonSound(); },
                            .tell = [audio = Ref(audio), channel](bool on) { audio->SetChannelMute(channel, !on); }});
    };
    row("Music", "MUSIC", top - 210, "music");
    row("Sound", "SOUND", top - 320, "");
    Button& close = TextButton(popup, "Close",
                               {.at = {0, top - 430}, .size = {220, 76}, .text = "CLOSE", .color = options.closeColor});
    // The qualified name calls the PlainPopups version itself, so an override further down the
    // hierarchy is not run.
    ui.SetButton(close, settings, [&ui, &popup] { ui.PlainPopups::ClosePopup(popup); });
    popup.SetActive(false);
    Button& open = options.opener
                       ? *options.opener
                       : RoundButton(board, "Settings", {.at = options.buttonAt, .size = {84, 84}, .icon = "settings"});
    ui.SetButton(open, settings, [&ui, &popup] { ui.OpenPopup(popup); });
    settings.Settings_Button = open;
    // It follows its lock every frame, also while the popup is closed.
    if (const Ref<Button> lock = options.lockedWith)
        Every(
            &settings, 0, 0,
            [button = Ref<Button>(open), lock] {
                // Both buttons are tested on each tick, since the timer belongs to the settings
                // and not to either of them.
                if (button && lock) button->SetInteractable(lock->IsInteractable());
            },
            TimeBase::Real);
    return settings;
}

} // namespace Kit::Ack
