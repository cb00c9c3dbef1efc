#pragma once

#include "AudioController.h"
#include "kit/card_gamble/SuitStrip.h"

#include "kit/line_slot/Cabinet.h"

namespace Platform::Games::SL_JEZU {

using namespace Kit;
using namespace Kit::LineSlot;

/// What the gamble asks of the slot.
struct GambleHooks {
    std::function<bool()> IsAutoSpin;
    std::function<void()> StopAutoSpin;
    /// Shows the balance and the win that a draw left.
    std::function<void(double win, double balance)> UpdateBottomUI;
    /// The spin button shows, and the bet buttons work, only while no gamble is open.
    std::function<void(bool spin, bool bets)> ShowSlotControls;
};

/// Red or black: the win of a manual spin rides on the colour of one hidden card, which the server draws. The gamble's
/// panel takes the place of the slot's main panel while it runs; a strip keeps the suits drawn last, newest first.
class GambleController : public Component {
public:
    static constexpr int stripLength = 6;

    static GambleController& Build(Node& parent, Node& mainPanel, Node& autoPlayRef, Toggle& toggle, Session& session,
                                   AudioController& audio, GambleHooks hooks);
    GambleController(Node& node, Node& mainPanel, Node& autoPlayRef, Toggle& toggle, Session& session,
                     AudioController& audio, GambleHooks hooks);

    /// After a win: the gamble button, when the toggle is on.
    void TurnOnGambleButton(bool init);
    /// A spin starts.
    void ResetToDefault();
    bool IsGambling() const { return m_Is_Gambling; }

private:
    void Awake() override;
    Routine Guarded(Routine step);
    Routine StartGamble(bool init);
    void Choose(std::string colour);
    Routine GetGambleResult(std::string colour);
    bool ShowGambleUI(const Json& answer);
    Routine DelayedReset();
    void ResetNow();
    Routine OnCollectButtonClicked();
    Json Request(std::string_view event, std::string_view colour = {}) const;

    Ref<Node> m_Main_Game_Panel, m_Gamble_Game_Panel, m_AutoPlayRef;
    Ref<Toggle> m_GambleToggle;
    Ref<Session> SocketManager;
    Ref<AudioController> audioController;
    GambleHooks hooks;
    /// The large and the small face of each suit, by suit index.
    std::vector<Sprite> m_Card_Sprites, m_Mini_Card_Sprites;
    Ref<Button> m_InitButton, m_RedButton, m_BlackButton, m_TakeButton;
    Ref<Image> m_ShowCard, m_ResultCard;
    Ref<Label> m_Status;
    /// The suits drawn last, newest first: "DIAMONDS", "HEARTS", "SPADES" and "CLUBS", in any case.
    CardGamble::SuitStrip m_Upper_Sprites;
    RoutineHandle m_GetGambleResult, m_ResetToDefault, m_Opening;
    bool m_Is_Gambling = false;
};

} // namespace Platform::Games::SL_JEZU
