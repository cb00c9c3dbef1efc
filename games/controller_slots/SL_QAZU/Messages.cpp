/*
 * Reads the server's place texts and symbol triples into the forms that the reels use, and draws a
 * random column. Texts that Ack::ParsePair cannot read are skipped, so a result can be shorter
 * than its input.
 */
#include "Messages.h"

namespace Platform::Games::SL_QAZU::Helper {

// The text names the row first and Place the column: "1,2" becomes col 2, row 1.
std::vector<Place> ConvertToCoordinates(const std::vector<std::string>& texts) {
    std::vector<Place> places;
    for (const std::string& text : texts)
        if (const auto pair = Ack::ParsePair(text)) places.push_back({.col = pair->second, .row = pair->first});
    return places;
}

std::vector<int> ConvertSymbolToPos(const std::vector<std::string>& texts) {
    std::vector<int> rows;
    for (const std::string& text : texts)
        if (const auto pair = Ack::ParsePair(text)) rows.push_back(pair->first);
    return rows;
}

int findSymbolID(int row, int col, const std::vector<std::vector<int>>& triples) {
    for (const std::vector<int>& triple : triples)
        if (triple.size() >= 3 && triple[0] == row && triple[1] == col) return triple[2];
    return -1;
}

// An exception outside 0 to 4 removes nothing, leaving five choices.
int GetRandomIndexExcept(int exception) {
    std::vector<int> choices;
    for (int index = 0; index < 5; ++index)
        if (index != exception) choices.push_back(index);
    return Random::Pick(choices);
}

} // namespace Platform::Games::SL_QAZU::Helper
