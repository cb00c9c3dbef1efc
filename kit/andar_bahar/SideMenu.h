#pragma once

#include "kit/andar_bahar/AudioManager.h"
#include "kit/andar_bahar/Look.h"

namespace Kit::AndarBahar {

/// Bounces the button at each tap, and acts when the bounce is over.
void AfterBounce(Button& button, Owner owner, std::function<void()> action);

/// The menu of both pages, and the settings popup that repeats its two switches.
class SideMenu : public Component {
public:
    SideMenu(Node& layer, AudioManager& audio);

    /// Shuts it, and gives it the way out of that page.
    void ResetMenuPanel(bool isGameScreen);
    void Hide() { MenuPanel_Object->SetActive(false); }

    Ref<Button> History_button, Info_button, Paytable_Button, Settings_Button, Home_button, Exit_Button;
    Popup settings;

private:
    void BuildSettings(Node& layer);
    void ToggleSound();
    void ToggleMusic();
    void ShowSwitches();
    void SetExpandShrinkButtons(bool expanded);

    Ref<AudioManager> audioController;
    Ref<Node> MenuPanel_Object;
    Ref<Button> Sound_button, Music_button, fullscreenIndicator;
};

} // namespace Kit::AndarBahar
