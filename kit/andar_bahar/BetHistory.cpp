/*
 * Builds the table of past bets once, with hidden rows under shared column headings, and refills
 * those rows for each payload. Turning a page is a round trip: a pager button only raises
 * onPageWanted with the page to fetch, and the current page stays as it was. SetHistoryPage is
 * where the rows, the page counter and the buttons' state change together, so the numbers on
 * screen belong to the rows beside them.
 */
#include "kit/andar_bahar/BetHistory.h"

#include "kit/andar_bahar/FormatHelper.h"

namespace Kit::AndarBahar {
namespace {

// Rows lie 69 apart from y 292, so the tenth is centred at -329. An eleventh, at -398, would run
// into the pager at -424.
constexpr int rowCount = 10;

// The heading line and the cells in BuildRow both take their place from here. Rows are centred on
// the card, so one x serves for both.
struct Heading {
    const char* text;
    float x, width;
};
constexpr Heading number{"#", -462, 50}, roundId{"ROUND", -372, 126}, betTime{"TIME", -240, 130},
    result{"RESULT", -84, 160}, cards{"CARDS", 44, 84}, stake{"STAKE", 150, 116}, win{"WIN", 276, 120},
    profit{"P/L", 412, 136};

// Text that does not parse as a card gives an empty sprite rather than an error.
Sprite FaceOf(const std::string& text) {
    const Result<Card> card = ParseRecord<Card>(text);
    return card ? CardSetHIS(*card) : Sprite();
}

} // namespace

BetHistory::BetHistory(Node& layer) : popup(BuildPopup(layer, "HistoryPopup", "Bet History", {1040, 980})) {
    Node& card = *popup.card;
    for (const Heading& heading : {number, roundId, betTime, result, cards, stake, win, profit})
        Line(
            card, "Heading",
            {.at = {heading.x, 350}, .size = {heading.width, 30}, .text = heading.text, .fontSize = 20, .color = Gold});
    for (int index = 0; index < rowCount; ++index) HistoryRowsList.push_back(BuildRow(card, index));
    NoHistoryText = Line(card, "NoHistoryText", {.size = {800, 60}, .text = "No bets to show yet", .fontSize = 38});
    // Hidden until a payload arrives, so the popup does not claim an empty history beforehand.
    Show(*NoHistoryText, false);
    HistoryNav = Line(card, "HistoryNav", {.at = {0, -424}, .size = {170, 50}, .fontSize = 36});

    // The delta is both the key in the map and the number of pages turned; its sign later tells
    // which end of the range to check. The click handler copies it, as it outlives this
    // constructor.
    const auto pager = [&](int delta, const char* name, const char* icon, float x) {
        pagers[delta] = RoundButton(card, name, {.at = {x, -424}, .icon = icon});
        pagers[delta]->onClick.Add(this, [this, delta] { OnHistoryPageChange(delta); });
        pagers[delta]->SetInteractable(false);
    };
    pager(-5, "HistoryPrevious5", "chevrons-left", -240);
    pager(-1, "HistoryPrevious1", "chevron-left", -140);
    pager(1, "HistoryNext1", "chevron-right", 140);
    pager(5, "HistoryNext5", "chevrons-right", 240);
}

BetHistory::HistoryRow BetHistory::BuildRow(Node& card, int index) {
    const Color stripe = Rgb(0xffffff, index % 2 ? 0.04f : 0.09f);
    Node& row = Panel(card, "Row", {.at = {0, 292 - index * 69}, .size = {990, 65}, .fill = stripe, .radius = 12});
    row.SetActive(false);
    const auto cell = [&](const char* name, const Heading& heading, float fontSize = 26) -> Label& {
        return Line(row, name, {.at = {heading.x, 0}, .size = {heading.width, 60}, .fontSize = fontSize});
    };
    const auto picture = [&](const char* name, float x) -> Image& {
        return Picture(row, name, {.at = {result.x + x, 0}, .size = {44, 60}});
    };
    // The values are matched to HistoryRow's fields by position, so the two orders must agree. The
    // last three pictures share the RESULT column.
    return {row,
            cell("Index", number),
            cell("RoundId", roundId, 22),
            cell("BetTime", betTime, 20),
            cell("CardDelt", cards),
            cell("Stake", stake),
            cell("Win", win),
            cell("PL", profit),
            picture("Middlecard", -52),
            picture("MatchCard", -2),
            picture("MatchSide", 52)};
}

void BetHistory::SetData(const HistoryRow& row, std::int64_t index, const History& entry) {
    // A bet of 100 that won 190 nets 90 and gets a plus here; a loss brings its own minus from
    // FormatAmount. Zero counts with the gains.
    const double net = entry.win_amount - entry.bet_amount;
    row.Index->SetText(std::to_string(index));
    row.RoundId->SetText(entry.round_id);
    row.BetTime->SetText(FormatBetTime(entry.created_at));
    row.CardDelt->SetText(std::to_string(entry.cards_dealt));
    row.Stake->SetText(FormatAmount(entry.bet_amount));
    row.Win->SetText(FormatAmount(entry.win_amount));
    row.PL->SetText((net >= 0 ? "+" : "") + FormatAmount(net));
    row.PL->SetColor(net >= 0 ? Rgb(0x6ee78f) : Rgb(0xff8b8b));
    ShowFace(*row.Middlecard, FaceOf(entry.middle_card));
    ShowFace(*row.MatchCard, FaceOf(entry.matching_card));
    row.MatchSideImage->SetSprite(EqualsIgnoreCase(entry.match_side, "bahar") ? "side/bahar" : "side/andar");
}

// A payload without meta is treated as empty: the rows hide and the message shows, while the page
// counter and buttons keep their last state.
void BetHistory::SetHistoryPage(const Payload& payload) {
    const std::size_t count = payload.meta ? payload.history.size() : 0;
    const Meta meta = payload.meta.value_or(Meta{});
    const std::int64_t page = meta.page;
    Show(*NoHistoryText, count == 0);
    for (std::size_t index = 0; index < HistoryRowsList.size(); ++index) {
        HistoryRowsList[index].node->SetActive(index < count);
        // Numbering runs on across pages: with a limit of 10, the first row of page 3 is 0 + 10 *
        // 2 + 1 = 21.
        if (index < count)
            SetData(HistoryRowsList[index], std::int64_t(index) + meta.limit * (page - 1) + 1, payload.history[index]);
    }
    if (!payload.meta) return;
    CurrentHistoryPage = meta.page;
    MaxHistoryPage = meta.pages;
    HistoryNav->SetText(fmt::format("{0}/{1}", meta.page, meta.pages));
    // On page 4 of 7, one step either way is open, but five back (-1) and five on (9) are not.
    for (const auto& [delta, button] : pagers)
        button->SetInteractable(delta < 0 ? page + delta >= 1 : page + delta <= meta.pages);
}

// Before the first answer both page fields are 0, so the target is clamped to 0 and nothing is
// raised. The sum is made in 64 bits so that it cannot overflow.
void BetHistory::OnHistoryPageChange(int delta) {
    const std::int64_t wanted = std::max<std::int64_t>(std::int64_t(CurrentHistoryPage) + delta, 1);
    const int target = int(std::min<std::int64_t>(wanted, MaxHistoryPage));
    if (target != CurrentHistoryPage) onPageWanted.Raise(target);
}

} // namespace Kit::AndarBahar
