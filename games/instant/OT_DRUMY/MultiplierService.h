#pragma once

#include "Messages.h"

namespace Platform::Games::OT_DRUMY {

/// How the server numbers catchers: 4 3 2 1 0 1 2 3 4 under 8 rows, and 4 3 2 1 0 0 1 2 3 4 under 9.
constexpr int DistanceFromCenter(int catcher, int rows) { return std::max(2 * catcher - rows, rows - 2 * catcher) / 2; }

/// One row count at one risk, for each catcher from the left.
struct MultiplierMapping {
    std::vector<double> fullMultipliers;
    std::vector<int> backendIndices;

    /// One of the catchers that carry the server's index, at random; the leftmost when none does.
    int ChooseCatcher(int backendIndex) const;
};

/// Spreads the server's centre-outward lists over the catchers. A mapping is kept until the game is left, whatever a
/// later configuration lists for it.
class MultiplierService {
public:
    void GenerateMappings(const PegDropGameData& data);
    void ClearCache();
    /// Null when the server gave no list for them.
    const MultiplierMapping* Find(int rowCount, const std::string& riskLevel) const;

private:
    std::map<std::pair<int, std::string>, MultiplierMapping> cachedMappings;
};

} // namespace Platform::Games::OT_DRUMY
