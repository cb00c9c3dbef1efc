#pragma once

#include "SlotBehaviour.h"
#include "kit/widgets/LineConnector.h"

namespace Platform::Games::SL_JAVU {

/// Draws each pay line that the board shows through the cells of its definition, and takes the lines away with the
/// wins. Ways have no lines to draw.
class PaylineDrawing : public Component {
public:
    PaylineDrawing(SlotBehaviour& board, GameAudio& audio);

    /// At every init.
    void SetLines(std::vector<std::vector<int>> definitions) { lines = std::move(definitions); }
    /// Whether the line of that id has a drawing.
    bool HasLine(int lineId) const { return lineId >= 0 && lineId < int(lines.size()); }

private:
    void Awake() override;
    void Show(const std::vector<WinLine>& shown);
    void Clear();

    Ref<SlotBehaviour> board;
    Ref<Node> layer;
    std::vector<std::vector<int>> lines;
    std::vector<Ref<LineConnector>> drawn;
};

} // namespace Platform::Games::SL_JAVU
