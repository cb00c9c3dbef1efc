#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_KOTI {

using namespace Kit;

/// What this game's init has beside the template's: the line counts that line plus and minus step through.
struct ForgeInit {
    std::vector<int> LinesCount;
};

inline ForgeInit ReadForgeInit(const Json& init) {
    ForgeInit read;
    const Json& counts = init["gameData"]["LinesCount"];
    if (counts.IsArray())
        for (const Json& count : counts.Items())
            if (count.IsInteger()) read.LinesCount.push_back(count.AsInt());
    return read;
}

} // namespace Platform::Games::SL_KOTI
