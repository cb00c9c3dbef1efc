/*
 * Keeps a fixed set of numbered balls that are reused for each draw instead of being created anew.
 * Drop writes a number on a hidden ball, shows it, lets it fall and sends it sliding; Reset hides
 * the balls and returns them to the start, ready for the next draw.
 */
#include "BallRow.h"

namespace Platform::Games::KN_QUOB {
namespace {

constexpr Vec2 initialPosition{-580, 66};
constexpr float middlePosition = 0;
constexpr float finalPosition = 550;
constexpr float ballPitch = 55;

} // namespace

BallRow::BallRow(Node& chute) {
    const std::vector<Sprite> flavours = Assets::GetSprites("ball");
    for (std::size_t index = 0; index < ballCount; ++index) {
        // The sprites repeat in turn when there are fewer than balls; at least one is needed, as
        // their count is the divisor.
        const Sprite& flavour = flavours[index % flavours.size()];
        Node& ball = Picture(chute, "Ball", {.size = {54, 54}, .sprite = flavour}).GetNode();
        Balls_Text.emplace_back(
            Text(ball, "Label", {.size = {36, 34}, .fontSize = 23, .font = Font::Display, .color = Rgb(0x3b0a52)}));
    }
    Reset();
}

Routine BallRow::Drop(int index, int number) {
    Label& text = *Balls_Text.at(std::size_t(index));
    text.SetText(std::to_string(number));
    const Ref<Node> ball = text.GetNode().Parent();
    ball->SetActive(true);
    Tweens::MoveY(*ball, middlePosition, 0.2f);
    co_await Wait(0.2);
    // Places fill from the right: index 0 stops at 550, index 1 at 495 and index 19 at -495.
    Tweens::MoveX(*ball, finalPosition - ballPitch * float(index), 0.5f);
}

void BallRow::Reset() {
    for (const Ref<Label>& text : Balls_Text) {
        Node& ball = *text->GetNode().Parent();
        // A slide still running would carry the ball away from the start again, so it is stopped
        // before the move.
        Tweens::Kill(ball);
        ball.SetPosition(initialPosition);
        ball.SetActive(false);
    }
}

} // namespace Platform::Games::KN_QUOB
