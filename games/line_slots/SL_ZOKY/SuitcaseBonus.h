#pragma once

#include "UIManager.h"

namespace Platform::Games::SL_ZOKY {

using namespace Kit;
using namespace Kit::LineSlot;

class BonusController;

/// One suitcase on the belt. A press springs its lid and asks the server what it holds; once the lid has come to rest
/// and 0.3 s more, it shows the amount, or "game over" when it holds nothing.
class BonusGameSuitCase : public Component {
public:
    BonusGameSuitCase(BonusController& bonusManager, Session& socketManager, Node& place);

    /// Closed again, as the case numbered `i`.
    void ResetCase(int i);
    void OpenCase();

    bool isOpen = false;

private:
    Routine setCase();
    /// From the answer's payout and amount; gives whether it holds nothing.
    bool PopulateCase(const Json& bonusData);

    Ref<BonusController> _bonusManager;
    Ref<Session> socketManager;
    Ref<Button> suitcase;
    /// The lid, closed, and what lies inside once it has opened.
    Ref<Image> case_image_up, case_image_bttom;
    Ref<ImageAnimation> imageAnimation;
    Ref<Label> text;
    Color text_color;
    int index = 0;
};

/// The lost-luggage belt: six suitcases opened one at a time until one holds nothing; then the total pops up, and
/// 3 s later the belt closes and the spin goes on. While the belt is open the balance shown stays the spin's; the
/// round shows the last pick's once the belt has closed.
class BonusController : public Component {
public:
    static BonusController& Build(const Cabinet& cabinet, UIManager& uimanager, AudioController& audio);
    BonusController(const Cabinet& cabinet, Node& holder, UIManager& uimanager, AudioController& audio);

    /// Ends when the belt has closed.
    Routine GetSuitCaseList();

    void enableRayCastPanel(bool on) const { raycastPanel->SetActive(on); }
    void PlayWinLooseSound(bool isWin) const;
    void GameOver();

    /// Of the amounts shown in this bonus.
    double totalWin = 0;
    /// A case is opening; no other opens meanwhile.
    bool isAnimating = false;

    static constexpr int cases = 6;

private:
    void BuildScreen(const Cabinet& cabinet, Node& holder);
    void BuildTotal();

    Ref<Node> Bonus_Object, raycastPanel;
    std::vector<Ref<BonusGameSuitCase>> BonusCases;
    Ref<AudioController> _audioManager;
    Ref<UIManager> uimanager;
    /// The template's popups, over which the belt has its way out.
    Ref<LineSlot::UIManager> popups;
    Ref<Node> BonusWinPopup;
    Ref<Label> BonusWintext;
    bool isOpen = false;
};

} // namespace Platform::Games::SL_ZOKY
