#pragma once

#include "kit/Kit.h"

namespace Kit::Managed {

/// How a strip behind a window is laid out, turns and lands. Heights are the strip's own, in its window.
struct StripWindowOptions {
    /// The window; the strip shows only inside it.
    Vec2 size{150, 150};
    /// The pictures that stand in the window at rest, the first at the top, one `pitch` apart around its centre.
    int results = 1;
    /// Pictures carried beyond the results, one `pitch` apart, that pass the window while the strip turns; they must
    /// cover it over the whole pass and landing.
    int fillersAbove = 2;
    int fillersBelow = 0;
    float pitch = 200;
    Vec2 picture{150, 150};
    std::string sprite;
    /// Where the strip stands at rest.
    float rest = 0;
    /// A pass runs from this height to that one, and starts over.
    float loopFrom = 0;
    float loopTo = -400;
    float loopDuration = 0.8f;
    Ease loopEase = Ease::Linear;
    /// A landing runs from this height to rest.
    float settleFrom = 300;
    float settleDuration = 0.5f;
    Ease settleEase = Ease::OutSine;
    /// The names of the pictures, by their place among the results and among the fillers (those above first).
    std::function<std::string(int index)> resultName = [](int index) { return fmt::format("Result{}", index); };
    std::function<std::string(int index)> fillerName = [](int index) { return fmt::format("Filler{}", index); };
};

/// A strip that turns behind a masked window: at rest its results stand in the window, and while it turns its fillers
/// pass it. It lands on whatever its results show. The window is the node that it is built on; the strip is the
/// window's child "Strip".
class StripWindow : public Component {
public:
    /// A window of that name, centred at `at` in `parent`, with its strip at rest.
    static StripWindow& Build(Node& parent, std::string name, Vec2 at, StripWindowOptions options);
    StripWindow(Node& window, StripWindowOptions options);

    /// Its passes start over from the first, endlessly.
    void Turn();
    /// Until the pass under way has ended; at once when it does not turn.
    Routine EndPass() const;
    /// Lands from `settleFrom`, ending any pass at once.
    void Land();
    /// At rest at once.
    void Rest();
    /// Ends its motion where it stands.
    void Kill() { motion.Kill(); }
    /// Its pass or landing; awaiting it waits until a landing has settled.
    const Tween& Motion() const { return motion; }

    Node& Strip() const { return *strip; }
    Image& Result(int index) const { return *results.at(std::size_t(index)); }
    const std::vector<Ref<Image>>& Results() const { return results; }
    const std::vector<Ref<Image>>& Fillers() const { return fillers; }

private:
    StripWindowOptions options;
    Ref<Node> strip;
    std::vector<Ref<Image>> results, fillers;
    Tween motion;
    int passes = 0;
};

} // namespace Kit::Managed
