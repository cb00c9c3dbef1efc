#pragma once

#include "Messages.h"
#include "kit/slot_controller/InfoPanel.h"

namespace Platform::Games::SL_KOZU {

/// The popup of bets: one button for each total bet that the server offers.
struct BetPopup {
    static BetPopup Build(UIManager& ui, Node& bar);

    /// Labels each button with its total bet and hides the rest; a choice calls `choose` and closes the popup.
    void PopulateBets(UIManager& ui, Owner owner, const std::vector<double>& bets, int totalLines,
                      std::function<void(int)> choose) const;

    Ref<Node> betPopupObject;
    /// On the bar; it swells and sinks without end.
    Ref<Button> betButton, BetPopupClose;
    std::vector<Ref<Button>> betValueButtons;
    std::vector<Ref<Label>> betTexts;
};

/// The paytable, on one page: the symbols' pays for the bet, and what the wild, the coins and the three characters do.
class Paytable {
public:
    explicit Paytable(UIManager& ui);

    void PopulateSymbolsPayout(const UiData& table, double currentBetPerLine) const;

private:
    InfoPanel panel;
    std::vector<Ref<Label>> SymbolsText;
    std::array<Ref<Label>, 4> FreeSpinsText;
    Ref<Label> Wild_Text;
};

/// The four jackpots over the reels, as multiples of the total bet.
struct Jackpots {
    static Jackpots Build(Node& board);
    void SetMajorMiniText(const Features& features) const;

    Ref<Label> Minitxt, Majortxt, Megatxt, Grandtxt;
};

/// The win popup, with the title of its tier and the amount counting up.
class WinPopup : public Component {
public:
    /// Under the bar, and one of the popups all the same: it takes the place of the popup that is up as it opens, and
    /// one opened over it takes its place in turn.
    static WinPopup& Build(Node& layer, UIManager& ui);

    /// Tiers 1 to 3 by the size of a win, 4 for the thunder spins; 0 shows no title.
    void EnableWinPopUp(int tier);
    /// Counts the amount up over 2 s and closes the popup 3 s later.
    Routine WinTextAnim(double amount);
    /// The close without a popup: whichever popup shows goes, this one or one opened over it.
    void Close();
    bool IsShowing() const { return WinPopup_Object->IsActiveSelf(); }

    Ref<Button> CancelWinAnim;

private:
    Ref<Node> WinPopup_Object, specialWinObject;
    Ref<PopupOnLayer> turn;
    Ref<Image> specialWinTitle;
    Ref<Label> Win_Text;
};

/// What the free spins show: the opening overlay with its skip, the popup of spins won over a mode's background, and
/// the panel of spins left and their winnings in place of the bet.
class FreeSpinUi : public Component {
public:
    static FreeSpinUi& Build(Node& layer, UIManager& ui, AudioController& audio, const Hud& hud);
    FreeSpinUi(UIManager& ui, AudioController& audio) : ui(ui), audio(audio) {}

    /// The background is one of "Corvin", "Fennick", "Maeve", "Thunder", or none.
    void FreeSpinPopup(int count, std::string_view background);
    void CloseFreeSpinPopup(std::string_view background);
    /// Shows the overlay for 1.5 s, or until its skip.
    void OpenFreeSpinPopupOverlay();
    void CloseFreeSpinPopupOverlay();
    bool freeSpinOverLayOpen() const { return overlayOpen; }
    /// A negative count or amount leaves its text as it is.
    void UpdateFreeSpinInfo(int count, double winnings) const;
    /// The panel's count is the free spins left; for thunder spins won in the base game it is the spins awarded, which
    /// stays while the grid counts them down, and is named so.
    void CountsThunderAward(bool award) const;
    /// The overlay and the popup name the spins they tell of: free spins, or the thunder spins while those run.
    void NamesThunderSpins(bool thunder) const;
    void ToggleFreeSpinPanel(bool shown);

    /// What the free-spin panel stands in for.
    std::vector<Ref<Node>> gameButtonPanel;

private:
    Ref<UIManager> ui;
    Ref<AudioController> audio;
    Ref<Node> FreeSPinPopUpObject, FreeSpinPopupOverlayObject, freeSpinPanel;
    Ref<Label> FreeSpinCount, freeSpinHeading, freeSpinInfo, freeSpinInfoCaption, freeSpinWinnings;
    Ref<Image> overlayWords;
    Ref<Button> OverLaySkipButton;
    Timer overlayClose;
    bool overlayOpen = false;
};

/// The button sinks to 0.9 of its size while it is pressed, when it takes input, and comes back as it is let go.
void ButtonAnimation(Button& selfButton);

/// The loading text, which stands as it is until the first init has come.
class LoadingText : public Component {
public:
    static LoadingText& Build(Node& layer);

    void Hide();
};

} // namespace Platform::Games::SL_KOZU
