#pragma once

#include "core/services/Common.h"

#include <array>

namespace Platform::Core {

enum class JackpotTierType { Grand, Major, Minor, Mini };

inline constexpr std::array jackpotTiers{JackpotTierType::Grand, JackpotTierType::Major, JackpotTierType::Minor,
                                         JackpotTierType::Mini};

/// The tier's name on the wire.
inline std::string GetTierKey(JackpotTierType tier) {
    return std::array{"grand", "major", "minor", "mini"}.at(std::size_t(tier));
}

/// In any case; whatever names no tier is the grand one.
inline JackpotTierType ParseTier(std::string_view text) {
    for (const JackpotTierType tier : jackpotTiers) {
        if (EqualsIgnoreCase(Trim(text), GetTierKey(tier))) return tier;
    }
    return JackpotTierType::Grand;
}

inline std::string GetTierSprite(JackpotTierType tier) { return "panels/tier/" + GetTierKey(tier); }

} // namespace Platform::Core
