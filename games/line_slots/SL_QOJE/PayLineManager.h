#pragma once

#include "Messages.h"
#include "kit/line_slot/PayoutCalculation.h"

namespace Platform::Games::SL_QOJE {

/// The vault's pay lines: polylines drawn through the cells of a line's rows in the line's colour, and a marker for
/// each line at the reels' edges that shows the line bet and, pointed at once the game is set up, draws its line.
class PayLineManager : public PayoutCalculation {
public:
    static PayLineManager& Build(Reels& reels, std::vector<Color> lineColors);
    PayLineManager(Reels& reels, std::vector<Color> lineColors);

    /// One point on each reel, at the centre of the row that the line names there.
    Polyline& GeneratePayLine(const PayLine& rows, Color color, bool isStatic);
    Color LineColor(int line) const { return lineColors.at(Wrap(line, int(lineColors.size()))); }

    /// The markers of the server's lines; until then none shows and none previews.
    void ShowMarkers(int count);
    /// In the bet's own decimal form.
    void populateLineBetOnDiamonds(double lineBet);
    void FadeMarker(int line, float alpha, float seconds);
    void FadeMarkers(float alpha, float seconds);

private:
    void BuildMarker(Node& holder, int line, int count);

    Ref<Reels> grid;
    std::vector<Color> lineColors;
    std::vector<Ref<Node>> markers;
    std::vector<Ref<Label>> markerTexts;
    bool connected = false;
};

} // namespace Platform::Games::SL_QOJE
