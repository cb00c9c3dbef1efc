#pragma once

#include "Widgets.h"
#include "kit/keno/PayRows.h"

namespace Platform::Games::KN_MUVO {

/// What each number of hits pays for the picks and the bet. During a draw it follows the hits.
class PaytableView : public Component {
public:
    PaytableView(Node& panel, Game game);

private:
    void UpdatePaytableDisplay();
    void Highlight(int hits, Color color, float strength);

    Game game;
    Keno::PayRows rows;
    Ref<Node> prompt;
    int currentHitsDuringAnimation = 0;
    int resultHits = 0;
};

} // namespace Platform::Games::KN_MUVO
