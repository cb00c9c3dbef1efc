/*
 * Turns the server's init and spin messages into the configuration and the outcome that the game
 * plays from. ConvertToGameConfig has to come first, because ConvertServerResponseToSpinResult
 * takes the reel count, the row count and the paylines from the JavuConfig it returns. On the way,
 * symbol names go through NormalizeSymbolName and CastOfName to a picture, and pays go through
 * ReadPayTable. A spin's grid goes through ReadGrid, which fails the round rather than guess a
 * cell. WinDecimalPlaces stands apart: it reads the raw text again, since a parsed number no
 * longer tells how many digits were written. Nothing but the constant name table outlives a call.
 */
#include "InitDataConverter.h"

#include "kit/session/Answer.h"

#include <charconv>
#include <map>

namespace Platform::Games::SL_JAVU {

// The name must already be normalised: "milkcookie" is found, "Milk Cookie" is not. Several names
// may lead to one member, as "cup" and "cookie" both give Cookie. An empty or unlisted name gives
// none.
std::optional<Cast> CastOfName(std::string_view normalized) {
    // The transparent std::less<> lets find() compare a string_view directly, without building a
    // std::string for the lookup.
    static const std::map<std::string, Cast, std::less<>> table = {{"10", Cast::Ten},
                                                                   {"ten", Cast::Ten},
                                                                   {"a", Cast::Ace},
                                                                   {"ace", Cast::Ace},
                                                                   {"bell", Cast::Bell},
                                                                   {"bells", Cast::Bell},
                                                                   {"candle", Cast::Candle},
                                                                   {"cup", Cast::Cookie},
                                                                   {"cookie", Cast::Cookie},
                                                                   {"cookies", Cast::Cookie},
                                                                   {"milkcookie", Cast::Cookie},
                                                                   {"milkcookies", Cast::Cookie},
                                                                   {"deer", Cast::Deer},
                                                                   {"reindeer", Cast::Deer},
                                                                   {"gift", Cast::Gift},
                                                                   {"present", Cast::Gift},
                                                                   {"j", Cast::Jack},
                                                                   {"jack", Cast::Jack},
                                                                   {"k", Cast::King},
                                                                   {"king", Cast::King},
                                                                   {"moon", Cast::Moon},
                                                                   {"scatter", Cast::Moon},
                                                                   {"q", Cast::Queen},
                                                                   {"queen", Cast::Queen},
                                                                   {"santa", Cast::Santa},
                                                                   {"sock", Cast::Socks},
                                                                   {"socks", Cast::Socks},
                                                                   {"stocking", Cast::Socks},
                                                                   {"stockings", Cast::Socks}};
    const auto found = table.find(normalized);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

// The number is the enumerator's place in Cast, so Ten is "symbol/0" and Socks "symbol/12".
// Reordering the enum would change which picture each member shows.
std::string PictureOf(Cast cast) { return fmt::format("symbol/{}", int(cast)); }

namespace InitDataConverter {
namespace {

/// The first run that pays, for a list that does not say where it starts.
int InferMinimumMatch(const std::vector<double>& pays, int reels) {
    const int count = int(pays.size());
    // A short list is taken to end at the longest run: 3 pays on 5 reels start at run 3.
    // ReadPayTable returns before this for an empty list, which would give 6 here.
    if (count < reels) return std::max(1, reels - count + 1);
    // The pay of a run stands at offset + run. On 5 reels, five pays give offset -1, so run 1 is
    // pays[0]; six give 0, as the list then begins with an entry for run 0; seven give 1, so the
    // last entry still belongs to run 5.
    const int offset = count == reels + 1 ? 0 : std::max(0, count - reels) - 1;
    // Zero fails this comparison, and so does the NaN that Numbers puts in for an unreadable item.
    // A list in which no run passes starts at 1.
    for (int run = 1; run <= reels; ++run)
        if (offset + run < count && std::abs(pays[offset + run]) > std::numeric_limits<double>::denorm_min())
            return run;
    return 1;
}

std::vector<double> Numbers(const Json& list) {
    std::vector<double> numbers;
    // An item without a number becomes NaN instead of being dropped, because the place in the list
    // tells which run a pay is for. Anything but an array gives an empty list.
    if (list.IsArray())
        for (const Json& item : list.Items()) numbers.push_back(item.ToDouble().value_or(std::nan("")));
    return numbers;
}

/// Where the raw text has a JSON value, the index just past it.
std::size_t SkipValue(std::string_view text, std::size_t at) {
    // `at` must be on the value's first character. Only nesting and strings are followed, nothing
    // is validated. For a string that never closes, the result can lie past the end of the text,
    // so callers compare with >= and not ==.
    int depth = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            // Brackets and commas inside a string must not count, and a backslash takes the next
            // character with it, so that \" does not end the string.
            for (++at; at < text.size() && text[at] != '"'; ++at)
                if (text[at] == '\\') ++at;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            // A closing bracket at depth 0 belongs to the enclosing object and ends a bare value
            // such as a number: in {"a":1.50} the value stops before the brace. The comma below
            // does the same between members.
            if (depth-- == 0) return at;
        } else if (c == ',' && depth == 0) {
            return at;
        }
        // A string, or an object or array whose last bracket has just closed, includes its closing
        // character, hence the + 1.
        if (depth == 0 && (c == '"' || c == '}' || c == ']')) return at + 1;
    }
    return at;
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

/// The raw text of an object member's value, for the object that starts at `at`.
std::optional<std::string_view> RawMember(std::string_view text, std::size_t at, std::string_view key) {
    at = SkipBlanks(text, at);
    if (at >= text.size() || text[at] != '{') return std::nullopt;
    for (at = SkipBlanks(text, at + 1); at < text.size() && text[at] == '"';) {
        // The key is parsed as JSON rather than compared as raw text, so escapes in it are
        // resolved first.
        const Result<Json> name = Json::Parse(text.substr(at, SkipValue(text, at) - at));
        at = SkipBlanks(text, SkipValue(text, at));
        if (!name || at >= text.size() || text[at] != ':') return std::nullopt;
        const std::size_t from = SkipBlanks(text, at + 1), to = SkipValue(text, from);
        // The first member of that name wins. For a number the view may still hold blanks before
        // the comma or brace, which ScaleOf trims.
        if (name->AsString() == key) return text.substr(from, to - from);
        at = SkipBlanks(text, to);
        // After a value only a comma leads on to another member. The closing brace ends the search
        // with none, as does broken text.
        if (at >= text.size() || text[at] != ',') return std::nullopt;
        at = SkipBlanks(text, at + 1);
    }
    return std::nullopt;
}

/// The digits after the point of a decimal number as written, its exponent taken into account.
std::optional<int> ScaleOf(std::string_view number) {
    const std::string text = Trim(number);
    std::size_t at = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    int whole = 0, fraction = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) ++whole;
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) ++fraction;
    // At least one digit is needed, before or after the point: ".5" passes, while "-" and "null"
    // give none.
    if (whole + fraction == 0) return std::nullopt;
    int exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        // std::from_chars takes a minus but no plus, so a leading plus is stepped over. The
        // exponent must use up the rest of the text, or there is no scale.
        const std::string_view rest = std::string_view(text).substr(at + 1);
        const auto [end, error] =
            std::from_chars(rest.data() + (rest.starts_with('+') ? 1 : 0), rest.data() + rest.size(), exponent);
        if (error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
        at = text.size();
    }
    if (at != text.size()) return std::nullopt;
    // The exponent moves the point: "1.50" has 2 digits, "1.5e-3" has 1 + 3 = 4, "1.25e1" has 2 -
    // 1 = 1, and "5e2" is held at 0.
    return std::max(0, fraction - exponent);
}

/// A result whose grid cannot be read: told in the converter's words, and the round fails as an unreadable result does.
/// A grid of zeros in its place would show Santa on every cell as the round's outcome.
[[noreturn]] void Unreadable(const std::string& why) {
    Log::Error("{}", why);
    throw RoundFailure(RoundFailure::Kind::Unusable, why);
}

/// The result's grid as reels, from the first of its three forms that holds one, read as rows or as reels, whichever
/// its shape fits (rows first, so that a square grid is rows).
Matrix ReadGrid(const ServerSpinResponse& response, const ReelSetup& setup) {
    // A setup without a positive size falls back to 5 reels and 3 rows. The payload is read below
    // without a test, so the caller must have made sure that there is one.
    const int reels = setup.reelCount > 0 ? setup.reelCount : 5, rows = setup.rowCount > 0 ? setup.rowCount : 3;
    const ServerPayload& payload = *response.payload;
    // Only an empty outer list passes the choice on. A list that holds null rows or bad cells is
    // still the one chosen, and fails below.
    const ServerGrid& grid = !payload.matrix.empty()    ? payload.matrix
                             : !response.matrix.empty() ? response.matrix
                                                        : payload.reels;
    if (grid.empty())
        Unreadable("Invalid server matrix: payload.matrix, root matrix, and payload.reels are all null or empty.");
    // Every row and cell is read in the grid's own order, and only then is its shape looked at.
    std::vector<std::vector<int>> ids;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        if (!grid[row]) Unreadable(fmt::format("Invalid server data at row {0}: row is null", row));
        std::vector<int>& line = ids.emplace_back();
        for (const std::string& cell : *grid[row]) {
            const std::optional<int> id = ParseInt(cell);
            if (!id) Unreadable("Failed to parse symbol: " + cell);
            line.push_back(*id);
        }
    }
    const auto fits = [&ids](int lists, int each) {
        return int(ids.size()) == lists &&
               std::ranges::all_of(ids, [each](const std::vector<int>& list) { return int(list.size()) == each; });
    };
    // With 5 reels and 3 rows, three lists of five are rows and five lists of three are reels.
    // Every inner list must have the full length, so the indexing below stays within `ids`.
    const bool asRows = fits(rows, reels);
    if (!asRows && !fits(reels, rows))
        Unreadable(fmt::format("Invalid server matrix dimensions. Expected {0}x{1} rows or {2}x{3} reels.", rows, reels,
                               reels, rows));
    Matrix matrix(reels, std::vector<int>(rows));
    for (int reel = 0; reel < reels; ++reel)
        for (int row = 0; row < rows; ++row) matrix[reel][row] = asRows ? ids[row][reel] : ids[reel][row];
    return matrix;
}

/// Each cell as its index on the grid; a cell sent as null is skipped.
std::vector<int> FlattenPositions(const std::vector<std::optional<Slot::ServerPosition>>& cells, int reels) {
    std::vector<int> positions;
    for (const std::optional<Slot::ServerPosition>& cell : cells)
        if (cell) positions.push_back(Slot::FlatPosition(cell->row, cell->col, reels));
    return positions;
}

} // namespace

// Object and list forms are both gathered as (run, pay) pairs and then written from the longest
// run down, so that matchCounts and multipliers stay parallel. With 5 reels and no minMatch, [10,
// 20, 50] starts at run 3 and gives runs 5, 4, 3 with pays 50, 20, 10.
PayTable ReadPayTable(const ServerSymbolInfo& symbol, int reelCount) {
    const int reels = std::max(1, reelCount);
    PayTable table;
    std::vector<std::pair<int, double>> runs;
    if (symbol.payout.IsObject())
        for (const JsonMember& member : symbol.payout.Members()) {
            int run = 0;
            const auto [end, error] = std::from_chars(member.key.data(), member.key.data() + member.key.size(), run);
            const std::optional<double> pay = member.value.IsNumber() ? member.value.ToDouble() : std::nullopt;
            // The whole key must be a run from 1 to the reel count, so "3" counts while "3x", "0"
            // and, on 5 reels, "6" are passed over.
            if (error == std::errc() && end == member.key.data() + member.key.size() && run > 0 && run <= reels &&
                pay && std::isfinite(*pay))
                runs.emplace_back(run, *pay);
        }
    // An object without one usable entry also comes here and is read from `multiplier`. If that is
    // empty too, minMatch stays 0, which tells the caller to use the symbol's own.
    if (runs.empty()) {
        const std::vector<double> pays = Numbers(symbol.payout.IsArray() ? symbol.payout : symbol.multiplier);
        if (pays.empty()) return table;
        const int count = int(pays.size());
        const int first = symbol.minMatch >= 1 ? std::min(symbol.minMatch, reels) : InferMinimumMatch(pays, reels);
        // This is the same layout as in InferMinimumMatch. For first = 3 on 5 reels, six pays
        // start at index 3, five at 2 and three at 0. The max keeps a short list with a low
        // minMatch from starting before its front.
        int index = count == reels + 1 ? first : std::max(0, count - reels - 1 + first);
        for (int run = first; run <= reels && index < count; ++run, ++index)
            if (std::isfinite(pays[index])) runs.emplace_back(run, pays[index]);
        table.minMatch = first;
    }
    std::ranges::sort(runs);
    // Only the object form still has 0 here; after the ascending sort its shortest paid run is in
    // front.
    if (!runs.empty() && table.minMatch == 0) table.minMatch = runs.front().first;
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        table.matchCounts.push_back(run->first);
        table.multipliers.push_back(run->second);
    }
    return table;
}

int WinDecimalPlaces(std::string_view text, const ServerPayload& payload) {
    // Name and value are picked together, so that the raw text and the fallback speak of the same
    // amount. A present spinWin selects totalWin even when grandTotalWin is positive.
    const auto [field, value] = payload.spinWin             ? std::pair("totalWin", payload.totalWin)
                                : payload.grandTotalWin > 0 ? std::pair("grandTotalWin", payload.grandTotalWin)
                                : payload.winAmount > 0     ? std::pair("winAmount", payload.winAmount)
                                                            : std::pair("totalWin", payload.totalWin);
    // The written form keeps what a double loses: 1.50 gives 2 places here, though its value is
    // just 1.5.
    if (const std::optional<std::string_view> raw = RawMember(text, 0, "payload"))
        if (const std::optional<std::string_view> written = RawMember(*raw, 0, field)) {
            std::string number(*written);
            // An amount sent as a JSON string is unquoted first, as ScaleOf accepts no quotes.
            if (number.starts_with('"'))
                if (const Result<Json> quoted = Json::Parse(number)) number = quoted->AsString();
            if (const std::optional<int> scale = ScaleOf(number)) return *scale;
        }
    // Reached when the field is absent from the text or is not written as a decimal number; the
    // places are then worked out from the parsed value.
    return SpriteNumberFormatter::DecimalsUsed(value, mostAmountDecimals);
}

JavuConfig ConvertToGameConfig(const InitData& init) {
    Expect(init.uiData.paylines.symbols.has_value(), "symbols");
    JavuConfig javu;
    Slot::GameConfig& config = javu.common;
    config.reelCount = 5;
    // A game of 1024 ways has four rows on its reels; every other count three.
    config.rowCount = init.gameData.totalLines == 1024 ? 4 : 3;
    // A default that may be replaced twice: by a symbol that shows the moon or is named as
    // scatter, then by the id in the scatter feature, which has the last word.
    config.scatterSymbolId = 11;
    config.paylineCount = init.gameData.totalLines;
    config.paylines = init.gameData.lines;
    config.availableBets = init.gameData.bets;
    // The line count, raised to at least 1, is the second candidate, so a zero line count still
    // leaves a positive one.
    config.creditDivisor =
        Slot::FirstPositive({init.gameData.creditDivisor, double(std::max(1, init.gameData.totalLines))});
    javu.paysWays = init.gameData.totalLines == 243;
    javu.features = init.features;
    const ServerFeatures& features = init.features;

    // Every entry that cannot be used is told of before the whole list is refused.
    std::map<std::string, int> idOfName;
    const auto& symbols = *init.uiData.paylines.symbols;
    bool isFaulty = false;
    for (const ServerSymbolInfo& symbol : symbols) {
        const std::string name = symbol.name.value_or("");
        if (javu.sprites.contains(symbol.id)) {
            Log::Error("[SlotBehaviour] Init contains duplicate symbol id {0} ({1}).", symbol.id, name);
            isFaulty = true;
            continue;
        }
        const std::string normal = NormalizeSymbolName(name);
        // Names are compared in normalised form, so "Milk Cookie" and "milkcookie" collide. Two
        // different names of one cast member, such as "sock" and "stocking", do not. An empty name
        // is left to the cast lookup, which refuses it.
        if (const auto earlier = idOfName.find(normal); earlier != idOfName.end() && !normal.empty()) {
            Log::Error("[SlotBehaviour] Init contains duplicate symbol name '{0}' for ids {1} and {2}.", name,
                       earlier->second, symbol.id);
            isFaulty = true;
        } else if (!normal.empty()) idOfName.emplace(normal, symbol.id);
        const std::optional<Cast> cast = CastOfName(normal);
        if (!cast) {
            Log::Error("[SlotBehaviour] No assigned sprite matches init symbol id {0} named '{1}'.", symbol.id, name);
            isFaulty = true;
            continue;
        }
        javu.sprites.emplace(symbol.id, *cast);
        javu.mappedServerSymbolIds.push_back(symbol.id);
        if (cast == Cast::Moon || Contains(ToLower(name), "scatter")) config.scatterSymbolId = symbol.id;
        const PayTable pays = ReadPayTable(symbol, config.reelCount);
        javu.matchCounts[symbol.id] = pays.matchCounts;
        // The pays here and the runs in matchCounts come from the same PayTable and must keep the
        // same order.
        config.symbols.push_back({.id = symbol.id,
                                  .name = name,
                                  .multipliers = pays.multipliers,
                                  .minMatch = pays.minMatch > 0 ? pays.minMatch : symbol.minMatch});
    }
    // No list at all is the board's legacy order, which the board tells of itself.
    if (!symbols.empty() && (javu.sprites.empty() || isFaulty)) {
        if (javu.sprites.empty())
            Log::Error("[SlotBehaviour] None of the init symbols could be mapped to assigned sprites.");
        else
            Log::Error("[SlotBehaviour] Mapped {0} of {1} init symbols. Check the symbol names and sprite assignments "
                       "above.",
                       javu.sprites.size(), symbols.size());
        const char* reason = "The init symbol list could not be mapped to the assigned symbol sprites.";
        Log::Error("[SlotBehaviour] Initialization failed: {}", reason);
        throw RoundFailure(RoundFailure::Kind::Unusable, reason);
    }

    if (features.scatter && features.scatter->scatterSymbolId)
        config.scatterSymbolId = *features.scatter->scatterSymbolId;
    if (features.expandingWild && features.expandingWild->santaSymbolId)
        javu.expandingWildSymbolId = *features.expandingWild->santaSymbolId;
    if (features.extraGiftWilds && features.extraGiftWilds->giftSymbolId)
        javu.giftSymbolId = *features.extraGiftWilds->giftSymbolId;
    if (features.wildSubstitution) javu.wildSymbolIds = features.wildSubstitution->wildSymbolIds;
    // The fallback needs both ids settled, so it follows the two features above. The comparison
    // keeps one id from being listed twice.
    if (javu.wildSymbolIds.empty()) {
        javu.wildSymbolIds.push_back(javu.expandingWildSymbolId);
        if (javu.giftSymbolId != javu.expandingWildSymbolId) javu.wildSymbolIds.push_back(javu.giftSymbolId);
    }
    config.wildSymbolId = santaId;
    // The flags get a pass of their own, because the scatter and wild ids are final only after the
    // features have been read.
    for (Slot::SymbolInfo& symbol : config.symbols) {
        symbol.isWild = std::ranges::find(javu.wildSymbolIds, symbol.id) != javu.wildSymbolIds.end();
        symbol.isScatter = symbol.id == config.scatterSymbolId;
    }
    Log::Info("[SlotBehaviour] Built init symbol mapping for {0} symbols.", javu.sprites.size());
    return javu;
}

// The grid is read before any win, so an unreadable one throws before the rest is converted.
// extras.winDecimals keeps its 0 here: counting it takes the raw text, which WinDecimalPlaces is
// given and this function is not.
Outcome ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double serverBalance, double stake,
                                          const JavuConfig& config) {
    Expect(response.payload.has_value(), "a payload");
    const ServerPayload& payload = *response.payload;
    const int reels = config.common.reelCount;
    Outcome outcome;
    Slot::SpinResult& spin = outcome.spin;
    spin.resultMatrix = ReadGrid(response, config.common);
    // A spinWin that is present decides even at 0, and a negative one counts as 0. Only without it
    // are winAmount and totalWin tried.
    spin.winAmount =
        payload.spinWin ? std::max(0.0, *payload.spinWin) : Slot::FirstPositive({payload.winAmount, payload.totalWin});
    spin.grandTotalWin = payload.grandTotalWin > 0 ? payload.grandTotalWin
                         : payload.spinWin         ? std::max(0.0, payload.totalWin)
                                                   : spin.winAmount;
    // With a last balance of 100, a stake of 2 and a win of 5, a missing balance becomes 103. The
    // stake cannot take it below 0 before the win is added, and a negative stake counts as 0.
    // winAmount must be set by now.
    spin.balance =
        response.player.balance.value_or(std::max(0.0, serverBalance - std::max(0.0, stake)) + spin.winAmount);
    if (payload.paylineWins) {
        const std::vector<std::vector<int>>& lines = config.common.paylines;
        for (const ServerPaylineWin& win : *payload.paylineWins) {
            const auto line = std::ranges::find(lines, win.lineDefinition);
            // The line's place in the configured paylines is its id; a definition that is empty or
            // unknown leaves the server's lineIndex.
            const bool named = !win.lineDefinition.empty() && line != lines.end();
            std::vector<std::optional<Slot::ServerPosition>> cells = win.positions;
            // Only the first matchCount cells belong to the win: five cells with a count of 3 keep
            // three. The cut comes before null cells are skipped, so a null among them uses up a
            // place.
            cells.resize(std::min<std::size_t>(cells.size(), std::max(0, win.matchCount)));
            spin.winLines.push_back({.lineId = named ? int(line - lines.begin()) : win.lineIndex,
                                     .symbolId = win.symbolId,
                                     .positions = FlattenPositions(cells, reels),
                                     .winAmount = win.winInCredits});
        }
    } else if (!payload.waysWins.empty()) {
        // Ways wins have no payline, so each is numbered by its place in the result: 0, 1, 2.
        for (const ServerWaysWin& win : payload.waysWins)
            spin.winLines.push_back({.lineId = int(spin.winLines.size()),
                                     .symbolId = win.symbolId,
                                     .positions = FlattenPositions(win.matchedPositions, reels),
                                     .winAmount = win.winInCash > 0 ? win.winInCash : win.winInCredits});
    }
    outcome.extras.totalMultiplier = payload.totalMultiplier;

    for (const ServerColumn& column : payload.expandedWilds)
        if (column.col >= 0 && column.col < reels) outcome.extras.expandedWilds.push_back(column.col);
    // A gift counts only on a cell of the result's own matrix.
    for (const ServerGiftWild& gift : payload.extraGiftWilds) {
        const auto [row, col] = std::pair(gift.position.row, gift.position.col);
        // The matrix is indexed by column first, so `col` is tested before it selects the reel
        // whose length limits `row`.
        if (col < 0 || col >= int(spin.resultMatrix.size()) || row < 0 || row >= int(spin.resultMatrix[col].size()))
            continue;
        if (const int at = Slot::FlatPosition(row, col, reels); at >= 0)
            outcome.extras.gifts.emplace_back(at, gift.originalSymbolId);
    }
    if (payload.scatter) {
        outcome.extras.scatterPositions = FlattenPositions(payload.scatter->positions, reels);
        outcome.extras.scatterWin = payload.scatter->payout;
        outcome.extras.scatterTriggered = payload.scatter->triggered;
    }

    // An absent freeGames reads as a default record, so the lines below need no test for it.
    const Slot::ServerFreeGamesResult games = payload.freeGames.value_or(Slot::ServerFreeGamesResult());
    spin.freeSpinData = Slot::ConvertFreeGames(payload.freeGames, games.totalFreeGamesWin, false);
    // Either the free games or the scatter may announce the trigger, and the joint answer replaces
    // the flag that ConvertFreeGames left.
    const bool triggered = games.triggered || (payload.scatter && payload.scatter->freeGamesTriggered);
    spin.freeSpinData.isTriggered = triggered;
    // The scatter's count stands in only while the free games report no total. This must precede
    // the copy into extras.spinsAwarded below.
    if (triggered && payload.scatter && payload.scatter->spinsAwarded > 0 && games.totalAwarded == 0)
        spin.freeSpinData.spinsAwarded = payload.scatter->spinsAwarded;
    outcome.extras.awardsFreeGames = triggered;
    outcome.extras.spinsAwarded = spin.freeSpinData.spinsAwarded;
    // spinsWon takes the scatter's own award even where the free games carry a total, so it can
    // differ from spinsAwarded.
    if (payload.scatter && payload.scatter->freeGamesTriggered)
        outcome.extras.spinsWon = std::max(payload.scatter->spinsAwarded, 0);
    outcome.extras.totalFreeGamesWin = games.totalFreeGamesWin;
    return outcome;
}

} // namespace InitDataConverter
} // namespace Platform::Games::SL_JAVU
