#pragma once

#include "Messages.h"

namespace Platform::Games::SL_YOTR {

/// Draws the pay lines over the reels from the server's table, and numbers the buttons beside them, which show their
/// line while the pointer rests on one.
class PaylineController : public Component {
public:
    static PaylineController& Build(Node& board, Vec2 step, float firstX);
    PaylineController(Node& container, Vec2 step) : LineContainer(container), step(step) {}

    /// The server's table: for each line, the row that it takes on each reel.
    void SetLines(std::vector<std::vector<int>> lines);
    /// A line drawn with `destroy` false stays through soft resets.
    void GeneratePayline(int lineId, bool destroy);
    void ResetLines(bool hardReset);

    std::vector<std::vector<int>> paylines;

private:
    void Update() override;
    void SetButtons();

    Ref<Node> LineContainer;
    Vec2 step;
    std::vector<Ref<Node>> dontDestroyLines;
    std::vector<Ref<Button>> paylineButtons;
    std::vector<Ref<Label>> buttonTexts;
    int hovered = -1;
};

} // namespace Platform::Games::SL_YOTR
