/*
 * Turns the server's config JSON into the ConfigMessage the game plays by, and makes random grids
 * for the first display. ConvertCloverHoardConfig drives it: it finds the lines, bets, symbols and
 * matrix, has them validated, and then reads the symbols and features and fills the base config
 * from them. What the game cannot do without ends in Fail, which throws, so a caller gets a
 * complete message or none. Optional fields fall back to defaults instead, some with a logged
 * warning.
 */
#include "GameDataConverter.h"

#include "kit/session/Answer.h"

namespace Platform::Games::SL_VUNO {

// The position in the table is the id, so 0 is Ace and 9 is Wild; reordering the names would make
// TryReadSymbols refuse the server's symbols. An id outside the table gives null.
const char* CloverHoardSymbolIds::GetName(int id) {
    static constexpr std::array<const char*, CloverHoardDefinition::SymbolCount> names = {
        "Ace",    "King",  "Queen", "Jack",         "Ten",        "BeerGlass", "GreenHat",
        "Magnet", "Cigar", "Wild",  "ScatterWheel", "UltraWheel", "JadeShrine"};
    return id >= 0 && id < int(names.size()) ? names[id] : nullptr;
}

namespace GameDataConverter {
namespace {

// Being noreturn, it can stand as the last statement of a function that returns a value.
[[noreturn]] void Fail(const std::string& why) { throw RoundFailure(RoundFailure::Kind::Unusable, why); }

// Booleans count as 1 and 0, and strings are parsed as numbers. Null, arrays and objects give
// nothing.
std::optional<double> ToNumber(const Json& value) {
    if (value.IsBool()) return value.AsBool() ? 1.0 : 0.0;
    if (value.IsNumber() || value.IsString()) return value.ToDouble();
    return {};
}

int ReadJsonInt(const Json& object, std::string_view key) {
    const Json& value = object[key];
    // A null field reads as 0, so callers cannot tell it from a real 0. Anything else that is no
    // integer throws; a fraction is rounded by ToInteger.
    if (value.IsNull()) return 0;
    if (const std::optional<int> number = ToInteger(value)) return *number;
    Fail(fmt::format("SL-VUNO field '{}' is not an integer.", key));
}

std::string ReadJsonString(const Json& object, std::string_view key) {
    const Json& value = object[key];
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    return value.ToString().value_or("");
}

std::vector<int> ReadJsonIntList(const Json& object, std::string_view key) {
    std::vector<int> list;
    // An unreadable item becomes 0 instead of being dropped, which keeps the later ones in place:
    // [5, null, 8] gives 5, 0, 8.
    for (const Json& item : object[key].Items()) list.push_back(ToInteger(item).value_or(0));
    return list;
}

/// A symbol's pays are kept as the server writes them: a pay of 0.5 stays 0.5 rather than rounding to a whole number.
double ReadJsonPay(const Json& object, std::string_view key) {
    const Json& value = object[key];
    if (value.IsNull()) return 0;
    if (const std::optional<double> number = ToNumber(value)) return *number;
    Fail(fmt::format("SL-VUNO field '{}' is not a number.", key));
}

std::vector<double> ReadJsonPayList(const Json& object, std::string_view key) {
    std::vector<double> list;
    // As in the integer list, an unreadable pay holds its place as 0, but fractions are kept.
    for (const Json& item : object[key].Items()) list.push_back(ToNumber(item).value_or(0));
    return list;
}

std::optional<double> TryReadJsonDouble(const Json& object, std::string_view key) {
    const Json& value = object[key];
    // Null is an ordinary absence and passes silently; only a value that is present but unreadable
    // is logged. Neither throws, so the caller chooses the default.
    if (value.IsNull()) return {};
    const std::optional<double> number = ToNumber(value);
    if (!number) Log::Warning("[SocketIO] Spin response field '{0}' is not a number and will not update the UI.", key);
    return number;
}

std::optional<bool> TryReadJsonBool(const Json& object, std::string_view key) {
    const Json& value = object[key];
    if (value.IsNull()) return {};
    if (value.IsBool()) return value.AsBool();
    // Words are tried before numbers and in any letter case. Then a number counts as true unless
    // it rounds to 0, so 2 is true and 0.4 is false.
    if (const std::optional<std::string> text = value.ToString()) {
        if (ToLower(*text) == "true") return true;
        if (ToLower(*text) == "false") return false;
    }
    if (const std::optional<int> number = ToInteger(value)) return *number != 0;
    Log::Warning("[SocketIO] Field '{0}' is not a boolean.", key);
    return {};
}

const Json* TryGetJsonObject(const Json& root, const Json& configFields, std::string_view key) {
    // The root has precedence: a value found there that is not an object gives null without a look
    // into configFields. The pointer leads into the message and lives no longer than it.
    const Json* found = root.Find(key);
    if (!found && &configFields != &root) found = configFields.Find(key);
    return found && found->IsObject() ? found : nullptr;
}

// Gives one list per payline, holding a row index for each reel. Only the types are checked here;
// lengths and row ranges are left to Validate.
std::vector<std::vector<int>> ReadLines(const Json& configFields) {
    const Json& lines = configFields["lines"];
    if (!lines.IsArray())
        Fail("SL-VUNO config field 'lines' is missing from both the root and 'gameData', or is not an array.");
    std::vector<std::vector<int>> result;
    for (std::size_t i = 0; i < lines.Size(); ++i) {
        const Json& line = lines[std::int64_t(i)];
        if (!line.IsArray()) Fail(fmt::format("SL-VUNO payline {0} is not an array.", i));
        std::vector<int>& rows = result.emplace_back();
        for (std::size_t j = 0; j < line.Size(); ++j) {
            const std::optional<int> row = ToInteger(line[std::int64_t(j)]);
            if (!row) Fail(fmt::format("SL-VUNO payline {0}, reel {1} is not an integer row index.", i, j));
            rows.push_back(*row);
        }
    }
    return result;
}

// An empty array passes here and is refused by Validate.
std::vector<double> TryReadBets(const Json& configFields) {
    const Json& bets = configFields["bets"];
    if (!bets.IsArray())
        Fail("SL-VUNO config field 'bets' is missing from both the root and 'gameData', or is not an array.");
    std::vector<double> result;
    for (std::size_t i = 0; i < bets.Size(); ++i) {
        const std::optional<double> bet = ToNumber(bets[std::int64_t(i)]);
        if (!bet) Fail(fmt::format("SL-VUNO bet at index {0} is not a number.", i));
        result.push_back(*bet);
    }
    return result;
}

const Json& TryFindSymbolArray(const Json& root) {
    // The array at the root wins over the nested one. The result refers into the message, so the
    // message must outlive it.
    if (root["symbols"].IsArray()) return root["symbols"];
    const Json& nested = root["uiData"]["paylines"]["symbols"];
    if (nested.IsArray()) return nested;
    Fail("SL-VUNO symbols are missing from both 'symbols' and 'uiData.paylines.symbols'.");
}

/// Ids and names must match the game's table exactly.
std::vector<CloverHoardSymbolInfo> TryReadSymbols(const Json& array) {
    // The exact count works together with the checks below: with SymbolCount entries, none out of
    // range and none repeated, every id of the table is present once.
    if (array.Size() != CloverHoardDefinition::SymbolCount)
        Fail(fmt::format("SL-VUNO config has {0} symbols; expected {1}.", array.Size(),
                         CloverHoardDefinition::SymbolCount));
    std::vector<CloverHoardSymbolInfo> symbols;
    std::set<int> seen;
    for (std::size_t i = 0; i < array.Size(); ++i) {
        const Json& entry = array[std::int64_t(i)];
        if (!entry.IsObject()) Fail(fmt::format("SL-VUNO symbol at index {0} is not a JSON object.", i));
        CloverHoardSymbolInfo symbol{.id = ReadJsonInt(entry, "id"),
                                     .name = ReadJsonString(entry, "name"),
                                     .group = ReadJsonString(entry, "group"),
                                     .description = ReadJsonString(entry, "description"),
                                     .payout3x = ReadJsonPay(entry, "payout3x"),
                                     .payout4x = ReadJsonPay(entry, "payout4x"),
                                     .payout5x = ReadJsonPay(entry, "payout5x"),
                                     .multipliers = ReadJsonPayList(entry, "multiplier")};
        const char* expected = CloverHoardSymbolIds::GetName(symbol.id);
        // The null test comes first because the name comparison below needs a real string. A
        // failed insert means the id was seen before.
        if (!expected || !seen.insert(symbol.id).second)
            Fail("SL-VUNO config contains a null, duplicate, or out-of-range symbol ID.");
        // The comparison is case-sensitive: "wild" is refused where "Wild" passes.
        if (symbol.name != expected) {
            const std::string shown = entry["name"].IsNull() ? "null" : symbol.name;
            Fail(fmt::format("SL-VUNO symbol ID {0} is named '{1}'; expected '{2}'.", symbol.id, shown, expected));
        }
        symbols.push_back(std::move(symbol));
    }
    return symbols;
}

// Refuses a message whose basic shape does not fit the game, before any symbol is read. Afterwards
// each payline has ReelCount entries, each from 0 to RowCount - 1, so they can index a grid
// directly.
void Validate(const Json& root, const Json* matrix, const std::vector<double>& bets,
              const std::vector<std::vector<int>>& lines) {
    const std::string id = root["id"].AsString("null");
    if (id != "SL-VUNO" && id != "initData")
        Fail(fmt::format("Unexpected config response id '{0}'; expected 'SL-VUNO' or 'initData'.", id));
    // The null test must stay first, as the reads after it dereference the matrix.
    if (!matrix || ReadJsonInt(*matrix, "x") != CloverHoardDefinition::ReelCount ||
        ReadJsonInt(*matrix, "y") != CloverHoardDefinition::RowCount)
        Fail(fmt::format("SL-VUNO requires a {0}x{1} matrix.", CloverHoardDefinition::ReelCount,
                         CloverHoardDefinition::RowCount));
    if (bets.empty()) Fail("SL-VUNO config contains no bet values.");
    if (lines.empty()) Fail("SL-VUNO config contains no server payline definitions.");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() != std::size_t(CloverHoardDefinition::ReelCount))
            Fail(fmt::format("Payline {0} must contain one row index for each of the {1} reels.", i,
                             CloverHoardDefinition::ReelCount));
        for (std::size_t j = 0; j < lines[i].size(); ++j)
            if (lines[i][j] < 0 || lines[i][j] >= CloverHoardDefinition::RowCount)
                Fail(fmt::format("Payline {0}, reel {1} contains invalid row index {2}.", i, j, lines[i][j]));
    }
}

void ReadFeatures(const Json& features, CloverHoardGameConfig& config) {
    const Json& ultra = features["ultraWheel"];
    config.hasUltraWheel = ultra.IsObject();
    for (int wheel = 0; wheel < 3; ++wheel) {
        // As given: a wheel takes only a whole table, but any awards tell the paytable its range.
        config.ultraAwards[wheel] = ReadJsonIntList(ultra, fmt::format("wheel{}Awards", wheel + 1));
        config.ultraRanges[wheel] = ReadJsonIntList(ultra, fmt::format("wheel{}Range", wheel + 1));
    }
    config.ultraMinTriggerCount = ReadJsonInt(ultra, "minTriggerCount");
    const Json& scatter = features["scatterWheel"];
    config.scatterWheelCount = ReadJsonInt(scatter, "wheelCount");
    for (const Json& table : scatter["wheels"].Items())
        config.scatterWheels.push_back({ReadJsonInt(table, "wheelId"), ReadJsonIntList(table, "awards")});
    config.jadeShrineMultiplier = ReadJsonInt(features["jadeShrine"], "multiplier");
    // An empty list leaves the multipliers that the config already holds.
    if (std::vector<int> multipliers = ReadJsonIntList(features["wildMultiplier"], "multipliers"); !multipliers.empty())
        config.wildMultipliers = std::move(multipliers);
    // The first key with a value of at least 1 wins: a maxCumulative of 0 with a
    // maxCumulativeMultiplier of 10 gives 10, but 5 and 10 give 5.
    for (const char* key : {"maxCumulative", "maxCumulativeMultiplier"})
        if (const int most = ReadJsonInt(features["wildMultiplier"], key); most >= 1 && !config.wildMaxCumulative)
            config.wildMaxCumulative = most;
    const Json& low = features["lowSymbolAnyPay"];
    config.lowAnyPay3x = ReadJsonInt(low, "payout3x");
    config.lowAnyPay4x = ReadJsonInt(low, "payout4x");
    config.lowAnyPay5x = ReadJsonInt(low, "payout5x");
}

} // namespace

std::optional<int> ToInteger(const Json& value) {
    const std::optional<double> number = ToNumber(value);
    // The range test precedes the cast because converting a double that does not fit an int is
    // undefined. NaN and the infinities are refused as well.
    if (!number || !std::isfinite(*number) || std::abs(*number) > 2147483647.0) return {};
    // The default rounding mode takes halves to the even neighbour.
    return int(std::nearbyint(*number));
}

ConfigMessage ConvertCloverHoardConfig(const Json& root) {
    if (!root.IsObject()) Fail("Could not decode the SL-VUNO config JSON.");
    const Json* gameData = root.Find("gameData");
    if (gameData && !gameData->IsObject()) Fail("SL-VUNO init field 'gameData' is not a JSON object.");
    // Lines, bets and the matrix may sit in "gameData" or directly at the root. From here on
    // configFields is the one that applies, and it is the root itself when there is no "gameData".
    const Json& configFields = gameData ? *gameData : root;

    const std::vector<std::vector<int>> lines = ReadLines(configFields);
    const std::vector<double> bets = TryReadBets(configFields);
    const Json& symbolArray = TryFindSymbolArray(root);
    // It is static because the matrix pointer may refer to it.
    static const Json defaultMatrix{{"x", CloverHoardDefinition::ReelCount}, {"y", CloverHoardDefinition::RowCount}};
    const Json* matrix = TryGetJsonObject(root, configFields, "matrix");
    // Only a message with "gameData" may omit its matrix; for a flat one the pointer stays null
    // and Validate refuses it.
    if (!matrix && gameData) matrix = &defaultMatrix;
    Validate(root, matrix, bets, lines);

    ConfigMessage message;
    CloverHoardGameConfig& config = message.config;
    config.symbols = TryReadSymbols(symbolArray);
    // A message without features plays with none: its line count then comes from the lines themselves.
    static const Json noFeatures = Json::Object();
    const Json& features = root["features"].IsNull() ? noFeatures : root["features"];
    if (!features.IsObject()) Fail("SL-VUNO config contains no feature data.");
    int totalLines = ReadJsonInt(features, "totalLines");
    // The line count is looked for in the features, then in configFields, and at last taken from
    // the lines. A stated count must agree with them: 20 stated with 25 lines supplied is refused.
    if (totalLines < 1) totalLines = ReadJsonInt(configFields, "totalLines");
    if (totalLines < 1) totalLines = int(lines.size());
    if (totalLines != int(lines.size()))
        Fail(fmt::format("SL-VUNO features.totalLines is {0}, but the server supplied {1} payline definitions.",
                         totalLines, lines.size()));
    ReadFeatures(features, config);
    const std::optional<double> betMultiplier = TryReadJsonDouble(features, "betMultiplier");
    // A multiplier that is absent, unreadable, zero or negative gives way to the line count, so 25
    // lines give 25.
    config.betMultiplier = betMultiplier && *betMultiplier > 0 ? *betMultiplier : double(totalLines);
    std::optional<bool> isSpecial = TryReadJsonBool(configFields, "isSpecial");
    // The root is asked only when "gameData" gave no answer; without "gameData" it has been read
    // already.
    if (!isSpecial && gameData) isSpecial = TryReadJsonBool(root, "isSpecial");
    config.isSpecial = isSpecial.value_or(false);

    Slot::GameConfig& base = config.base;
    base.reelCount = CloverHoardDefinition::ReelCount;
    base.rowCount = CloverHoardDefinition::RowCount;
    base.wildSymbolId = CloverHoardSymbolIds::Wild;
    base.scatterSymbolId = CloverHoardSymbolIds::ScatterWheel;
    base.paylineCount = totalLines;
    base.paylines = lines;
    base.availableBets = bets;
    for (const CloverHoardSymbolInfo& symbol : config.symbols) {
        // Looks for the word anywhere in the name or group, whatever its case, so the name
        // "ScatterWheel" alone marks a scatter.
        const auto is = [&](std::string_view word) {
            return Contains(ToLower(symbol.name), word) || Contains(ToLower(symbol.group), word);
        };
        // Pays go from five of a kind down to three: payouts of 5, 20 and 100 for three, four and
        // five become {100, 20, 5}.
        base.symbols.push_back({.id = symbol.id,
                                .name = symbol.name,
                                .multipliers = {symbol.payout5x, symbol.payout4x, symbol.payout3x},
                                .isWild = is("wild"),
                                .isScatter = is("scatter")});
    }

    const Json& player = root["player"];
    // A missing player or a null balance leaves playerBalance unset, whereas a balance that is
    // present but unreadable refuses the whole message.
    if (player.IsObject() && !player["balance"].IsNull()) {
        message.playerBalance = ToNumber(player["balance"]);
        if (!message.playerBalance) Fail("SL-VUNO init field 'player.balance' is not a number.");
    }
    // Jackpots are optional: values that do not convert are passed over and the rest of the
    // message still stands.
    if (const Json& values = root["jackpotData"]["values"]; values.IsObject())
        if (Result<JackpotValues> jackpots = values.As<JackpotValues>()) message.jackpots = *jackpots;
    return message;
}

// The grid is indexed by reel first, then by row. With fewer than two symbols there is nothing to
// draw, and each cell is 0.
Matrix GenerateInitialDisplayMatrix(int reelCount, int rowCount, int symbolCount) {
    Matrix matrix(reelCount, std::vector<int>(rowCount, 0));
    for (std::vector<int>& reel : matrix)
        for (int& id : reel) id = symbolCount < 2 ? 0 : Random::Range(0, symbolCount);
    return matrix;
}

} // namespace GameDataConverter
} // namespace Platform::Games::SL_VUNO
