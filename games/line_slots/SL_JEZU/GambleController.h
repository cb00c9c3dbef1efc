#pragma once

#include "AudioController.h"
#include "kit/card_gamble/CallGamble.h"

#include "kit/line_slot/Cabinet.h"

namespace Platform::Games::SL_JEZU {

using namespace Kit;
using namespace Kit::LineSlot;

/// What the gamble asks of the slot besides the call's host.
struct GambleHooks {
    /// The spin button shows, and the bet buttons work, only while no gamble is open.
    std::function<void(bool spin, bool bets)> ShowSlotControls;
};

/// Red or black: the win of a manual spin rides on the colour of one hidden card, which the server draws. The gamble's
/// panel takes the place of the slot's main panel while it runs; a strip keeps the suits drawn last, newest first.
class GambleController : public CardGamble::CallGamble {
public:
    static constexpr int stripLength = 6;

    static GambleController& Build(Node& parent, Node& mainPanel, Node& autoPlayRef, Toggle& toggle, Session& session,
                                   AudioController& audio, CardGamble::CallHost host, GambleHooks hooks);
    GambleController(Node& node, Node& mainPanel, Node& autoPlayRef, Toggle& toggle, Session& session,
                     AudioController& audio, CardGamble::CallHost host, GambleHooks hooks);

    /// After a win: the gamble button, when the toggle is on.
    void TurnOnGambleButton(bool init);
    /// A spin starts.
    void ResetToDefault();

private:
    void Awake() override;
    Json Request(std::string_view event, std::string_view colour) const override;
    /// Opening: the panel takes the main panel's place; the card lies face down once "init" has answered.
    void Opening(bool init) override;
    void Opened() override;
    void Calling() override;
    void Turning() override;
    /// The drawn suit's face; a suit outside the four shows nothing.
    bool ShowGambleUI(int suit, const CardGamble::CalledCard& card) override;
    void ShowOutcome(const CardGamble::CalledCard& card, bool revealed) override;
    void Won() override;
    void Collecting() override;
    void Closing() override { ResetNow(); }
    void ResetNow();
    /// A spin that starts while the table is open closes it 1.5 s later, the bet buttons staying off.
    Routine DelayedReset();
    /// The main panel and the auto-play button come back; the spin button, and with `bets` the bet buttons, work again.
    void HandBack(bool bets);

    Ref<Node> m_Main_Game_Panel, m_Gamble_Game_Panel, m_AutoPlayRef;
    Ref<Toggle> m_GambleToggle;
    GambleHooks hooks;
    /// The large and the small face of each suit, by suit index.
    std::vector<Sprite> m_Card_Sprites, m_Mini_Card_Sprites;
    Ref<Button> m_InitButton, m_RedButton, m_BlackButton, m_TakeButton;
    Ref<Image> m_ShowCard, m_ResultCard;
    Ref<Label> m_Status;
    /// The suits drawn last, newest first: "DIAMONDS", "HEARTS", "SPADES" and "CLUBS", in any case.
    CardGamble::SuitStrip& m_Upper_Sprites = history;
    RoutineHandle m_ResetToDefault;
};

} // namespace Platform::Games::SL_JEZU
