#pragma once

#include "kit/Kit.h"

namespace Platform::Games::KN_QUOB {
using namespace Kit;

/// The chute under the board, into which the drawn balls drop and slide to their places.
class BallRow : public Component {
public:
    static constexpr int ballCount = 20;

    explicit BallRow(Node& chute);

    /// Ends when the ball has dropped; it slides on by itself.
    Routine Drop(int index, int number);
    void Reset();

private:
    std::vector<Ref<Label>> Balls_Text;
};

} // namespace Platform::Games::KN_QUOB
