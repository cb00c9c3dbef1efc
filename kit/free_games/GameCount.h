#pragma once

#include "kit/Kit.h"
#include "kit/widgets/SpriteDigits.h"

namespace Kit {

/// A count of games on one line: a caption, a number, the word between and a second number ("FREE GAMES 3 OF 10").
/// Each part is a title of its own, placed and sized by the game, which gives its words too.
struct GameCountOptions {
    TextOptions caption;
    /// The first number, under the name `countName`.
    std::string countName = "Remaining";
    TextOptions count;
    TextOptions between;
    /// The second number, "Total".
    TextOptions total;
    /// The glyph sheet of both numbers.
    std::string glyphSheet = "digits";
};

struct GameCount {
    SpriteDigits count, total;

    /// Both numbers as they are, a sign and all.
    void Write(int first, int second) const {
        count.SetText(std::to_string(first));
        total.SetText(std::to_string(second));
    }
};

/// The parts of the count, in their order on `line`: "Caption", the first number, "Of", "Total".
GameCount BuildGameCount(Node& line, const GameCountOptions& options);

} // namespace Kit
