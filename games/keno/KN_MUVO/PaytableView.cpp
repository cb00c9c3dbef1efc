/*
 * Shows one row per hit count for the current picks, with the payout at the current bet. Updates
 * rebuild the rows from the model, and a highlight is painted over a fresh rebuild, so one row at
 * most stands out. During a draw the highlight climbs with a running count of winning balls, while
 * the closing highlight uses the hit count of the received result.
 */
#include "PaytableView.h"

namespace Platform::Games::KN_MUVO {
namespace {

std::string AmountText(double amount) { return amount > 0 ? FormatNumber(amount, "N2") : "0"; }

void UpdateRowColor(const Keno::PayRows::Line& line, Color color) {
    line.hits->SetColor(color);
    line.amount->SetColor(color);
}

} // namespace

// One row more than the largest pick count, because zero hits has a row too.
PaytableView::PaytableView(Node& panel, Game given)
    : game(std::move(given)), rows(panel, GameConfig::MAX_NUMBERS + 1, 28),
      prompt(Picture(panel, "Emblem", {.size = {220, 220}, .sprite = "emblem"}).GetNode()) {
    GameEvents& events = *game.events;
    events.OnPaytableUpdate.Add(this, &PaytableView::UpdatePaytableDisplay);
    events.OnBetAccepted.Add(this, &PaytableView::UpdatePaytableDisplay);
    events.OnGameStarted.Add(this, [this] {
        currentHitsDuringAnimation = 0;
        UpdatePaytableDisplay();
    });
    // Only stored here; OnPaytableHighlight reads it, so the result has to arrive before that
    // event.
    events.OnGameResultReceived.Add(this,
                                    [this](const GameResultData& result) { resultHits = int(result.hits.size()); });
    events.OnBallDrawn.Add(this, [this](int, bool isWinning) {
        if (isWinning) Highlight(++currentHitsDuringAnimation, chosenYellow, 0.1f);
    });
    events.OnPaytableHighlight.Add(this, [this] { Highlight(resultHits, hitGreen, 0.2f); });
    events.OnGameEnded.Add(this, [this] {
        // A draw that has begun meanwhile keeps its count.
        Tweens::Delay(this, 2).SetRealTime().OnComplete([this] {
            if (!game.model->isPlaying) UpdatePaytableDisplay();
        });
    });
}

void PaytableView::UpdatePaytableDisplay() {
    const GameModel& model = *game.model;
    // More picks than the server's maximum count as none, which brings up the prompt instead of
    // rows.
    const int picks = model.PickCount() <= model.initData.maximumPicks ? model.PickCount() : 0;
    rows.Clear();
    prompt->SetActive(picks == 0);
    if (picks == 0) return;
    const std::span<const double> multipliers = model.initData.Multipliers(picks);
    // Multipliers start at one hit, so row 2 reads index 1: a bet of 0.5 and a multiplier of 4 pay
    // 2. The bound also stops at the shorter of the multiplier list and the row pool.
    for (int hits = 0; hits <= std::min({picks, int(multipliers.size()), rows.Count() - 1}); ++hits) {
        const double multiplier = hits > 0 ? multipliers[std::size_t(hits - 1)] : 0;
        rows.Show(hits, hits, AmountText(model.currentBet * multiplier));
        UpdateRowColor(*rows.Find(hits), multiplier == 0 ? Color{0.5f, 0.5f, 0.5f} : Color::White);
    }
}

// The rebuild comes first to take the previous highlight away. A hit count without a row then
// leaves the table plain.
void PaytableView::Highlight(int hits, Color color, float strength) {
    UpdatePaytableDisplay();
    const Keno::PayRows::Line* line = rows.Find(hits);
    if (!line) return;
    UpdateRowColor(*line, color);
    Punch(line->hits->GetNode(), strength, 0.3f, 4, 0.4f);
    Punch(line->amount->GetNode(), strength, 0.3f, 4, 0.4f);
}

} // namespace Platform::Games::KN_MUVO
