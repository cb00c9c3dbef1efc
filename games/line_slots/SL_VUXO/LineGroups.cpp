/*
 * Turns each winning line into a hidden pair of polylines, bright and dim, sorts the pairs into
 * four groups by how many positions won, and plays them back in one coroutine. A spin adds its
 * lines first and then starts the display, which reads the groups while it waits, so they may
 * change only after `ResetLines` has stopped it. In each group `enabled` and `disabled` run in
 * parallel: the same index is the same line.
 */
#include "LineGroups.h"

namespace Platform::Games::SL_VUXO {
namespace {

/// Beyond the last reel the line runs on this far.
constexpr float tail = 120;
// Indexed by group like `colors` and `kinds`, so all three must keep one order.
constexpr std::array<std::string_view, LineGroups::groupCount> groupNames = {"Green", "Yellow", "Purple", "Red"};

} // namespace

LineGroups& LineGroups::Build(Node& parent, const Reels& reels, std::array<Color, groupCount> colors, Place meter) {
    // It takes the reels' own position and size, so that points from `CentreOf` fall on the
    // symbols.
    Node& node = parent.AddChild("WinLines", {.at = reels.GetNode().Position(), .size = reels.GetNode().Size()});
    return node.Add<LineGroups>(node, reels, colors, meter);
}

LineGroups::LineGroups(Node& node, const Reels& reels, std::array<Color, groupCount> colors, Place meter)
    : reels(reels), colors(colors) {
    // Added before the bright container, so the dim copies lie beneath the lit lines.
    LineContainerDisable = Group(node, "LineContainerDisable");
    LineContainerEnable = Group(node, "LineContainerEnable");

    Node& panel = Panel(*node.Parent(), "LineMeter",
                        {.anchor = meter.anchor,
                         .at = meter.at,
                         .size = meter.size,
                         .fill = Rgb(0x061a33, 0.72f),
                         .radius = 22,
                         .border = Rgb(0xffffff, 0.25f),
                         .borderWidth = 2});
    const Vec2 size = meter.size;
    // A meter of 150 by 560 gives a track of 28 by 500 centred 41 right of the middle, and text 70
    // wide centred 22 left of it, which keeps the two apart.
    const Vec2 track{28, size.y - 60};
    const float trackX = size.x / 2 - 34;
    Panel(panel, "Track", {.at = {trackX, 0}, .size = track + 8.0f, .fill = Rgb(0, 0.5f), .radius = 18});
    const TextStyle style{.font = Font::Display, .size = 40, .outline = {0.2f}, .lineSpacing = 0.92f};
    const Place text{Anchor::Center, {-22, 0}, {size.x - 80, size.y - 40}};
    SlotLines_Text = Text(panel, "SlotLines", {.at = text.at, .size = text.size, .text = "", .style = style});
    // The red bar lies at the back: each fills to the share of its group and of every group before it.
    for (int group = groupCount - 1; group >= 0; --group) {
        const std::string name(groupNames[group]);
        Image& bar =
            Picture(panel, name + "Bar", {.at = {trackX, 0}, .size = track, .color = colors[group], .radius = 14});
        bar.fill = Fill::BottomToTop;
        bar.SetFillAmount(0);
        groups[group].bar = bar;
        TextStyle own = style;
        own.color = colors[group];
        groups[group].label = Text(panel, name + "SlotLines", {.at = text.at, .size = text.size, .style = own});
        groups[group].label->GetNode().SetActive(false);
    }
}

void LineGroups::SetLineCount(int count) {
    numberOfLines = count;
    SlotLines_Text->SetText(fmt::format("{}\nLINES", count));
}

// `y_index` needs a row for every reel even if `Count` is smaller, since the line's end is taken
// from the last reel; `at` throws on a shorter one.
void LineGroups::GeneratePayoutLinesBackend(const std::vector<int>& y_index, int Count, int matCount) {
    const std::string name = !y_index.empty() && y_index[0] == 1 ? "Line2" : "Line";
    const auto clone = [&](Node& container) -> Polyline& {
        Polyline& line = container.AddChild(name, {.anchor = Anchor::Fill})
                             .Add<Polyline>(std::vector<Vec2>{}, name == "Line2" ? 11.0f : 10.0f);
        line.GetNode().SetActive(false);
        return line;
    };
    Polyline& bright = clone(*LineContainerEnable);
    Polyline& dim = clone(*LineContainerDisable);
    // Three positions give group 0 and six give group 3. Two give -1: the pair is still built, but
    // stays hidden in its containers until `ResetLines` destroys it.
    const int group = matCount - 3;
    if (group >= 0 && group < groupCount) {
        bright.SetColor(colors[group]);
        bright.glow = 10;
        dim.SetColor(colors[group].WithAlpha(0.5f));
        groups[group].enabled.emplace_back(bright.GetNode());
        groups[group].disabled.emplace_back(dim.GetNode());
    }
    const int reelCount = reels->Options().reels;
    for (int reel = 0; reel < std::min(Count, reelCount); ++reel)
        bright.points.push_back(reels->CentreOf({y_index.at(reel), reel}));
    const Vec2 last = reels->CentreOf({y_index.at(reelCount - 1), reelCount - 1});
    // The tail starts at the centre of the last reel, so with cells 180 wide it ends 30 past their
    // edge.
    bright.points.push_back(last + Vec2{tail, 0});
    dim.points = bright.points;
}

void LineGroups::StartLinesRoutine(std::function<bool()> pauses, std::function<void()> onShown) {
    RestartRoutine(LineSequence, LineRoutine(std::move(pauses), std::move(onShown)));
}

// Both callbacks are taken by value, so they live in the coroutine's frame across its waits.
Routine LineGroups::LineRoutine(std::function<bool()> pauses, std::function<void()> onShown) {
    const auto count = [this](int group) { return int(groups[group].enabled.size()); };
    static constexpr std::array<std::string_view, groupCount> kinds = {"\n3\nof\na\nkind", "\n4\nof\na\nkind",
                                                                       "\n5\nof\na\nkind", "\n6\nof\na\nkind"};
    for (int group = 0; group < groupCount; ++group)
        groups[group].label->SetText(std::to_string(count(group)) + std::string(kinds[group]));
    SlotLines_Text->GetNode().SetActive(false);

    double share = 0;
    for (int group = 0; group < groupCount; ++group) {
        if (count(group) == 0) continue;
        ResetTexts();
        Lines& lines = groups[group];
        lines.label->GetNode().SetActive(true);
        // The share adds up over the groups: of 20 lines, two green fill to 0.1 and one purple
        // then fills to 0.15, showing above the green. A line count of 0 leaves the bars empty
        // instead of dividing by it.
        share += numberOfLines > 0 ? double(count(group)) / numberOfLines : 0;
        lines.bar->SetFillAmount(0);
        Tweens::FillTo(*lines.bar, float(share), 0.2f);
        for (std::size_t line = 0; line < lines.enabled.size(); ++line) {
            lines.disabled[line]->SetActive(true);
            co_await WaitRealtime(0.1);
            lines.enabled[line]->SetActive(true);
        }
    }
    // Asked as the reveal ends: auto spin stopped meanwhile, or a run that ended with this spin, no longer pauses.
    if (pauses && pauses()) co_await WaitRealtime(2);
    Log::Info("Called");
    // `RegattaSlot` waits for this call and may then reset the lines, which ends the routine
    // before the rounds below.
    if (onShown) onShown();
    HideAll(LineContainerEnable);
    co_await WaitRealtime(1);

    for (int group = 0; group < groupCount; ++group) co_await Cycle(group, group - 1, 0.3);
    HideAll(LineContainerEnable);
    HideAll(LineContainerDisable);
    // Without a line in any group there is nothing to go round.
    if (std::ranges::all_of(groups, [](const Lines& lines) { return lines.enabled.empty(); })) co_return;
    // Runs until the routine is stopped or replaced. The check above ensures a wait in every
    // round; `Wrap` makes red the group before green.
    while (true)
        for (int group = 0; group < groupCount; ++group) co_await Cycle(group, Wrap(group - 1, groupCount), 1);
}

Routine LineGroups::Cycle(int group, int before, double seconds) {
    groups[group].label->GetNode().SetActive(true);
    if (before >= 0) groups[before].label->GetNode().SetActive(false);
    // The loop keeps its place in `enabled` across the waits, so the vector must not grow or be
    // cleared meanwhile.
    for (const Ref<Node>& line : groups[group].enabled) {
        line->SetActive(true);
        co_await WaitRealtime(seconds);
        line->SetActive(false);
    }
}

void LineGroups::HideAll(const Ref<Node>& container) const {
    for (const std::unique_ptr<Node>& line : container->ChildrenView()) line->SetActive(false);
}

void LineGroups::ResetTexts() const {
    for (const Lines& lines : groups) lines.label->GetNode().SetActive(false);
}

void LineGroups::ResetLines() {
    // Stopped first, as the routine still uses the nodes and vectors that go next.
    LineSequence.Stop();
    LineContainerDisable->DestroyChildren();
    LineContainerEnable->DestroyChildren();
    for (Lines& lines : groups) {
        lines.enabled.clear();
        lines.disabled.clear();
        lines.bar->SetFillAmount(0);
    }
    ResetTexts();
    SlotLines_Text->GetNode().SetActive(true);
}

} // namespace Platform::Games::SL_VUXO
