#pragma once

#include "kit/card_gamble/CallGamble.h"
#include "kit/card_gamble/DrawGamble.h"
#include "kit/card_gamble/GambleController.h"
#include "kit/line_slot/SlotRound.h"

namespace Kit::LineSlot {

/// Runs a line slot. It is made of layers, each of one concern, which keep its state: the init, bet and readouts
/// (`SlotReadouts`), the result (`SlotWins`) and a round (`SlotRound`); it holds parts, with the steps that games
/// change: the init, bets and balance check (`SlotBets`, in `bets`), the reels' steps of a round (`SlotReels`, in
/// `reelSteps`), what a result lights on the reels and its clearing (`SlotLines`, in `winLines`), the jackpot and win
/// popups (`SlotAwards`, in `awards`) and the runs of rounds (`SlotRuns`, in `runs`). This last layer ties them to the
/// buttons and the session and hosts the gambles. A game derives from it, replaces the layers' steps that differ, and
/// gives the slot parts of its own where theirs differ; see README.md.
class SlotBehaviour : public SlotRound {
public:
    SlotBehaviour(const Cabinet& cabinet, SlotOptions options);

    /// Set up, with nothing running and the controls free.
    bool IsAtRest() const;
    /// Its own tweens, its count-ups among them, or a count on the bar's win text (`SpinWinCountUp`), have values still
    /// to write. The controls may come back before a count lands, or before an answer starts it again.
    bool IsSettling() const;

protected:
    void Awake() override;

    /// What the card gamble asks of the slot: its auto spin; requests whose "lastWinning" is the bet index, with
    /// "betIndex" and "index" 0; the win at stake as the round's; and the texts settled without the low-balance check,
    /// since the stake is on the table.
    CardGamble::GambleHost CardGambleHost();
    /// What the call of a hidden card asks of the slot: its auto spin, and each settled draw's win shown as the
    /// round's, beside the balance that the session last heard.
    CardGamble::CallHost CallGambleHost();
    /// What the draw against the dealer asks of the slot: its auto spin, and the game's own requests and settling.
    CardGamble::DrawGambleHost DrawGambleHost(std::function<Json(std::string_view event)> payload,
                                              std::function<void(CardGamble::DrawMoment, double, double)> settle);
    /// The double-up that the server decides alone, with no screen and nothing awaited: `HearGambleResults` (once, from
    /// `Awake`) takes every "gamble:result" whenever it comes and hands a successful one to `UpdateGambleResult`;
    /// `SendGambleOffer` offers a win: nothing behind the disconnection popup of a link still open, and a link that has
    /// closed drops it with the warning of any request sent without one.
    void HearGambleResults();
    void SendGambleOffer(double win);
    /// Auto spin was on as the link was lost, which ended it: the round that was out is still one of its run.
    bool AutoSpinEndedByLoss() const { return autoSpinEndedByLoss; }
    /// Shows the new win, pulsing, and the new balance, checked against the bet; during a later round the win as well,
    /// until that round writes its own, and the balance as `ShowGambleInRound` does.
    virtual void UpdateGambleResult(double newBalance, double newWinAmount);
    /// An answer that comes while a later round or a free-spin run goes on: the balance shown is the answer's less the
    /// stake of a spin whose result is still out, and the round's own end checks it. False between rounds.
    bool ShowGambleInRound(double newBalance);

private:
    /// An offer that the server has not answered yet.
    bool offerOut = false;
    bool autoSpinEndedByLoss = false;
    void WireButtons();
    /// A link lost for good while a stake is out, or while a round that has shown its answer waits on a feature: the
    /// readout goes to the last balance that the server gave.
    void OnLinkLost();
};

} // namespace Kit::LineSlot
