#pragma once

#include "kit/line_slot/PayoutCalculation.h"

namespace Kit::LineSlot {

/// Pay lines as the scene's own pictures, made once, one for each line the game draws: a line shows by switching its
/// picture on and playing its frames, and a button of the line's shows it while pointed at, from the server's first
/// data on. A game derives, makes each line's nodes in `MakeLine` and calls `MakeLines` from its constructor.
class LinePictures : public Component {
public:
    /// What shows a line, and what shows it while pointed at.
    struct Line {
        /// Switched on while the line shows.
        Ref<Node> picture;
        /// Played while the line shows, and stopped with it.
        std::vector<Ref<ImageAnimation>> frames;
        Ref<Node> button;
    };

    /// In a group "Paylines" over the reels.
    template <class Game> static Game& Build(Reels& reels) {
        Node& holder = Group(reels.GetNode(), "Paylines");
        return holder.Add<Game>(holder, reels);
    }
    explicit LinePictures(Reels& reels) : reels(reels) {}

    /// The buttons react from here on.
    void SetLines(std::vector<PayLine> lines);
    /// A line that the scene has no picture for shows nothing. A static line is the previewed one, which goes when the
    /// next preview comes or the pointer leaves.
    void GeneratePayoutLinesBackend(int index, bool isStatic);
    /// A line that also won goes off with its preview.
    void ResetStaticLine();
    void ResetLines();
    /// The cells of a line, as the server's lines give them.
    std::vector<Cell> CellsOf(int line) const;

protected:
    /// Makes `count` lines in `holder`, in their order, and lets their buttons preview them.
    void MakeLines(Node& holder, int count);
    /// The nodes of one line, counted from 0.
    virtual Line MakeLine(Node& holder, int line) = 0;

    Ref<Reels> reels;

private:
    void Show(const Line& line);
    static void Hide(const Line& line);

    std::vector<PayLine> lines;
    std::vector<Line> Staticpaylines;
    std::optional<int> TempObj;
    bool socketConnected = false;
};

} // namespace Kit::LineSlot
