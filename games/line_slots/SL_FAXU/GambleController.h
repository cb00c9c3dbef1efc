#pragma once

#include "Messages.h"
#include "kit/card_gamble/CallGamble.h"
#include "kit/card_gamble/GambleOffer.h"
#include "kit/cards/PlayingCard.h"
#include "kit/line_slot/AudioController.h"
#include "kit/session/Session.h"

namespace Platform::Games::SL_FAXU {

using Kit::CardGamble::GambleOffer;

/// A pick of red or black, which doubles the win, or of a suit, which quadruples it, against one card that the server
/// draws. A right pick may be staked again or collected; a wrong one collects by itself. The strip keeps the suits
/// drawn, the latest last.
class GambleController : public CardGamble::CallGamble, public CardGamble::OfferedGamble {
public:
    static constexpr int historySize = 5;
    static constexpr std::array<std::string_view, 6> picks{"RED", "BLACK", "SPADES", "HEARTS", "DIAMONDS", "CLUBS"};

    /// The payload of a GAMBLE request, as the slot writes it.
    using Payload = std::function<Json(const SentDeta&)>;

    GambleController(Button& offer, Session& session, AudioController& audio, CardGamble::CallHost host,
                     Payload payload);
    static GambleController& Build(Node& parent, Button& offer, Session& session, AudioController& audio,
                                   CardGamble::CallHost host, Payload payload);

    void Offer() override { doubleButton.Offer(); }
    void Withdraw() override { doubleButton.Withdraw(); }
    static Sprite CardSet(const std::string& suit, int index);
    /// The face of a card by its value as the server writes it: a whole number shows itself, the ace, the court cards
    /// and any other value the ten.
    static int IndexOf(const std::string& value);

private:
    void Wire();
    Json Request(std::string_view event, std::string_view call) const override;
    void Opening(bool init) override;
    bool ShowGambleUI(int suit, const CardGamble::CalledCard& card) override;
    void ShowOutcome(const CardGamble::CalledCard& card, bool revealed) override;
    void Cover() override;
    void Closing() override;
    void ShowPays(double stake);
    Tween FlipMyObject(Sprite face);

    GambleOffer doubleButton;
    Payload payload;
    /// The slot's own, whose win cue a won pick plays.
    Ref<AudioController> slotAudio;

    Ref<Node> gamble_game;
    Ref<Label> ColourWin, SuitWin, winamount;
    Ref<Button> m_Collect_Button;
    std::vector<Ref<Button>> pickButtons;
    Ref<CardScript> DealerCard_Script;
    double lastwin = 0;
};

} // namespace Platform::Games::SL_FAXU
