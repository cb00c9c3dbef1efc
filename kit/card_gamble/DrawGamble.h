#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/card_gamble/DealerTable.h"
#include "kit/card_gamble/GambleOffer.h"
#include "kit/session/Session.h"

namespace Kit::CardGamble {

/// What lies over the cards while the round opens.
enum class DrawLoading {
    /// A bar that fills by the frame's time up to 0.9, shows full, and lifts `barRestSeconds` later.
    FillingBar,
    /// Dots that come one by one, `dotSeconds` apart, and lift `dotsRestSeconds` after the last.
    Dots,
};

/// When the gamble hands the slot an amount and a balance to show.
enum class DrawMoment {
    /// A lost draw, once the cards have been cleared: the draw's answer.
    Lost,
    /// The player collects: the last draw's answer, before the table closes.
    Collect,
    /// The table closes after a won draw, to collect or to double: the last draw's answer.
    Reset,
    /// The answer to "collect".
    Collected,
    /// An answer that could not be used closed the table: the server's last balance, no amount; no figure to show while
    /// the balance is in doubt (`BalanceDoubt`).
    Failed,
};

/// What the gamble asks of the slot that offers it.
struct DrawGambleHost {
    std::function<bool()> IsAutoSpin;
    std::function<void()> StopAutoSpin;
    std::function<void()> AutoSpin;
    /// The payload of a GAMBLE request with this "Event".
    std::function<Json(std::string_view event)> Payload;
    /// Shows or takes an answer's "payload.winAmount" and "player.balance" at that moment of the round.
    std::function<void(DrawMoment, double win, double balance)> Settle;
};

struct DrawGambleOptions {
    int cards = 4;
    std::string heading = "DOUBLE OR NOTHING";
    std::string hint = "Beat the dealer's card to double your win";
    DrawLoading loading = DrawLoading::FillingBar;
    float barRestSeconds = 1;
    int dots = 5;
    float dotSeconds = 0.15f;
    float dotsRestSeconds = 0.2f;
    /// The cards take taps from the open, under the cover; otherwise from the moment it lifts.
    bool cardsOnAtOpen = false;
    std::string wonText = "YOU WIN\n";
    std::string lostText = "YOU LOSE\n0";
    /// Doubling again clears the outcome at once; otherwise it stays until the next reveal.
    bool repeatClearsOutcome = false;
    /// Auto spin that ran as the gamble opened starts again as it closes.
    bool resumesAutoSpin = true;
    /// A lost draw: until the cards may no longer turn, then until the table closes.
    float lostSeconds = 2;
    float closeSeconds = 1;
    /// The table's centre on the screen: by default that of the cabinet's usual reel window, whose frame it hides.
    Vec2 tableAt = {0, 22};
    float pulseScale = 1.18f;
    float pulseSeconds = 1;
    FlipTiming flip = {.seconds = 1, .faceAt = 0.3f, .ease = Ease::OutQuad};
    /// The button sound, played by each of the gamble's buttons.
    std::string buttonCue = "button";
    /// Collect plays the button sound too; otherwise only the open and doubling again are heard.
    bool collectClicks = true;
};

/// The draw against the dealer's card whose only awaited request is the draw: "init" goes out as the table opens and
/// nothing waits for it, the picked card shakes until "gambleDraw" answers, and the faces come from that answer. A
/// won draw may be collected or doubled again without another "init"; a lost one closes the table by itself.
///
///     gamble = &DrawGamble::Build(*cabinet.features, offerButton, *session, *audio, host, {.loading = ...});
///     gamble->Offer();      // after a manual win
///     gamble->Withdraw();   // as the next spin starts
class DrawGamble : public DealerTable, public OfferedGamble {
public:
    DrawGamble(Button& offer, Session& session, GameAudio& audio, DrawGambleHost host, DrawGambleOptions options);
    static DrawGamble& Build(Node& parent, Button& offer, Session& session, GameAudio& audio, DrawGambleHost host,
                             DrawGambleOptions options = {});

    void Offer() override { doubleButton.Offer(); }
    void Withdraw() override;

private:
    /// The dealer's table, with the dots of `DrawLoading::Dots` on its cover.
    void BuildTable(Node& screen);
    void Wire();
    void StartGamblegame(bool repeat);
    Routine loadingRoutine();
    Routine FlipMainCard(int index);
    void ShowOutcome() override;
    Routine Collectroutine();
    void OnReset();
    Routine AwaitCollect();
    void NormalCollectFunction(DrawMoment moment);
    void ResumeAutoSpin();
    void Fail();

    DrawGambleOptions options;
    GambleOffer doubleButton;
    Ref<Session> socketManager;
    Ref<GameAudio> audioController;
    DrawGambleHost host;

    std::vector<Ref<Node>> progressDots;
    bool WasAutoSpinON = false;
    double drawBalance = 0;
    RoutineHandle loading, closing, drawing, collecting;
};

} // namespace Kit::CardGamble
