#pragma once

#include "kit/card_gamble/GambleController.h"
#include "kit/card_gamble/LoadingCover.h"
#include "kit/cards/PlayingCard.h"
#include "kit/line_slot/AudioController.h"
#include "kit/session/Session.h"

namespace Platform::Games::SL_WUPE {

using namespace Kit;
using Kit::CardGamble::GambleHost;
using Kit::CardGamble::GambleOffer;
using Kit::CardGamble::LoadingCover;

/// The gem mine's double-up: the bar fills before the round is asked for, one pick a round whatever the cards' state,
/// the picked card shakes until its answer and turns first, the others a second later. Every answer's win and
/// balance become the round's; the host's `updateBalance` counts the slot's texts up to them.
class GambleController : public Component {
public:
    static constexpr int cardCount = 4;

    GambleController(Button& offer, Session& session, LineSlot::AudioController& audio, GambleHost host);
    static GambleController& Build(Node& parent, Button& offer, Session& session, LineSlot::AudioController& audio,
                                   GambleHost host);

    /// The offer, after a win that auto spin did not play.
    void ToggleGambleButton(bool on);
    /// Also closes a gamble that is open, the stake left to the server.
    void Withdraw();
    bool IsOpen() const { return GambleParentUI->IsActive(); }

private:
    void Wire();
    void StartGamblegame(bool init);
    Routine InitGamble(bool init);
    Routine OnUserSelectCard(int index);
    Routine Ask(std::string_view event, std::string id);
    void ComputeCards();
    void FlipAllCards();
    Routine GambleEnd(bool lost);
    Routine OnGambleCollectReset();
    void OnGambleDoubleReset();
    void CoverCards();
    void Fail();
    void Guarded(Routine routine);

    GambleOffer GambleStartButton;
    Ref<Session> socketManager;
    Ref<LineSlot::AudioController> audioController;
    GambleHost host;
    Ref<Node> GambleParentUI, GambleButtonsParent;
    Ref<LoadingCover> LoadingScreenUI;
    Ref<Button> GambleDoubleButton, GambleCollectButton;
    std::vector<Ref<CardScript>> allcards;
    std::vector<Ref<Button>> cardButtons;
    Ref<CardScript> DealerCard_Script;
    Ref<Label> GambleWinText;
    Sprite DealerCardSprite, PlayerCardSprite, RandomCardSprite1, RandomCardSprite2;
    Json GambleData;
    Tween shake;
    Ref<Node> shaken;
    Vec2 shakeRest;
    int SelectedCard = -1;
    bool WasAutoSpinOnBeforeGamble = false;
    bool Flipped = false;
};

} // namespace Platform::Games::SL_WUPE
