#pragma once

#include "kit/andar_bahar/AnimationCall.h"
#include "kit/andar_bahar/BetBoard.h"

namespace Kit::AndarBahar {

/// The cards of a round: dealt through a paced queue, counted, and kept in a strip for each side.
class Dealer : public Component {
public:
    Dealer(Node& layer, BetBoard& board, AudioManager& audio);

    void Deal(const Root& cardDelt);
    /// Drops the cards that still wait.
    void StopDealing();
    /// Takes the strips and the marks of the two sides away.
    void ResetCardHistory();
    void ClearCount() { CardCount_Text->SetText(""); }

    Ref<AnimationCall> animHand;

private:
    struct QueuedCard {
        bool isAndar;
        int cardCount;
        Sprite cardSprite;
    };
    struct Side {
        Ref<Node> HighLight, BtnHighLight, outline;
        std::vector<Ref<Image>> strip;
    };

    static Side BuildSide(Node& layer, Node& cloth, Node& tile, bool andar);
    static void PopulateCardList(const Side& side, std::span<const Card> cards);
    Routine DrainCardAnimQueue();
    Routine delayedactive(bool andar);
    Routine SetHistory(std::vector<Card> andarCards, std::vector<Card> baharCards);
    void MarkSide(std::optional<bool> andar);

    Side andarSide, baharSide;
    Ref<Label> CardCount_Text;
    std::deque<QueuedCard> cardAnimQueue;
    RoutineHandle cardAnimRoutine;
    RoutineHandle pendingMark;
};

} // namespace Kit::AndarBahar
