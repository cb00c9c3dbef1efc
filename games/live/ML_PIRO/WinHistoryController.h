#pragma once

#include "Messages.h"

namespace Platform::Games::ML_PIRO {

/// The room's drawn cards: a strip and seven shares, which open into two dot graphs and a grid. The newest results
/// stay in view.
class WinHistoryController : public Component {
public:
    /// `node` is the middle of the panel's top edge.
    explicit WinHistoryController(Node& node);

    void OnResult(const StatEntry& card);
    /// The history of the room entered, in place of what was shown: an empty list leaves none.
    void LoadStats(const std::vector<std::string>& stats);
    void ResyncInfoFadeAnimation();

private:
    struct Graph {
        std::vector<std::string> keys;
        /// Its node holds the dots, so that it follows them wherever they move.
        Ref<Polyline> line;
    };
    struct Share {
        int count = 0;
        Ref<Label> inner, outer;
    };

    Graph BuildGraph(Node& small, const std::string& name, const std::vector<std::string>& keys, float top);
    void Add(const StatEntry& sent);
    void AddGraphDots(const Graph& graph, const std::string& key);
    void UpdateGrid(const StatEntry& card);
    void UpdatePercentages();
    void ClearHistory();
    void StatPanelClicked();
    Routine Carousel();

    Ref<Node> statPanel, BigStatPanel, CardPanel, InnerCardPanel, CardGridObject, InfoObjects;
    Ref<Button> RoadMapButton;
    Ref<Toggle> AutoOpenToggle;
    Graph symbolGraph, textGraph;
    std::map<std::string, Share> shares;
    Ref<Image> newestCard;
    std::string newestSuit;
    int totalResults = 0;
    bool isStatPanelOpen = false;
    RoutineHandle carousel;
};

} // namespace Platform::Games::ML_PIRO
