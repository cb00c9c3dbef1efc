/*
 * Builds the table of jackpot tiers twice, for landscape and for portrait, and keeps the rows of
 * both in one list. A row's index modulo eight gives its tier in either layout, which the payout
 * update and the win highlight both rely on. The payouts are written from the stake and the tier
 * list; a won tier lights its row in both layouts together with the panels, until the time is up
 * or the highlights are stopped.
 */
#include "Interface.h"

namespace Platform::Games::SL_RG {

JackpotBoard::JackpotBoard(Node& landscape, Node& portrait) {
    // The order matters: entries 0 to 7 of the rows are landscape's and 8 to 15 portrait's.
    BuildBoard(landscape, false);
    BuildBoard(portrait, true);
}

/// Landscape: a column of eight rows under a title. Portrait: two rows of four.
void JackpotBoard::BuildBoard(Node& parent, bool isPortrait) {
    const Color flame = Rgb(0xff6a2a);
    const Vec2 boardSize = isPortrait ? Vec2(1040, 150) : Vec2(280, 660);
    Node& board = Panel(parent, "JackpotBoard",
                        {.size = boardSize,
                         .fill = Gradient::Vertical(Assets::GetColor("panel").WithAlpha(0.9f),
                                                    Assets::GetColor("dark").WithAlpha(0.94f)),
                         .radius = 28,
                         .border = Gradient::Vertical(Rgb(0xffc15a), flame),
                         .borderWidth = 4,
                         .glow = flame.WithAlpha(0.3f)});
    // Close about its panel: in landscape the column stands a few units from the window's edge.
    Image& glow = Picture(board, "PanelHighlight", {.size = boardSize + Vec2(12), .sprite = "highlight-panel"});
    panelHighlights.emplace_back(ImageAnimation::On(glow, Frames::Named("highlight/panel")));
    glow.GetNode().SetActive(false);
    if (!isPortrait) Title(board, "Title", {.at = {0, 292}, .size = {250, 56}, .text = "INFERNO", .fontSize = 48});

    // The symbol, its count and the payout each keep a column of their own, the payout wide enough for the top
    // bet's five figures and two decimals at full size.
    const Vec2 rowSize(250, 62);
    const float left = -rowSize.x / 2;
    for (int index = 0; index < rowCount; ++index) {
        // In portrait, index 5 is the second place of the lower row, at (-129, -34). In landscape,
        // index 7 stands lowest, at y = 226 - 490 = -264. The steps of 258 and 70 leave 8 units
        // between neighbouring rows of 250 by 62.
        const Vec2 at =
            isPortrait ? Vec2(-387 + float(index % 4) * 258, index < 4 ? 34 : -34) : Vec2(0, 226 - float(index) * 70);
        Node& row = Panel(board, fmt::format("Row{}", index),
                          {.at = at, .size = rowSize, .fill = Color::Black.WithAlpha(0.35f), .radius = 16});
        Image& rowGlow = Picture(row, "Highlight", {.size = rowSize + Vec2(30, 24), .sprite = "highlight-row"});
        Ref<ImageAnimation> highlight = ImageAnimation::On(rowGlow, Frames::Named("highlight/row"));
        rowGlow.GetNode().SetActive(false);
        Picture(row, "Inferno", {.at = {left + 22, 0}, .size = {38, 38}, .sprite = "symbol/13"});
        Title(row, "Count",
              {.at = {left + 59, 0},
               .size = {34, 36},
               .text = std::to_string(TopJackpotScatterCount - index),
               .fontSize = 30,
               .align = Align::Right});
        constexpr float payoutLeft = 88, margin = 8;
        // 250 - 88 - 8 = 154 units. The text is placed by its centre, so its right edge ends 8
        // units inside the row.
        const float payoutWidth = rowSize.x - payoutLeft - margin;
        SpriteDigits payout(Text(row, "Payout",
                                 {.at = {left + payoutLeft + payoutWidth / 2, 0},
                                  .size = {payoutWidth, 36},
                                  .fontSize = 28,
                                  .align = Align::Right}),
                            "digits");
        rows.push_back({payout, highlight});
    }
}

void JackpotBoard::UpdateJackpotPayoutTable(double totalPay, const std::vector<SlotJackpotTier>& tiers) {
    const auto payOf = [totalPay](const SlotJackpotTier& tier) { return totalPay * tier.baseMultiplier; };
    // Tiers outside 5 to 12 symbols, or without a count, have no row, so they must not decide the
    // number of decimals.
    const auto isListed = [](const SlotJackpotTier& tier) {
        return tier.minScatters && *tier.minScatters >= 5 && *tier.minScatters <= TopJackpotScatterCount;
    };
    // Three decimals for all rows as soon as one needs them.
    const bool needsThird = std::ranges::any_of(tiers, [&](const SlotJackpotTier& tier) {
        // A payout of 0.125 rounds to 0.12 at two decimals and so needs the third. One of 1.2504
        // is 1.25 at either precision and does not.
        return isListed(tier) && RoundHalfEven(payOf(tier), 3) != RoundHalfEven(payOf(tier), 2);
    });
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // The count starts again at 12 with index 8, the first portrait row.
        const int scatters = TopJackpotScatterCount - int(index % rowCount);
        const auto tier = std::ranges::find_if(
            tiers, [scatters](const SlotJackpotTier& tier) { return tier.minScatters == scatters; });
        // A count that no tier names gets an empty text, which also clears a payout from an
        // earlier list. If two tiers name the same count, the first is shown.
        rows[index].payout.SetText(tier == tiers.end() ? "" : FormatFixed(payOf(*tier), needsThird ? 3 : 2));
    }
}

// Both references are read only before the wait, so the caller must keep the jackpot and the tiers
// alive until the routine has got that far.
Routine JackpotBoard::PlayRoyalGarnetJackpotOverlays(const JackpotBonusData& jackpot,
                                                     const std::vector<SlotJackpotTier>& tiers) {
    const float seconds = std::max(0.0f, jackpotHighlightDuration);
    if (seconds <= 0) co_return;
    std::optional<int> rowIndex;
    const auto tier = std::ranges::find(tiers, jackpot.tier, &SlotJackpotTier::tier);
    if (tier != tiers.end() && tier->minScatters) {
        const int index = TopJackpotScatterCount - *tier->minScatters;
        // A tier that is unknown, has no count or falls outside the table lights no row; the
        // panels still glow.
        if (index >= 0 && index < rowCount) rowIndex = index;
    }
    const auto play = [](ImageAnimation& highlight) {
        highlight.GetNode().SetActive(true);
        // The animation repeats, so it is the wait below and not its own length that ends the
        // highlight.
        highlight.doLoopAnimation = true;
        highlight.StartAnimation();
    };
    for (const Ref<ImageAnimation>& highlight : panelHighlights) play(*highlight);
    // A tier of 10 symbols has index 2 and lights rows 2 and 10, one in each layout, so the
    // highlight is there whichever board is shown.
    if (rowIndex)
        for (std::size_t index = *rowIndex; index < rows.size(); index += rowCount) play(*rows[index].highlight);
    co_await Wait(seconds);
    StopRoyalGarnetJackpotOverlays();
}

// Turns off every highlight without asking which row was lit, so it also works when nothing is
// playing. Called from outside during the wait, it darkens the board at once, while the routine
// itself runs on to its end.
void JackpotBoard::StopRoyalGarnetJackpotOverlays() {
    for (const Ref<ImageAnimation>& highlight : panelHighlights) highlight->GetNode().SetActive(false);
    for (const Row& row : rows) row.highlight->GetNode().SetActive(false);
}

} // namespace Platform::Games::SL_RG
