#pragma once

#include "Pockets.h"

namespace Platform::Games::OT_SOVIK {

/// One spot of the table.
struct BetDefinition {
    std::string betType;
    /// The pockets that it covers.
    std::vector<int> numbers;
    /// An outside bet is sent by its type alone.
    bool isInside = true;
    Ref<Node> chipAnchor;
};

/// The betting layout: a button for every bet, the highlights under the pointer, and the marker of the winning number.
/// It owns the definitions, which stay where they are for as long as it lives.
class Board : public Object {
public:
    Board(Node& parent, Vec2 topLeft);

    const BetDefinition& StraightUp(int pocket) const { return *straightUps.at(pocket); }
    void SetLocked(bool locked);
    void StartWinNummberAnimation(int pocket);
    void StopWinNumberAnimation();

    Event<const BetDefinition*> onSpotTapped;
    Ref<Node> spots, chipRoot;

private:
    void AddNumbers();
    void AddLines();
    void AddOutsideBets();
    Node& AddCell(Vec2 at, Vec2 size, Color color, const std::string& text, float fontSize);
    Node& AddHighlight(Vec2 at, Vec2 size);
    const BetDefinition& AddSpot(BetDefinition bet, Vec2 at, Vec2 size, Ref<Node> ownHighlight = {});

    std::vector<std::unique_ptr<BetDefinition>> bets;
    std::array<const BetDefinition*, pocketCount> straightUps{};
    std::array<Ref<Node>, pocketCount> numberHighlights;
    Ref<Node> cells, highlights, WiningImage;
    Tween blink;
};

} // namespace Platform::Games::OT_SOVIK
