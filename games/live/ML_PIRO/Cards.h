/*
 * Builds the names of the bet options from a card's rank and suit, and turns those names into
 * words for the player.
 */
#pragma once

#include "Messages.h"

namespace Platform::Games::ML_PIRO {

inline const std::vector<std::string> Ranks{"K", "Q", "J"};
inline const std::vector<std::string> Suits{"spades", "hearts", "clubs", "diamonds"};

inline bool IsAmong(const std::vector<std::string>& list, const std::string& value) {
    return std::ranges::find(list, value) != list.end();
}

inline std::string Capitalized(const std::string& word) {
    // An empty word goes back as it is, since substr(1) on it would throw.
    return word.empty() ? word : ToUpper(word.substr(0, 1)) + word.substr(1);
}

inline std::string SuitOption(const std::string& suit) { return "specific_" + Capitalized(suit); }

/// The card's own option, its rank's and its suit's; none without a card.
inline std::vector<std::string> WinningOptions(const StatEntry& card) {
    if (card.resultCard.empty() || card.resultSuit.empty()) return {};
    // The K of spades wins for K_spades, K and specific_Spades.
    return {card.resultCard + "_" + card.resultSuit, card.resultCard, SuitOption(card.resultSuit)};
}

/// "K of spades", "Hearts", "Q".
inline std::string OptionName(const std::string& betOption) {
    // The prefix goes first: otherwise its own underscore would turn specific_Hearts into
    // "specific of Hearts".
    return Replace(Replace(betOption, "specific_", ""), "_", " of ");
}

inline bool IsRed(const std::string& suit) { return suit == "hearts" || suit == "diamonds"; }
inline Color InkOf(const std::string& suit) { return IsRed(suit) ? Rgb(0xd61f35) : Rgb(0x1b1826); }

} // namespace Platform::Games::ML_PIRO
