#pragma once

#include "Messages.h"

namespace Platform::Games::SL_KOZU {

/// Draws the winning pay lines over the reels, from the server's table.
class PaylineController : public Component {
public:
    static PaylineController& Build(Node& board);
    explicit PaylineController(Node& container) : LineContainer(container) {}

    void GeneratePayline(int lineIndex);
    void ResetLines();

    std::vector<std::vector<int>> paylines;

private:
    Ref<Node> LineContainer;
};

} // namespace Platform::Games::SL_KOZU
