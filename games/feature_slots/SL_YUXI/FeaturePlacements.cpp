// The server places barrels, trains and respin prizes under keys of its own choosing, so they are recognised by their
// shape wherever they stand, and each of their keys goes by several names.

#include "FeaturePlacements.h"

namespace Platform::Games::SL_YUXI {

// Turns the undeclared members of a server response into placements in two passes, one for barrels
// and trains and one for respin prizes. Both passes start from the same three member lists, walk
// the JSON recursively and reduce each candidate to a rectangle of rows and columns on two boards
// laid side by side. The barrel pass reads a rectangle's size to tell barrels from trains, and
// removes barrels only after everything has been collected. The prize pass keys each amount by its
// rectangle, so the order in which the lists are walked decides which amount stays. Results come
// out ordered by column.
bool HasColumns(const Matrix& matrix, int reels) {
    if (int(matrix.size()) < reels) return false;
    return std::all_of(matrix.begin(), matrix.begin() + reels, [](const auto& column) { return column.size() >= 3; });
}

namespace FeaturePlacements {
namespace {

using Keys = std::initializer_list<std::string_view>;

constexpr int lastRow = 2;
// Columns run on from the first board into the second, so the highest index is one less than the
// columns of both together.
constexpr int lastColumn = 2 * boardReels - 1;

// These lists stay at namespace scope because an initializer_list does not own its elements; here
// the arrays behind them live as long as the lists do.
const Keys prizeCellLists = {"coveredPositions", "coveredSlots", "positions", "cells"};
const Keys prizeRows = {"row", "rowIndex", "startRow", "y"};
const Keys prizeColumns = {"col", "column", "columnIndex", "startCol", "reel", "reelIndex", "x"};
const Keys nestedRows = {"row", "rowIndex", "y"};
const Keys nestedColumns = {"col", "column", "columnIndex", "reel", "reelIndex", "x"};
const Keys heights = {"rowCount", "height", "rows"};
const Keys widths = {"columnCount", "colCount", "width", "columns"};
const Keys boardIndices = {"setIndex", "matrixSetIndex", "boardIndex"};
// The order is a priority: PrizeAmount tries these names one by one and takes the first that holds
// a number.
const Keys amounts = {"amount",      "value",          "cash",     "win",           "cashValue",   "winAmount",
                      "winInCash",   "winInCredits",   "payout",   "payoutAmount",  "prizeAmount", "awardAmount",
                      "creditValue", "creditsAwarded", "totalWin", "totalWinInCash"};
const Keys amountContainers = {"prize", "award", "reward", "result"};

/// The first member, in the object's own order, whose name is any of `keys`.
const Json* FindAny(const Json& object, Keys keys) {
    if (!object.IsObject()) return nullptr;
    // The object's order outranks that of the keys. A caller that needs its own priority passes
    // one key at a time, as PrizeAmount does.
    for (const JsonMember& member : object.Members())
        for (const std::string_view key : keys)
            if (EqualsIgnoreCase(member.key, key)) return &member.value;
    return nullptr;
}

std::optional<int> IntegerOf(const Json* value) { return value ? value->ToInt() : std::nullopt; }

// Accepts numbers and text that parses as a number, so an amount sent as a string still counts. A
// missing member, null, array or object gives nothing rather than 0.
std::optional<double> NumberOf(const Json* value) {
    if (!value || value->IsNull() || value->IsArray() || value->IsObject()) return std::nullopt;
    if (value->IsNumber()) return value->ToDouble();
    const std::optional<double> number = ParseDouble(Trim(value->AsString()));
    // Text that parses to an infinity or NaN counts as no number.
    if (number && !std::isfinite(*number)) return std::nullopt;
    return number;
}

// Shifts a board's own columns to the joined numbering: index 1 adds boardReels, while a missing
// or negative index adds 0. The index has no upper limit here; index 2 already puts column 0 past
// lastColumn, which the range checks of the callers' geometry reject.
int BoardOffset(const Json* holder) {
    if (!holder) return 0;
    const std::optional<int> board = IntegerOf(FindAny(*holder, boardIndices));
    return board ? std::max(0, *board) * boardReels : 0;
}

// Expects sorted values without duplicates. An empty or single-value list passes.
bool IsConsecutive(const std::vector<int>& values) {
    for (std::size_t index = 1; index < values.size(); ++index)
        if (values[index] != values[index - 1] + 1) return false;
    return true;
}

/// The rectangle that a list of cells fills, when it fills one without holes.
struct Block {
    int startRow = 0, startCol = 0, rowCount = 0, columnCount = 0;
};

// Reduces the cells to their distinct rows and columns, then compares that span with the number of
// cells. With offset 0, cells (0,1), (0,2), (1,1) and (1,2) give rows {0,1} and columns {1,2}, so
// 2 x 2 matches 4 cells and the block starts at row 0, column 1.
std::optional<Block> BlockOf(const std::vector<std::pair<int, int>>& cells, int offset) {
    std::vector<int> rows, columns;
    for (const auto& [row, column] : cells) {
        rows.push_back(row);
        columns.push_back(column + offset);
    }
    for (std::vector<int>* list : {&rows, &columns}) {
        // Sorting has to come first, because std::unique drops only neighbouring duplicates and
        // the range check reads the ends as minimum and maximum.
        std::ranges::sort(*list);
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    // Must precede the range check, since front() and back() are undefined on an empty vector.
    if (rows.empty() || columns.empty()) return std::nullopt;
    if (rows.front() < 0 || rows.back() > lastRow || columns.front() < 0 || columns.back() > lastColumn)
        return std::nullopt;
    // Three cells of a 2 x 2 span fail here, as 4 differs from 3; rows 0 and 2 without row 1 fail
    // as not consecutive.
    if (rows.size() * columns.size() != cells.size() || !IsConsecutive(rows) || !IsConsecutive(columns))
        return std::nullopt;
    return Block{rows.front(), columns.front(), int(rows.size()), int(columns.size())};
}

/// What a walk over the extension data of one result collects.
struct BarrelWalk {
    // Keyed by joined column, so a later barrel of the same kind in a column replaces the earlier
    // one.
    std::map<int, TwoSlotBarrelPlacement> twoSlot;
    std::map<int, ThreeSlotBarrelPlacement> threeSlot;
    std::vector<TrainPlacement> trains;

    // Sorts one cell list into a barrel, a train or nothing. The holder is the object that owns
    // the list and supplies the board index, payout and journey; without one the offset is 0 and
    // the train has neither payout nor journey.
    void Add(const Json& cellList, const Json* holder) {
        std::vector<std::pair<int, int>> cells;
        for (const Json& cell : cellList.Items()) {
            if (!cell.IsObject()) continue;
            const Json* row = cell.Find("row");
            const Json* column = cell.Find("col");
            // A cell that lacks either name is skipped, unlike one whose value is not an integer.
            if (!row || !column) continue;
            // A cell that names its place in anything but whole numbers makes the whole result unreadable.
            const std::optional<int> rowIndex = row->IsInteger() ? row->ToInt() : std::nullopt;
            const std::optional<int> columnIndex = column->IsInteger() ? column->ToInt() : std::nullopt;
            Expect(rowIndex && columnIndex, "a feature cell whose row and column are integers");
            cells.emplace_back(*rowIndex, *columnIndex);
        }
        const std::optional<Block> block = BlockOf(cells, BoardOffset(holder));
        if (!block) return;
        // Single-column shapes are settled first. Cells (0,1) and (1,1) make a two-slot barrel in
        // column 1 starting at row 0; adding (2,1) makes it a three-slot one, which needs no start
        // row.
        if (block->rowCount == 3 && block->columnCount == 1) {
            threeSlot[block->startCol] = {block->startCol};
            return;
        }
        if (block->rowCount == 2 && block->columnCount == 1) {
            twoSlot[block->startCol] = {block->startCol, block->startRow};
            return;
        }
        const std::optional<TrainVisualType> type = GetTrainVisualType(block->rowCount, block->columnCount);
        if (!type) return;
        TrainPlacement train{*type, block->startRow, block->startCol, block->rowCount, block->columnCount};
        if (holder) {
            train.payout = NumberOf(holder->Find("payout")).value_or(0);
            if (const Json* journey = holder->Find("trainJourney"); journey && journey->IsArray())
                for (const Json& amount : journey->Items())
                    if (const std::optional<double> number = NumberOf(&amount)) train.trainJourney.push_back(*number);
        }
        // The same train can be listed more than once, so type, start and size together identify
        // it.
        const auto same = std::ranges::find_if(trains, [&](const TrainPlacement& known) {
            return known.type == train.type && known.startRow == train.startRow && known.startCol == train.startCol &&
                   known.rowCount == train.rowCount && known.columnCount == train.columnCount;
        });
        if (same == trains.end()) {
            trains.push_back(std::move(train));
            return;
        }
        // A repeat updates only what it actually carries, so a mention without payout or journey
        // does not wipe out values already found.
        if (train.payout > 0) same->payout = train.payout;
        if (!train.trainJourney.empty()) same->trainJourney = std::move(train.trainJourney);
    }

    // Descends into a matched list as well, so lists nested deeper are still found. Array items
    // are passed on with no name and no holder; an object among them becomes the holder of its own
    // members.
    void Walk(std::string_view name, const Json& value, const Json* holder) {
        if (value.IsArray() && (EqualsIgnoreCase(name, "coveredPositions") || EqualsIgnoreCase(name, "coveredSlots")))
            Add(value, holder);
        if (value.IsObject())
            for (const JsonMember& member : value.Members()) Walk(member.key, member.value, &value);
        else if (value.IsArray())
            for (const Json& item : value.Items()) Walk({}, item, nullptr);
    }
};

/// The members of an object that its record does not declare.
std::vector<const JsonMember*> Undeclared(const Json& object, const std::vector<std::string_view>& declared) {
    std::vector<const JsonMember*> extra;
    if (!object.IsObject()) return extra;
    for (const JsonMember& member : object.Members())
        if (std::ranges::find(declared, member.key) == declared.end()) extra.push_back(&member);
    return extra;
}

/// The three extension maps of a result: the response's own, the payload's and its respin part's.
struct Extensions {
    std::vector<const JsonMember*> response, payload, respin;
};

// The lists hold pointers into the response, so they may be used only while it lives unchanged.
Extensions ExtensionsOf(const Json& response) {
    const Json& payload = response["payload"];
    return {Undeclared(response, responseKeys), Undeclared(payload, payloadKeys),
            Undeclared(payload["zazuVudor"], respinKeys)};
}

// Finds a prize's rectangle from a cell list if there is one, else from a start cell with optional
// size.
std::optional<Block> PrizeGeometry(const Json& object) {
    const int offset = BoardOffset(&object);
    if (const Json* list = FindAny(object, prizeCellLists); list && list->IsArray()) {
        std::vector<std::pair<int, int>> cells;
        for (const Json& cell : list->Items()) {
            const std::optional<int> row = IntegerOf(FindAny(cell, nestedRows));
            const std::optional<int> column = IntegerOf(FindAny(cell, nestedColumns));
            // An unreadable cell is left out here, whereas BarrelWalk::Add fails on one.
            if (row && column) cells.emplace_back(*row, *column);
        }
        // A list settles the matter: if its cells form no valid block, the object's own row and
        // column are not tried.
        return BlockOf(cells, offset);
    }
    std::optional<int> row = IntegerOf(FindAny(object, prizeRows));
    std::optional<int> column = IntegerOf(FindAny(object, prizeColumns));
    // The nested position only fills in whichever coordinate the object itself did not give.
    if (const Json* position = object.Find("position"); (!row || !column) && position && position->IsObject()) {
        if (!row) row = IntegerOf(FindAny(*position, nestedRows));
        if (!column) column = IntegerOf(FindAny(*position, nestedColumns));
    }
    if (!row || !column || *row < 0 || *row > lastRow || *column < 0 || *column + offset > lastColumn)
        return std::nullopt;
    // A missing, zero or negative size counts as 1.
    const Block block{*row, *column + offset, std::max(1, IntegerOf(FindAny(object, heights)).value_or(1)),
                      std::max(1, IntegerOf(FindAny(object, widths)).value_or(1))};
    // The start cell was checked above; this keeps the far edges on the boards too.
    if (block.startRow + block.rowCount > boardRows || block.startCol + block.columnCount > 2 * boardReels)
        return std::nullopt;
    return block;
}

// Direct amounts come before nested ones, so the containers are opened only when the object itself
// holds no number under these names.
std::optional<double> PrizeAmount(const Json& object) {
    for (const std::string_view key : amounts)
        if (const std::optional<double> amount = NumberOf(FindAny(object, {key}))) return amount;
    for (const std::string_view container : amountContainers)
        if (const Json* inside = FindAny(object, {container}); inside && inside->IsObject())
            for (const std::string_view key : amounts)
                if (const std::optional<double> amount = NumberOf(FindAny(*inside, {key}))) return amount;
    return std::nullopt;
}

using PrizeKey = std::tuple<int, int, int, int>;

// Records each object that has both a place and an amount, then descends regardless. For
// {"row":1,"col":2,"prize":{"value":5}} the outer object yields 5 at row 1, column 2, size 1 x 1;
// the inner one has no place and adds nothing.
void WalkPrizes(const Json& value, bool replaces, std::map<PrizeKey, double>& prizes) {
    if (value.IsObject()) {
        const std::optional<Block> block = PrizeGeometry(value);
        const std::optional<double> amount = block ? PrizeAmount(value) : std::nullopt;
        if (amount) {
            const PrizeKey key{block->startRow, block->startCol, block->rowCount, block->columnCount};
            // With replaces set the last amount for a rectangle wins, otherwise the first one
            // stays.
            if (replaces || !prizes.contains(key)) prizes[key] = *amount;
        }
        for (const JsonMember& member : value.Members()) WalkPrizes(member.value, replaces, prizes);
    } else if (value.IsArray()) {
        for (const Json& item : value.Items()) WalkPrizes(item, replaces, prizes);
    }
}

} // namespace

// Rows come first, and swapping them changes the type: 2 x 3 is HorizontalPurple, 3 x 2 is
// VerticalPurple. A size not listed, such as 3 x 3, gives nothing, and BarrelWalk::Add then drops
// the block.
std::optional<TrainVisualType> GetTrainVisualType(int rowCount, int columnCount) {
    if (rowCount == 2 && columnCount == 2) return TrainVisualType::Green;
    if (rowCount == 2 && columnCount == 3) return TrainVisualType::HorizontalPurple;
    if (rowCount == 2 && columnCount == 4) return TrainVisualType::Red;
    if (rowCount == 3 && columnCount == 2) return TrainVisualType::VerticalPurple;
    if (rowCount == 3 && columnCount == 4) return TrainVisualType::Golden;
    return std::nullopt;
}

Placements ConvertBarrelPlacements(const Json& response) {
    const Extensions extensions = ExtensionsOf(response);
    BarrelWalk walk;
    // The respin members go last, so their positive payouts and non-empty journeys override those
    // found earlier for the same train.
    for (const auto* map : {&extensions.response, &extensions.payload, &extensions.respin})
        for (const JsonMember* member : *map) walk.Walk(member->key, member->value, nullptr);

    // Runs after all walks, so it does not matter whether a barrel or its train was found first. A
    // train at column 2 that is 2 wide clears columns 2 and 3, whatever rows the barrels stand in.
    for (const TrainPlacement& train : walk.trains)
        for (int column = train.startCol; column < train.startCol + train.columnCount; ++column) {
            walk.twoSlot.erase(column);
            walk.threeSlot.erase(column);
        }
    Placements placements;
    // The maps iterate by ascending key, which puts the barrels in column order without a sort.
    for (const auto& [reel, barrel] : walk.twoSlot) placements.twoSlotBarrels.push_back(barrel);
    for (const auto& [reel, barrel] : walk.threeSlot) placements.threeSlotBarrels.push_back(barrel);
    placements.trains = std::move(walk.trains);
    // Trains of the same place keep the order in which they were found.
    std::vector<std::pair<std::tuple<int, int, std::size_t>, TrainPlacement>> order;
    for (TrainPlacement& train : placements.trains)
        order.push_back({{train.startCol, train.startRow, order.size()}, std::move(train)});
    // std::ranges::sort is not stable, so the index in the key breaks ties; the projection keeps
    // the trains themselves out of the comparison.
    std::ranges::sort(order, {}, [](const auto& entry) { return entry.first; });
    placements.trains.clear();
    for (auto& [key, train] : order) placements.trains.push_back(std::move(train));
    return placements;
}

std::vector<ZazuVudorPrizePlacement> ConvertZazuVudorPrizePlacements(const Json& response) {
    const Extensions extensions = ExtensionsOf(response);
    std::map<PrizeKey, double> prizes;
    // Respin members go first and overwrite one another; the payload and then the response only
    // fill rectangles that still have no amount.
    for (const JsonMember* member : extensions.respin) WalkPrizes(member->value, true, prizes);
    for (const JsonMember* member : extensions.payload) WalkPrizes(member->value, false, prizes);
    for (const JsonMember* member : extensions.response) WalkPrizes(member->value, false, prizes);

    std::vector<ZazuVudorPrizePlacement> placements;
    for (const auto& [key, amount] : prizes) {
        const auto [row, column, rows, columns] = key;
        placements.push_back({row, column, rows, columns, amount});
    }
    // The map ordered the prizes by row first, so they are sorted again by column. Its keys are
    // unique, so no two prizes tie and the order is fixed.
    std::ranges::sort(placements, {}, [](const ZazuVudorPrizePlacement& prize) {
        return std::tuple(prize.startCol, prize.startRow, prize.rowCount, prize.columnCount);
    });
    return placements;
}

} // namespace FeaturePlacements
} // namespace Platform::Games::SL_YUXI
