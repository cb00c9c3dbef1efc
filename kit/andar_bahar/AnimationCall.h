#pragma once

#include "kit/andar_bahar/AudioManager.h"
#include "kit/andar_bahar/Look.h"
#include "kit/widgets/ImageAnimation.h"

namespace Kit::AndarBahar {

/// The dealer's hand and the three cards that it lays: the middle card and the newest of each side.
/// Each motion replaces the one before.
class AnimationCall : public Component {
public:
    static constexpr Vec2 cardSize{130, 182};
    static constexpr float sideX = 215;

    AnimationCall(Node& cloth, AudioManager& audio);

    void DealMiddle(const Sprite& face);
    void DealSide(bool andar, const Sprite& face);
    /// Sweeps the three cards off, from right to left.
    void RemoveAllCard();
    void NoHand();

    // Without the hand
    void ShowMiddle(const Sprite& face);
    /// The middle card's picture alone, leaving its face and its effect.
    void HideMiddle();
    void HideSides();
    void Clear();

    /// The faces dealt last.
    Sprite LeftSprite, MiddleSprite, RightSprite;

private:
    /// Reaches to `x`, calls `release` there, and withdraws.
    void Reach(float x, float seconds, std::function<void()> release);
    Tween FlipIn(Image& card, const Sprite& face, Vec2 from, Vec2 to, float seconds);
    void CenterHandAnim();
    void SwipCard(Image& card, Image& copy);
    void HideMiddleEffect();

    Ref<AudioManager> audioManager;
    Ref<Node> hand, MovableCard;
    Ref<Image> LeftCard, MiddleCard, RightCard;
    std::array<Ref<Image>, 3> movableCards;
    Ref<ImageAnimation> MiddleEffect;
    Tween motion, middleTween;
};

} // namespace Kit::AndarBahar
