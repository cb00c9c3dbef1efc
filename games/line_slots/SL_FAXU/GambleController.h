#pragma once

#include "Messages.h"
#include "kit/card_gamble/GambleOffer.h"
#include "kit/card_gamble/SuitStrip.h"
#include "kit/cards/PlayingCard.h"
#include "kit/line_slot/AudioController.h"
#include "kit/session/Session.h"

namespace Platform::Games::SL_FAXU {

using Kit::CardGamble::GambleOffer;

/// What the gamble asks of the slot that offers it.
struct GambleHost {
    std::function<bool()> IsAutoSpin;
    std::function<void()> StopAutoSpin;
    std::function<void()> AutoSpin;
    /// The payload of a GAMBLE request.
    std::function<Json(const SentDeta&)> Payload;
    /// The amount now at stake, as the slot's win.
    std::function<void(double)> SetWin;
    /// Shows the server's balance and the win on the slot screen.
    std::function<void()> updateBalance;
};

/// A pick of red or black, which doubles the win, or of a suit, which quadruples it, against one card that the server
/// draws. A right pick may be staked again or collected; a wrong one collects by itself. The strip keeps the suits
/// drawn, the latest last.
class GambleController : public Component {
public:
    static constexpr int historySize = 5;
    static constexpr std::array<std::string_view, 6> picks{"RED", "BLACK", "SPADES", "HEARTS", "DIAMONDS", "CLUBS"};

    GambleController(Button& offer, Session& session, AudioController& audio, GambleHost host);
    static GambleController& Build(Node& parent, Button& offer, Session& session, AudioController& audio,
                                   GambleHost host);

    void Offer() { doubleButton.Offer(); }
    void Withdraw() { doubleButton.Withdraw(); }
    bool IsOpen() const { return gamble_game->IsActiveSelf(); }
    /// The face of a card by its value as the server writes it: a number shows itself, any other value the ten.
    static Sprite CardSet(const std::string& suit, int index);
    static int IndexOf(const std::string& value);

private:
    void Wire();
    void StartGamblegame();
    Routine OnClickButtons(std::string pick);
    void Collect();
    void Close();
    void toggleAllButton(bool isOn);
    void ShowPays(double stake);
    void SetHistory(const std::string& suit);
    Tween FlipMyObject(Sprite face);

    GambleOffer doubleButton;
    Ref<Session> socketManager;
    Ref<AudioController> audioController;
    GambleHost host;

    Ref<Node> gamble_game;
    Ref<Label> ColourWin, SuitWin, winamount;
    Ref<Button> m_Collect_Button;
    std::vector<Ref<Button>> pickButtons;
    Ref<CardScript> DealerCard_Script;
    CardGamble::SuitStrip history;
    double lastwin = 0;
    bool isAutoSpinOn = false;
    RoutineHandle drawing;
};

} // namespace Platform::Games::SL_FAXU
