#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/card_gamble/DealerTable.h"
#include "kit/card_gamble/GambleOffer.h"
#include "kit/session/Session.h"

namespace Kit::CardGamble {

/// What the gamble asks of the slot that offers it.
struct GambleHost {
    std::function<bool()> IsAutoSpin;
    std::function<void()> StopAutoSpin;
    std::function<void()> AutoSpin;
    /// The payload of a GAMBLE request with this "Event".
    std::function<Json(std::string_view event)> Payload;
    /// The amount now at stake, as the slot's win.
    std::function<void(double)> SetWin;
    /// Shows the server's balance and the win on the slot screen.
    std::function<void()> updateBalance;
};

/// When the player's cards come alive.
enum class LoadingOrder {
    /// Once the bar has drained and rested.
    CardsAfterRest,
    /// At the open, under the loading cover, which keeps them from taps until it lifts.
    CardsUnderCover,
};

struct CardGambleOptions {
    int cards = 4;
    std::string heading = "DOUBLE OR NOTHING";
    std::string hint = "Beat the dealer's card to double your win";
    LoadingOrder loading = LoadingOrder::CardsAfterRest;
    /// The picked card shakes about its face until the draw's answer comes.
    bool shakePick = false;
    /// The slot's own buttons stay live beside an open gamble: its screen dims and blocks only the reels, and a spin
    /// that starts closes it, the stake left to the server. While the table awaits the server's answer, a clear cover
    /// takes their taps, so that no round or bet starts beside an unanswered request.
    bool baseButtonsOn = false;
    /// The screen takes every tap without dimming the slot: its buttons show as they stand beneath the table, and no
    /// round or bet starts under an open gamble.
    bool clearShade = false;
    /// The table's centre on the screen: by default that of the cabinet's usual reel window, whose frame it hides.
    Vec2 tableAt = {0, 22};
    /// The offer button's pulse.
    float pulseScale = 1.18f;
    float pulseSeconds = 1;
    /// After a lost draw: until the cards may no longer turn, then until the screen closes.
    float lostSeconds = 2;
    float closeSeconds = 2;
    /// The empty bar rests this long before the cards may be picked.
    float restSeconds = 1;
    /// The bar drains at the open and then waits for the round; otherwise it stays full until the round is open.
    bool drainsFirst = false;
    /// The table whose bar fills first: only a full bar asks for the round, whose answer the cover awaits before it
    /// lifts `restSeconds` later. Its cards stay on and take one pick a round; every answer's win is the round's, the
    /// slot is settled only as the table closes, and a collect waits for its answer before it does. The others turn
    /// `othersSeconds` of real time after the picked card, which shakes sideways about its place until the draw's
    /// answer comes.
    bool fillsFirst = false;
    float othersSeconds = 1;
    /// Of the won amount.
    std::string winFormat = {};
    FlipTiming flip = {.seconds = 1, .faceAt = 0.3f, .ease = Ease::OutQuad};
};

/// The double-or-nothing draw against the dealer's card. The server decides the outcome, the amount and both values;
/// the suits and the spare faces are drawn here. Build it over the slot screen, with the slot's offer button.
///
///     gamble = &GambleController::Build(*cabinet.features, offerButton, *session, *audio, host);
///     gamble->Offer();                // after a manual win
///     gamble->Withdraw();             // as the next spin starts
class GambleController : public DealerTable, public OfferedGamble {
public:
    GambleController(Button& offer, Session& session, GameAudio& audio, GambleHost host, CardGambleOptions options);
    static GambleController& Build(Node& parent, Button& offer, Session& session, GameAudio& audio, GambleHost host,
                                   CardGambleOptions options = {});

    void GambleTweeningAnim(bool IsStart);
    void Offer() override;
    /// Also closes a gamble that is open.
    void Withdraw() override;
    void ToggleGambleButton(bool on) { on ? Offer() : Withdraw(); }

private:
    void Wire();
    void StartGamblegame(bool repeat);
    Routine GambleCoroutine(bool repeat);
    Routine loadingRoutine();
    Routine FlipMainCard(int index);
    void ShowOutcome() override;
    Routine Collectroutine();
    void OnReset();
    Routine Collect();
    void NormalCollectFunction();
    void Fail();
    /// A GAMBLE request with this "Event", answered by `id`.
    BalanceDoubt::Watched Watched(std::string_view event, std::string id);
    /// Beside live buttons: the clear cover over them, while a request of the table is unanswered.
    void CoverButtons(bool on);

    // The table whose bar fills first.
    void OpenFilling(bool repeat);
    Routine InitGamble(bool repeat);
    Routine Ask(std::string_view event, std::string id);
    Routine OnUserSelectCard(int index);
    void FlipAllCards();
    Routine GambleEnd(bool lost);
    Routine OnGambleCollectReset();
    void OnGambleDoubleReset();
    void ResumeAutoSpin();

    CardGambleOptions options;
    GambleOffer doubleButton;
    Ref<Session> socketManager;
    Ref<GameAudio> audioController;
    GambleHost host;
    /// Over the slot's live buttons while a request of the table is unanswered.
    Node* answerCover = nullptr;

    bool isAutoSpinOn = false;
    RoutineHandle round, loading, closing, drawing;
    /// The last answer of the table whose bar fills first.
    Json GambleData;
    /// A card has been picked in this round.
    bool flipped = false;
    int selectedCard = -1;
};

} // namespace Kit::CardGamble
