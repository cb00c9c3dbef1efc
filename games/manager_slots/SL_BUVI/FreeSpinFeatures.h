#pragma once

#include "Character.h"
#include "TycoonWins.h"

namespace Platform::Games::SL_BUVI {

/// The sequences of free spins: the magic dice that the character's lasers shoot into multipliers, the scatter halves
/// that join into a ticket, and the ticket that grows while the reels slide aside.
class FreeSpinFeatures : public Component {
public:
    FreeSpinFeatures(Node& board, OCController& layout, Managed::Reels& reels, TycoonWins& wins,
                     TycoonCharacter& character, GameAudio& audio);

    /// A row of dice on the row of the free spin just played, one die a reel.
    Routine PlayMagicDiceSequence(const Payload& payload);
    /// Nothing unless both rows are known.
    Routine PlayScatterSymbolsCombineIntro(std::optional<int> reel3Row, std::optional<int> reel4Row);
    void StopScatterSymbolsCombineIntro();
    Routine PlayFreeSpinCharacterIntro();
    /// Moves the reels to `targetX` as the ticket shrinks away, except in portrait.
    Routine PlayScatterTicketSequence(float targetX, bool hidesCharacter);

    float scatterTicketFlyDuration = 1;
    float scatterTicketWaitDuration = 2;
    float scatterTicketScaleUpDuration = 0.7f;
    float scatterTicketScaleUpTarget = 2;
    float scatterTicketScaleDownDuration = 0.7f;
    float scatterCombineMoveDuration = 0.6f;
    float diceFadeScaleDuration = 0.4f;
    float diceRollDuration = 2;
    float laserTravelDuration = 0.5f;

private:
    Routine DestroyDiceAtColumn(ImageAnimation& die, int multiplier, Cell cell, Vec2 direction, float distance);
    ImageAnimation& Die(int row, int col) const { return *DiceImages.at(std::size_t(row)).at(std::size_t(col)); }

    Ref<Node> mainSlotTransform, LaserParent;
    Ref<OCController> layout;
    Ref<Managed::Reels> reels;
    Ref<TycoonWins> wins;
    Ref<TycoonCharacter> character;
    Ref<GameAudio> audio;
    std::vector<std::vector<Ref<ImageAnimation>>> DiceImages;
    Ref<Image> scatterTicketImage;
    Vec2 _scatterTicketInitialLocalPos;
    float _scatterTicketInitialLocalRot = 0;

    struct Half {
        Cell cell;
        Vec2 originalPosition;
    };
    std::vector<Half> halves;
    Ref<Node> _spawnedScatterCombineObject;
    /// Where the reels last slid in landscape, and their slide: a turn there finds them so again.
    std::optional<float> landscapeX;
    Tween slide;
};

} // namespace Platform::Games::SL_BUVI
