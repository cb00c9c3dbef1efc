#pragma once

#include "kit/card_gamble/Deck.h"
#include "kit/card_gamble/LoadingCover.h"
#include "kit/cards/PlayingCard.h"
#include "kit/session/Answer.h"

namespace Kit::CardGamble {

/// What the tables of the draw against the dealer differ in.
struct DealerTableLook {
    int cards = 4;
    std::string heading;
    std::string hint;
    /// The table's centre on the screen.
    Vec2 at = {0, 0};
    /// How each of its cards turns.
    FlipTiming flip;
};

/// The table of a draw against the dealer's card, which `GambleController` and `DrawGamble` run each in its own way:
/// the dealer's card and a row of face-down cards to pick from, the loading cover over them, the outcome, and collect
/// and double; the faces of a draw, all from one deck; the shake of the picked card while the draw is awaited, the
/// reading of the draw's answer, and the turn of the cards that reveals it.
class DealerTable : public Component {
public:
    bool IsOpen() const { return gamble_game->IsActive(); }

protected:
    /// Lays the table out on `screen`, the gamble's screen, which it keeps as `gamble_game`.
    void BuildTable(Node& screen, const DealerTableLook& look);
    /// The faces of a draw by the server's values of the dealer's and the player's card (outside 1 to 13 a random
    /// face), and two spares.
    void ComputeCards(int dealerValue, int playerValue);
    /// The face of the card not picked that turns `spare`th, from 0: the first spare for the first, the second for
    /// every later one.
    Sprite SpareFace(int spare) const;
    /// Every card face down and upright again, the player's take taps, and the next draw's reveal is still to come.
    void CoverCards();
    void AllCardToggle(bool isOn);

    /// The draw's outcome (`playerWon`) and the amount now at stake (`gambleWin`), and the faces dealt by its values
    /// of the dealer's and the player's card. An answer without its outcome ends the round.
    void ReadDraw(const Json& answer);

    /// The picked card shakes about its face by `degrees` until `StopShake`; once it has faded it starts again when
    /// `again`.
    void ShakeAbout(int index, float degrees, bool again);
    /// The picked card shakes sideways about its place until `StopShake`.
    void ShakeSideways(int index);
    /// The card comes to rest upright, where the shake found it.
    void StopShake();

    /// Turns the player's card `index` (or the dealer's, at -1) to `face`; a table covered again before the face shows
    /// keeps the card's back, and the turn stops there.
    void Turn(int index, Sprite face, const FlipTiming& timing);
    /// Turns the player's card `index` to `face`, once a draw and only while the draw stands (`gambleStart`); as its
    /// face shows, the draw is revealed (`FlipAllCard`).
    void FlipMyObject(int index, Sprite face);
    /// Once a draw that stands: the cards not turned take the spare faces and turn, the dealer's turns, and the outcome
    /// shows (`ShowOutcome`).
    void FlipAllCard();
    /// The draw's outcome, once its cards have turned.
    virtual void ShowOutcome() = 0;

    Ref<Node> gamble_game, GambleEnd_Object;
    Ref<LoadingCover> loadingScreen;
    Ref<Label> winamount;
    Ref<Button> m_Collect_Button, m_Double_Button;
    std::vector<Ref<CardScript>> allcards;
    std::vector<Ref<Button>> cardButtons;
    /// The ring round each of the player's cards, shown round the one picked.
    std::vector<Ref<Node>> pickMarks;
    /// Whether each of the player's cards has turned in this draw.
    std::vector<bool> once;
    Ref<CardScript> DealerCard_Script;
    bool dealerTurned = false;
    /// The draw stands: its answer has come and its cards may turn.
    bool gambleStart = false;
    /// The draw's cards have been revealed.
    bool revealed = false;
    bool playerWon = false;
    double gambleWin = 0;

    /// The dealer's face, the picked card's, and the two spares.
    Sprite highcard_Sprite, lowcard_Sprite, spare1card_Sprite, spare2card_Sprite;

private:
    FlipTiming flip;
    /// The turn of each card, the dealer's last.
    std::vector<Tween> turns;
    Tween shakeTween;
    Ref<Node> shaking;
    /// Where a card that shakes sideways came to rest.
    std::optional<Vec2> shakeRest;

    cardStruct ChoseARandomeCard(int val) const { return DrawCard(cardSuits, val); }

    std::array<std::string_view, 4> cardSuits = CardSet::suits;
    cardStruct dealerCard, playerCard, spare1Card, spare2Card;
};

} // namespace Kit::CardGamble
