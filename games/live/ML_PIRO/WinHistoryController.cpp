/*
 * Shows each result in several views at once: a card on the strip, a column of dots in each of the
 * two graphs, a card in the grid, and the percentages. Single results from OnResult and lists from
 * LoadStats both go through Add, where totalResults is the index that places the new cards and
 * dots. The callers of Add refresh the percentages afterwards, so a long list does that once.
 * StatPanelClicked switches between the small and the big panel by tweens, and the fading labels
 * start again once the panel is small.
 */
#include "WinHistoryController.h"
#include "Look.h"
#include "kit/widgets/ButtonAnimator.h"

namespace Platform::Games::ML_PIRO {

constexpr Vec2 smallStatPanel{1030, 190}, bigStatPanel{1081.6f, 744.3838f}, cardPanelStartPos{70, -56};
/// The labels' place: the open chart moves the strip over it, so there they take the gap by the chart button.
constexpr Vec2 infoAt{-382, -56}, infoAtOpen{319, -56};
// Distances between the centres of neighbouring cards, dots and graph rows. Window sizes and
// scroll offsets are worked out from them, but the grid's row height of 74 is written out in
// UpdateGrid.
constexpr float cardPitch = 50, dotPitch = 34, graphRowHeight = 42;
constexpr int stripCards = 13, graphColumns = 24, gridColumns = 20;

/// The content of a clipping window. It has no size, and starts at `origin`.
static Node& Window(Node& parent, std::string name, Vec2 at, Vec2 size, Vec2 origin) {
    Node& window = Panel(parent, std::move(name),
                         {.at = at, .size = size, .fill = Rgb(0xffffff, 0.08f), .radius = 10, .clips = true});
    // Origin keeps the fixed offset and Content is the part that scrolls, so callers can treat a
    // Content position of 0 as unscrolled.
    return window.AddChild("Origin", {.at = origin}).AddChild("Content");
}

WinHistoryController::WinHistoryController(Node& node) {
    Shape plate = Plate();
    plate.fill = Gradient::Vertical(Rgb(0x2a1146), Rgb(0x140822));
    statPanel =
        Panel(node, "StatPanel", {.anchor = Anchor::Top, .size = smallStatPanel, .style = plate, .blocksInput = true});
    // Thirteen cards 50 apart need a width of 650, with the first centred at -300 and the last at
    // 300.
    InnerCardPanel =
        Window(node, "Strip", cardPanelStartPos, {cardPitch * stripCards, 80}, {-cardPitch * (stripCards - 1) / 2, 0});
    CardPanel = node["Strip"];
    RoadMapButton = RoundButton(node, "RoadMap", {.at = {455, -56}, .size = {80, 80}, .icon = "chart-line"});
    RoadMapButton->GetNode().Add<ButtonAnimator>(PressScaling{.relative = true,
                                                              .duration = 0.1f,
                                                              .releaseDuration = 0.15f,
                                                              .releaseEase = Ease::OutBack,
                                                              .releasesWhenNotInteractable = true,
                                                              .pressesWhenNotInteractable = true,
                                                              .returnsOnExit = true,
                                                              .exitDuration = 0.1f});
    RoadMapButton->onClick.Add(this, [this] { StatPanelClicked(); });
    InfoObjects = node.AddChild("Info", {.at = infoAt});
    // The labels lie on one spot and start transparent, since Carousel shows them one at a time.
    for (const char* text : {"LATEST CARDS", "SPOT A TREND", "OPEN THE CHART"}) {
        Cell(*InfoObjects, "Label", {}, {226, 38}, text, Gold).GetNode().Add<CanvasGroup>(0.f);
    }

    Node& small = node.AddChild("Shares", {.at = {0, -143}});
    BigStatPanel = node.AddChild("BigStatPanel");
    // The order of these two calls matters: BuildGraph places the outer shares by how many exist
    // already, so the ranks continue the row that the suits begin.
    symbolGraph = BuildGraph(small, "symbol", Suits, -190);
    textGraph = BuildGraph(small, "text", Ranks, -372);
    CardGridObject = Window(*BigStatPanel, "Grid", {0, -588}, {1016, 148}, {-cardPitch * (gridColumns - 1) / 2, 37});
    // The wording is negative: while the box is ticked, as it is at first, OnResult leaves the
    // panel closed.
    AutoOpenToggle = Checkbox(*BigStatPanel, "AutoOpen",
                              {.at = {0, -702}, .size = {560, 50}, .text = "Do not open after each round", .on = true});
    BigStatPanel->SetActive(false);
    UpdatePercentages();
}

// Makes one row for each key, with its two percentage labels, and the scrolling window for the
// dots. The keys of both graphs share one map, so no suit may have the same name as a rank.
WinHistoryController::Graph WinHistoryController::BuildGraph(Node& small, const std::string& name,
                                                             const std::vector<std::string>& keys, float top) {
    const float height = graphRowHeight * float(keys.size());
    for (std::size_t row = 0; row < keys.size(); ++row) {
        const std::string& key = keys[row];
        const Color ink = IsRed(key) ? Rgb(0xff5a6a) : IsAmong(Ranks, key) ? Gold : Color::White;
        // The outer shares are centred for seven: the first gets x = 142 * (0 - 3) = -426 and the
        // seventh 426. The inner ones go down by rows, the first at half a row under `top`.
        const float x = 142 * (float(shares.size()) - 3), y = top - graphRowHeight * (float(row) + 0.5f);
        Mark(small, key, {x - 44, 0}, 38, ink);
        Mark(*BigStatPanel, key, {-486, y}, 32, ink);
        shares[key] = {.inner = Cell(*BigStatPanel, key, {-400, y}, {110, 36}),
                       .outer = Cell(small, key, {x + 22, 0}, {88, 36})};
    }
    // The origin puts dot row 0 level with its label: four rows give a height of 168 and an offset
    // of (168 - 42) / 2 = 63 above the window's centre.
    Node& dots = Window(*BigStatPanel, "GraphLine_" + name, {100, top - height / 2}, {dotPitch * graphColumns, height},
                        {-dotPitch * (graphColumns - 1) / 2, (height - graphRowHeight) / 2});
    return {keys, dots.Add<Polyline>(std::vector<Vec2>{}, 3.f, Gold)};
}

void WinHistoryController::OnResult(const StatEntry& card) {
    Add(card);
    UpdatePercentages();
    if (!AutoOpenToggle->IsOn() && !isStatPanelOpen) StatPanelClicked();
}

void WinHistoryController::LoadStats(const std::vector<std::string>& stats) {
    // A room that brings no results leaves the history as it stands.
    if (stats.empty()) return;
    ClearHistory();
    for (const std::string& text : stats) {
        const Result<StatEntry> card = ParseRecord<StatEntry>(text);
        // An unreadable record is logged and skipped, and one without a rank or a suit is skipped
        // silently, so neither takes up a column.
        if (!card) Log::Warning("WinHistoryController: bad json: {}", text);
        else if (!card->resultCard.empty() && !card->resultSuit.empty()) Add(*card);
    }
    UpdatePercentages();
}

// The strip, the graphs and the grid all read totalResults as the index of the new card, so it may
// rise only after they are done. An unknown suit or rank is logged but still drawn and counted,
// and it adds to no share.
void WinHistoryController::Add(const StatEntry& sent) {
    StatEntry card{ToUpper(sent.resultCard), ToLower(sent.resultSuit)};
    // Accepts the singular too: "Heart" becomes "heart" and then "hearts", if that is among the
    // suits.
    if (IsAmong(Suits, card.resultSuit + "s")) card.resultSuit += "s";
    if (!IsAmong(Suits, card.resultSuit)) Log::Warning("Unknown suit '{}'", card.resultSuit);
    if (!IsAmong(Ranks, card.resultCard)) Log::Warning("Unknown card '{}'", card.resultCard);
    Card(*InnerCardPanel, "Card", {cardPitch * float(totalResults), 0}, card, Color::White, InkOf(card.resultSuit));
    // Scrolls only once the window is full: the fourteenth card stands at 650 and the content
    // moves to -50, which brings it to the thirteenth place.
    InnerCardPanel->SetX(-cardPitch * float(std::max(totalResults + 1 - stripCards, 0)));
    AddGraphDots(symbolGraph, card.resultSuit);
    AddGraphDots(textGraph, card.resultCard);
    UpdateGrid(card);
    ++totalResults;
}

void WinHistoryController::AddGraphDots(const Graph& graph, const std::string& key) {
    Node& dots = graph.line->GetNode();
    for (std::size_t row = 0; row < graph.keys.size(); ++row) {
        // True for the row that was drawn, whatever the colour of its suit. The other rows get a
        // small pale dot, so each result fills a whole column.
        const bool isRed = graph.keys[row] == key;
        const Vec2 at{dotPitch * float(totalResults), -graphRowHeight * float(row)};
        Picture(dots, isRed ? "RedDot" : "Dot",
                {.at = at,
                 .size = Vec2(isRed ? 22 : 9),
                 .sprite = "fx/circle",
                 .color = isRed ? Rgb(0xff3b4e) : Rgb(0xffffff, 0.3f)});
        if (!isRed) continue;
        graph.line->points.push_back(at);
        ++shares.at(key).count;
    }
    dots.SetX(-dotPitch * float(std::max(totalResults + 1 - graphColumns, 0)));
}

void WinHistoryController::UpdateGrid(const StatEntry& card) {
    // The card that was newest until now loses its highlight and takes the ordinary ink of its
    // suit.
    if (newestCard) newestCard->SetColor(IsRed(newestSuit) ? InkOf(newestSuit) : Rgb(0x08060d));
    const int row = totalResults / gridColumns;
    const Vec2 at{cardPitch * float(totalResults % gridColumns), -74 * row};
    newestCard =
        Card(*CardGridObject, card.resultCard + "|" + TrimEnd(card.resultSuit, "s"), at, card, Green, Color::White);
    newestSuit = card.resultSuit;
    // Keeps the last two rows in view: index 45 is row 2, column 5, at {250, -148}, and the
    // content moves up by 74, so rows 1 and 2 fill the window's height of 148.
    CardGridObject->SetY(74 * float(std::max(row - 1, 0)));
}

void WinHistoryController::UpdatePercentages() {
    for (const auto& [key, share] : shares) {
        // Three hits in eight results read "37.5%". The divisor is at least 1, so an empty history
        // reads "0.0%".
        const std::string text = FormatNumber(100.0 * share.count / std::max(totalResults, 1), "0.0") + "%";
        share.inner->SetText(text);
        share.outer->SetText(text);
    }
}

// The percentage texts keep their old values until the caller runs UpdatePercentages.
void WinHistoryController::ClearHistory() {
    totalResults = 0;
    for (auto& [key, share] : shares) share.count = 0;
    for (const Graph* graph : {&symbolGraph, &textGraph}) {
        graph->line->points.clear();
        graph->line->GetNode().DestroyChildren();
    }
    InnerCardPanel->DestroyChildren();
    CardGridObject->DestroyChildren();
}

void WinHistoryController::StatPanelClicked() {
    // The flag flips before the tweens run, so a result that arrives during the opening doesn't
    // toggle the panel back.
    const bool opens = isStatPanelOpen = !isStatPanelOpen;
    // The button stays off and the chart hidden until the resize completes, so the contents don't
    // show over a panel of the wrong size.
    RoadMapButton->SetInteractable(false);
    BigStatPanel->SetActive(false);
    InfoObjects->SetActive(false);
    InfoObjects->SetPosition(opens ? infoAtOpen : infoAt);
    InfoObjects->SetScale(opens ? 0.8f : 1.f);
    carousel.Stop();
    Tweens::Kill(CardPanel);
    Tweens::Kill(statPanel);
    Tweens::MoveX(*CardPanel, cardPanelStartPos.x - (opens ? 172 : 0), opens ? 0.55f : 0.2f);
    Tweens::Resize(*statPanel, opens ? bigStatPanel : smallStatPanel, opens ? 0.45f : 0.4f)
        .SetEase(Ease::OutCubic)
        .OnComplete([this, opens] {
            BigStatPanel->SetActive(opens);
            RoadMapButton->SetInteractable(true);
            if (!opens) ResyncInfoFadeAnimation();
        });
}

// A room entered while the chart is open starts the labels too: they take turns whatever the panel's size.
void WinHistoryController::ResyncInfoFadeAnimation() {
    // A fade still running would overwrite the alpha set on the next line.
    Tweens::KillInside(*InfoObjects);
    for (const Ref<Node>& label : InfoObjects->Children()) label->Require<CanvasGroup>().alpha = 0;
    InfoObjects->SetActive(true);
    RestartRoutine(carousel, Carousel());
}

// Runs until it is stopped. Each label takes 0.4 + 1 + 0.4 = 1.8 seconds, and the index wraps to 0
// after the last one.
Routine WinHistoryController::Carousel() {
    for (int index = 0;; index = (index + 1) % InfoObjects->ChildCount()) {
        co_await Tweens::Fade(InfoObjects->Child(index), 1, 0.4f).SetEase(Ease::InOutSine);
        co_await Wait(1);
        co_await Tweens::Fade(InfoObjects->Child(index), 0, 0.4f).SetEase(Ease::InOutSine);
    }
}

} // namespace Platform::Games::ML_PIRO
