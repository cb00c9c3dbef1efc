#pragma once

#include "Messages.h"
#include "kit/slot_controller/Cabinet.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_QAZU {

/// The game's own screen beside the template's popups: the one-line message, the lamps of the cascades, the win and
/// free-play popups, the paytable texts and the free-spin look.
class Interface : public Component {
public:
    static Interface& Build(const Cabinet& cabinet, Image& reelFrame);

    void InitUI(const std::vector<Symbol>& symbols, const FreeSpinRule& rule, double lineBet);
    void SetSpinInfo(const std::string& text) const { spinInfoText->SetText(text); }
    /// The count of pay lines beside the reels, beside the bet of the bar.
    void SetLineCount(int lines) const { totalLineText->SetText(std::to_string(lines)); }
    /// A negative count puts every lamp out; during free spins nothing changes.
    void SetFreeSpinCount(int count, bool isFreeSpin) const;
    void SetFreeSpinUI() const;
    void SetDefaultUI() const;
    /// 0 big, 1 huge, 2 mega, 3 jackpot; the popup counts up over 2 s and closes itself after 3 s.
    void ShowWinPopup(int type, double amount);
    void CloseWinPopup();
    bool IsWinPopupOpen() const { return winPopUpObject->IsActiveSelf(); }
    void ShowFreeSpinPopup(int count) const;
    void CloseFreeSpinPopup() const;
    /// One page back or on through the paytable, staying at its first and last.
    void TogglePage(bool decrease);

    Ref<Label> spinInfoText;
    /// Set as the win popup closes, by the player or by itself.
    bool checkPopUpCompletion = true;

private:
    Ref<Node> winPopUpObject, freeSpinObject, freeSpinCounterObject, paytable;
    Ref<Label> totalLineText, winTitle, winAmountText, freeSpinText, wildText, jackPotText, freeSpinDetails;
    std::vector<Ref<Label>> SymbolsText, freeSpinCounters;
    std::vector<Ref<Node>> freeSpincounts, pageList;
    int currentPage = 0;
    Ref<Image> bg, reeelBg;
    std::vector<Ref<Image>> planets;
    Tween counting;
    RoutineHandle closing;
};

/// The flying saucers over the reels: they hover, shoot lasers at winning places from another column, and lower a
/// beam onto each winning wild.
class UFO_controller : public Component {
public:
    static UFO_controller& Build(Node& board);

    void StartUfoVerticalMove();
    void StopUfoVerticalMove();
    /// Picks a saucer of another column and starts its lights; [col, row, saucer].
    std::array<int, 3> uFoAnimation(Place place);
    void StopUfoAnimation();
    void Shoot(const std::array<int, 3>& shot);
    /// The beam lasts until `ClearBeams`.
    void Pull(Place place);
    void ClearBeams();

    float shootSpeed = 0.3f;

private:
    Ref<Node> layer;
    std::vector<Ref<Node>> holders;
    std::vector<Ref<ImageAnimation>> ufoList;
    std::vector<Ref<Node>> beams;
    std::vector<Tween> hover;
};

} // namespace Platform::Games::SL_QAZU
