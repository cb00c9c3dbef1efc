#pragma once

#include "Messages.h"
#include "kit/line_slot/Reels.h"

namespace Platform::Games::SL_VUXO {

/// The winning lines as polylines over the reels, coloured by how many symbols each pays for: three (green), four
/// (yellow), five (purple) or six (red). Each line has a dim copy that stays up while the lines are revealed and a
/// bright one that lights in turn. A meter beside the reels counts the lines of a group and fills a bar with the share
/// of all pay lines that won; then the lines light one after another, 0.3 s each once and 1 s each from then on, until
/// the next spin. Every wait runs in real time.
class LineGroups : public Component {
public:
    static constexpr int groupCount = 4;

    /// `meter` is where the group labels and their bars stand, in the units of `reels`' parent.
    static LineGroups& Build(Node& parent, const Reels& reels, std::array<Color, groupCount> colors, Place meter);
    LineGroups(Node& node, const Reels& reels, std::array<Color, groupCount> colors, Place meter);

    /// The pay lines of the init, for the shares of the bars and the meter at rest.
    void SetLineCount(int count);
    /// Draws one winning line, hidden, through the rows of `y_index`, one for each reel; a count of positions outside
    /// 3 to 6 joins no group and never shows.
    void GeneratePayoutLinesBackend(const std::vector<int>& y_index, int Count, int matCount);
    /// Replaces a display that runs. With `pauses` the lines stay up 2 s after the reveal; `onShown` hears the end of
    /// the reveal and that pause.
    void StartLinesRoutine(std::function<bool()> pauses, std::function<void()> onShown);
    /// Takes every line away and stops the display.
    void ResetLines();
    bool IsShowing() const { return LineSequence.IsRunning(); }

private:
    struct Lines {
        Ref<Label> label;
        Ref<Image> bar;
        std::vector<Ref<Node>> enabled, disabled;
    };

    Routine LineRoutine(std::function<bool()> pauses, std::function<void()> onShown);
    void ResetTexts() const;
    /// Each of a group's lines lit alone for so long, with its label up and the one before it down.
    Routine Cycle(int group, int before, double seconds);
    void HideAll(const Ref<Node>& container) const;

    Ref<const Reels> reels;
    std::array<Color, groupCount> colors;
    Ref<Node> LineContainerEnable, LineContainerDisable;
    Ref<Label> SlotLines_Text;
    std::array<Lines, groupCount> groups;
    int numberOfLines = 0;
    RoutineHandle LineSequence;
};

} // namespace Platform::Games::SL_VUXO
