#pragma once

#include "kit/Kit.h"
#include "kit/orientation/OCController.h"

namespace Kit::Classic {

class Interface;

/// What opens from a classic slot's controls: autoplay, settings (which open the others), sound, the paytable and the
/// guide.
class Panels {
public:
    explicit Panels(Interface& ui) : ui(ui) {}

    /// The pages and the sound panel, over the stage.
    void BuildPanels(Node& stage, OCController& layout);
    void Bind();
    /// Everything closed, as at the start.
    void CloseAll();

    void OpenAutoPlayPanel();
    void CloseAutoPlayPanel();
    void CloseAutoPlayPanelImmediate();
    void CloseSettingsPanelImmediate();

    bool isSettingsPanelOpen = false;

private:
    Node& BuildPage(Node& stage, OCController& layout, const std::string& name, const std::string& title,
                    Ref<Node>& content);
    void OpenSettingsPanel();
    void CloseSettingsPanel();
    void SetSettingsButtons(bool open);
    void OpenSoundPanel();
    void CloseSoundPanel();
    /// The sliders at the levels as `InterfaceOptions::slidersShowLevels` has them shown, without their callback.
    void ShowLevels();
    void OpenPage(Node& page);
    void ClosePage(Node& page);
    Routine ScrollToTop(Ref<ScrollView> scroll);

    Interface& ui;
    Ref<Node> soundPanel, soundPanelRect, gameRulesPanel, guidePanel;
    Ref<Slider> musicSlider, sfxSlider;
};

} // namespace Kit::Classic
