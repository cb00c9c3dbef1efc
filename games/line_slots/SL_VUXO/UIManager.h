#pragma once

#include "Messages.h"
#include "kit/line_slot/Cabinet.h"

namespace Platform::Games::SL_VUXO {

/// The regatta's own interface over the template's system popups and their way out: the paytable that slides up
/// with its screens, whose amounts follow the bet, and the settings with the music and sound switches.
class UIManager : public Component {
public:
    static UIManager& Build(const Cabinet& cabinet, Node& buttons);
    UIManager(const Cabinet& cabinet, Node& buttons);

    /// The amounts at the bet; with `init`, also the free-spin awards and the count of lines.
    void PopulateSymbolsPayout(const std::vector<Symbol>& symbols, double bet, const RegattaFeatures& features,
                               bool init) const;
    void OpenPaytable();
    void ClosePaytable();
    void ChangePage(bool next);

    Ref<Button> Info_button, Settings_Button;

private:
    void BuildPaytable();
    void BuildSettings();
    void ToggleMusic(bool isMusic);
    void ToggleSound(bool isSound);

    Ref<LineSlot::UIManager> popups;
    Ref<AudioController> audioController;
    Ref<Node> PaytablePopup_Object, SettingsPopup_Object;
    Ref<Button> PaytableExit_Button, Right_Button, Left_Button;
    std::vector<Ref<Node>> Info_Screens;
    std::vector<Ref<Label>> SymbolsText;
    Ref<Label> FreeSpin_Text, PayLines_text, PayLines_textTwo;
    Ref<Node> MusicOn_Object, MusicOff_Object, SoundOn_Object, SoundOff_Object;
    /// The slide up as the paytable opens.
    Tween slide;
    int screenCounter = 0;
};

} // namespace Platform::Games::SL_VUXO
