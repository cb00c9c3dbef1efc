#pragma once

#include "Messages.h"
#include "UIManager.h"
#include "kit/line_slot/PayoutCalculation.h"
#include "kit/line_slot/SelectorRing.h"

namespace Platform::Games::SL_BUXA {

/// One item of the ring around the inner reels, a fruit of one kind or a door out, by its kind.
using OuterReelItem = RingItem;

/// The Juice Ring: for each of the server's bonus spins a light runs three laps around the ring, from the last item
/// to the first, and stops on an item of the spin's kind, while the three inner reels land on its symbols. It sends
/// nothing and changes no balance; the base round waits for it to end.
class BonusGame : public Component {
public:
    static constexpr int ringItems = 20;
    static constexpr float selectorStep = 0.02f;
    static constexpr int selectorLaps = 2;

    static BonusGame& Build(const Cabinet& cabinet, AudioController& audio, GameManager& manager);
    BonusGame(const Cabinet& cabinet, AudioController& audio, GameManager& manager);

    /// Arms a bonus of that many spins and shows its whole win.
    void StartBonus(const RingBonus& bonus);
    /// From the start panel's button or 2 s after the trigger: the second call only starts the bonus music again.
    void StartBonusGame();
    /// Ends once the bonus-won popup has gone.
    Routine Finished();

    bool IsSpinning() const { return isSpinning; }
    /// A ring of fewer items, for a scene that lays out a shorter one: the first `items` stay, in their order, and
    /// the rest leave it.
    void UseRing(int items);
    /// For a ring of `ringItems`: the kind of each item, in ring order.
    static int KindOf(int item);
    /// The picture of a ring kind or inner value.
    static std::string SpriteOfKind(int kind);

private:
    void Start() override;
    void BuildScreen(Node& features);
    void BuildWonPopup(Node& awards);
    Routine BonusRun();
    Routine TweenRoutine(int spin);
    /// Three laps backwards, the last one ending on the stop item.
    Routine ToggleSelectorAnimation();
    void ResetHighlights() { Outer_Reel_All_Item.Reset(); }
    /// The stop item of the spin, drawn from the items of its kind; an exit takes the life.
    void PopulateOuterMatrix(int spin);
    void PopulateInnerMatrix(int spin);
    void Reset();

    Ref<AudioController> audio;
    Ref<GameManager> m_GameManager;
    Ref<LineSlot::UIManager> popups;
    Ref<PayoutCalculation> PayCalculator;
    Ref<Node> bonusGame, lighting, m_BonusWonPopup;
    Ref<Reels> inner;
    Ref<Label> m_Lives, m_Amount, m_TotalWonAmount, m_WonAmount;
    SelectorRing Outer_Reel_All_Item;
    const OuterReelItem* m_StopGameobject = nullptr;
    RingBonus bonus;
    int Lives = 1;
    int N_SpinCount = 0;
    bool isSpinning = false;
    bool finished = true;
    bool ison = true;
    RoutineHandle m_Spinning;
    Timer blink;
};

} // namespace Platform::Games::SL_BUXA
