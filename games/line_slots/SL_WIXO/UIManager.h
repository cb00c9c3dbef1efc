#pragma once

#include "AudioController.h"
#include "kit/line_slot/Cabinet.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_WIXO {

using namespace Kit;
using namespace Kit::LineSlot;

/// The manor's interface over the template's system popups (quit, low balance, the link's trouble, another device)
/// and their way out: the menu with the paytable and the settings, the paytable's pages, the settings' sound levels,
/// and the big win over which the witch laughs.
class UIManager : public Component {
public:
    static constexpr int pageCount = 5;
    /// The big win counts this long, and closes by itself this long after it opened.
    static constexpr float countSeconds = 5, closeSeconds = 6;

    static UIManager& Build(const Cabinet& cabinet, AudioController& audio);
    UIManager(const Cabinet& cabinet, AudioController& audio);

    void OpenPopup(Node& popup) { popups->OpenPopup(popup); }
    void ClosePopup(Node& popup) { popups->ClosePopup(popup); }

    /// Big (1), huge (2) or mega (3). Ends when the popup has closed, by its time or by a tap.
    Routine PopulateWin(int type, double amount);
    /// The pays of the symbols as multipliers, and the descriptions of the wild and the bonus.
    void PopulateSymbolsPayout(const std::vector<Symbol>& symbols) const;

    Node& Page(int index) const { return pages->Page(index); }

private:
    void BuildMenu();
    void BuildPaytable();
    void BuildSettings();
    void BuildWinPopup();
    void ToggleSound() const;
    void ToggleMusic() const;

    Ref<LineSlot::UIManager> popups;
    Ref<AudioController> audioController;
    Ref<Node> game;

    Ref<Button> Info_Button, Setting_button, Quit_button;
    Ref<Node> PaytablePopup_Object;
    Ref<PaytablePages> pages;
    std::vector<Ref<Label>> SymbolsText;
    Ref<Label> Wild_Text, Bonus_Text;

    Ref<Node> SettingsPopUpObject;
    Ref<Slider> SoundSlider, MusicSlider;

    Ref<WinPopup> winPopup;
};

} // namespace Platform::Games::SL_WIXO
