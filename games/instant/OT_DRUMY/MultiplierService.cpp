/*
 * Turns the server's centre-outward multiplier lists into one entry per catcher, cached by row
 * count and risk name. GenerateMappings fills the cache, Find reads it, and ChooseCatcher goes the
 * other way, from a server index to a catcher.
 */
#include "MultiplierService.h"

namespace Platform::Games::OT_DRUMY {
namespace {

MultiplierMapping GenerateMapping(int rowCount, const std::vector<double>& backend) {
    MultiplierMapping mapping;
    for (int catcher = 0; catcher <= rowCount; ++catcher) {
        // Under 8 rows catcher 1 gives |2 - 8| / 2 = 3, and so does catcher 7.
        const int index = DistanceFromCenter(catcher, rowCount);
        const bool listed = index < int(backend.size());
        if (!listed) Log::Error("Backend multiplier index {0} out of range!", index);
        // A short list still yields an entry for every catcher, with multiplier 1 and index 0, so
        // both vectors stay the same length.
        mapping.fullMultipliers.push_back(listed ? backend[std::size_t(index)] : 1);
        mapping.backendIndices.push_back(listed ? index : 0);
    }
    return mapping;
}

} // namespace

int MultiplierMapping::ChooseCatcher(int backendIndex) const {
    std::vector<int> candidates;
    // An index usually fits two catchers: under 9 rows, index 0 belongs to catchers 4 and 5.
    for (std::size_t catcher = 0; catcher < backendIndices.size(); ++catcher)
        if (backendIndices[catcher] == backendIndex) candidates.push_back(int(catcher));
    if (!candidates.empty()) return Random::Pick(candidates);
    Log::Error("No catchers found for backend index {0}!", backendIndex);
    return 0;
}

void MultiplierService::GenerateMappings(const PegDropGameData& data) {
    for (const PegDropRow& row : data.rows) {
        // A row's risks are matched to the names by position, so only positions present in both
        // lists are used.
        for (std::size_t risk = 0; risk < std::min(row.risks.size(), data.risks.size()); ++risk) {
            const std::pair key{row.Count(), data.risks[risk].name};
            const std::vector<double>& list = row.risks[risk].multipliers;
            if (list.empty() || cachedMappings.contains(key)) continue;
            cachedMappings.emplace(key, GenerateMapping(row.Count(), list));
            Log::Info("Generated multiplier mapping: Row={0}, Risk={1}, Catchers={2}", row.Count(), key.second,
                      row.Count() + 1);
        }
    }
}

void MultiplierService::ClearCache() {
    cachedMappings.clear();
    Log::Info("Multiplier cache cleared");
}

const MultiplierMapping* MultiplierService::Find(int rowCount, const std::string& riskLevel) const {
    const auto found = cachedMappings.find({rowCount, riskLevel});
    return found == cachedMappings.end() ? nullptr : &found->second;
}

} // namespace Platform::Games::OT_DRUMY
