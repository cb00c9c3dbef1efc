#pragma once

#include "GameManager.h"
#include "kit/line_slot/PaytablePages.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_BUXA {

using namespace Kit::LineSlot;

/// A symbol of the paytable, with the id whose picture its card shows.
struct PaySymbol {
    int id = 0;
    std::string name;
    std::vector<int> multiplier;
    std::string description;
};
RECORD(PaySymbol, id, name, multiplier, description)

/// The juice bar's side of the interface, over the template's system popups (quit, low balance, the link's trouble,
/// another device): the menu of paytable, rules and settings, whose panels the game manager stacks; the paytable's
/// pages, whose arrows stop at either end; the settings' switches beside the sliders; and the mega and scatter win,
/// each counted up for 1 s and closed after 2 s.
class UIManager : public Component {
public:
    static constexpr int pageCount = 3;
    static constexpr float countSeconds = 1, closeSeconds = 2;

    static UIManager& Build(const Cabinet& cabinet, AudioController& audio, GameManager& manager);
    UIManager(const Cabinet& cabinet, AudioController& audio, GameManager& manager);

    /// Ends when the popup has closed, by its time or by a tap.
    Routine PopulateWin(double amount) {
        SkipOn(true);
        co_await winPopup->PopulateWin(WinTier::Mega, amount);
    }
    /// The scatter's popup has no skip: only its time closes it.
    Routine PopulateScatterWin(double amount) {
        SkipOn(false);
        co_await winPopup->PopulateWin(WinTier::Scatter, amount);
    }
    /// Pays in gold for all but the last three symbols, which tell what they do when they are the wild, the scatter,
    /// the jackpot or the bonus. The server's words show as they are.
    void PopulateSymbolsPayout(const std::vector<PaySymbol>& symbols);
    /// Outside the pages, none shows.
    void ActivatePaytable(int index);
    /// Hides the panels of the stack's own and the popup backdrop, as the ring bonus starts.
    void ResetPopups();

private:
    void BuildMenu();
    void BuildPaytable();
    void BuildRules();
    void BuildSettings();
    void AddSwitch(std::string name, float y, std::string on, std::string off, Ref<Node>& onObject,
                   Ref<Node>& offObject, std::function<void(bool on)> toggle);
    void ToggleMusic(bool isMusic);
    void ToggleSound(bool isSound);
    /// Whether a tap on the shared win popup skips it.
    void SkipOn(bool on);

    Ref<LineSlot::UIManager> popups;
    Ref<AudioController> audioController;
    Ref<GameManager> m_GameManager;
    Ref<Node> game;
    Ref<PaytablePages> pages;
    std::vector<Ref<Label>> SymbolsText;
    std::vector<Ref<Image>> SymbolsPicture;
    Ref<Node> Popup_Rules;
    Ref<Node> MusicOn_Object, MusicOff_Object, SoundOn_Object, SoundOff_Object;
    Ref<WinPopup> winPopup;
};

} // namespace Platform::Games::SL_BUXA
