#pragma once

#include "kit/card_gamble/Deck.h"
#include "kit/card_gamble/LoadingCover.h"
#include "kit/cards/PlayingCard.h"

namespace Kit::CardGamble {

/// What the tables of the draw against the dealer differ in.
struct DealerTableLook {
    int cards = 4;
    std::string heading;
    std::string hint;
    /// The table's centre on the screen.
    Vec2 at = {0, 0};
};

/// The table of a draw against the dealer's card, which `GambleController` and `DrawGamble` run each in its own way:
/// the dealer's card and a row of face-down cards to pick from, the loading cover over them, the outcome, and collect
/// and double; and the faces of a draw, all from one deck.
class DealerTable : public Component {
public:
    bool IsOpen() const { return gamble_game->IsActive(); }

protected:
    /// Lays the table out on `screen`, the gamble's screen, which it keeps as `gamble_game`.
    void BuildTable(Node& screen, const DealerTableLook& look);
    /// The faces of a draw by the server's values of the dealer's and the player's card (outside 1 to 13 a random
    /// face), and three spares.
    void ComputeCards(int dealerValue, int playerValue);
    /// The face of the card not picked that turns `spare`th, from 0.
    Sprite SpareFace(int spare) const;
    /// Every card face down and upright again, and the player's take taps.
    void CoverCards();
    void AllCardToggle(bool isOn);

    Ref<Node> gamble_game, GambleEnd_Object;
    Ref<LoadingCover> loadingScreen;
    Ref<Label> winamount;
    Ref<Button> m_Collect_Button, m_Double_Button;
    std::vector<Ref<CardScript>> allcards;
    std::vector<Ref<Button>> cardButtons;
    /// Whether each of the player's cards has turned in this draw.
    std::vector<bool> once;
    Ref<CardScript> DealerCard_Script;
    bool dealerTurned = false;

    /// The dealer's face, the picked card's, and one of its own for each card not picked, in their order.
    Sprite highcard_Sprite, lowcard_Sprite, spare1card_Sprite, spare2card_Sprite, spare3card_Sprite;

private:
    cardStruct ChoseARandomeCard(OneDeck& deck, int val) const { return deck.Deal(val); }

    std::array<std::string_view, 4> cardSuits = CardSet::suits;
    cardStruct dealerCard, playerCard, spare1Card, spare2Card, spare3Card;
};

} // namespace Kit::CardGamble
