/*
 * Runs the link bonus on a grid of three rows by five columns. `StartLinkBonus` empties the cells,
 * flickers their zones and reveals the real ones. A round then goes `StartSpinRound`,
 * `StopCellsSequential`, `UpdateLockedCells`, in that order, since a frozen cell no longer takes a
 * stop. `PlayTotalWinSequence` flies the prizes into the total, and `ResetAll` clears and hides
 * the grid. `currentLockedCells` holds the last list received, so that a new one freezes just the
 * cells that were not in it.
 */
#include "LinkBonusController.h"

namespace Platform::Games::SL_MIRU {
namespace {

constexpr int symbolCount = bluePinata + 1;

// Symbol and prize are left out: a held cell counts as the same one even if its prize has changed.
bool SamePlace(const LockedCell& one, const LockedCell& other) {
    return one.row == other.row && one.column == other.column;
}

} // namespace

LinkBonusController& LinkBonusController::Build(Node& parent, const Place& place, Vec2 cell) {
    Node& grid = parent.AddChild("LinkBonus", place);
    return grid.Add<LinkBonusController>(grid, cell);
}

LinkBonusController::LinkBonusController(Node& node, Vec2 cell) : grid(node) {
    Panel(node, "Well", {.size = node.Size() + Vec2{40, 40}, .sprite = "link-frame"});
    // Row by row, the order that `GetCell` counts on: row 2, column 4 is cell 2 * 5 + 4 = 14, two
    // widths right of the middle and one height below it.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column)
            cells.emplace_back(LinkBonusCell::Build(
                node, fmt::format("Cell{}_{}", row, column),
                {.at = {(float(column) - 2) * cell.x, (1 - float(row)) * cell.y}, .size = cell - Vec2{8, 8}}));
    blueCircle = Picture(node, "BlueCircle", {.size = {150, 150}, .sprite = "blue-circle"}).GetNode();
    // Beside the grid, under the title; the spins left hang over the grid, beside the blue pinata.
    // It rises into its place as the total is counted.
    totalWinOrigin = {770, -40 - totalWinSlideDistance};
    totalWinPanel = Panel(node, "TotalWin", {.at = totalWinOrigin, .size = {300, 130}});
    Text(*totalWinPanel, "Caption", {.at = {0, 34}, .size = {260, 40}, .text = "TOTAL WIN", .fontSize = 32});
    totalWinText = Title(*totalWinPanel, "Amount", {.at = {0, -18}, .size = {270, 70}, .fontSize = 60});
    ResetAll();
}

// The coin of the reels stands for an empty cell here, which has a look of its own.
Sprite LinkBonusController::GetSprite(int id) {
    // An id outside 0 to 10 gets the empty look too, and never reaches `SymbolSprite`.
    if (id < 0 || id >= symbolCount || id == plain) return Assets::GetSprite("link-empty");
    return SymbolSprite(id);
}

// The list comes by value, as the routine may go on after the caller's own list is gone.
Routine LinkBonusController::StartLinkBonus(std::vector<LinkBonusZone> zones) {
    currentLockedCells.clear();
    totalWinPanel->SetActive(false);
    blueCircle->SetActive(false);
    grid->SetActive(true);
    for (const Ref<LinkBonusCell>& cell : cells) cell->Initialize(GetSprite(plain));

    // Counted in steps of two intervals, though each waits one: about 0.8 s.
    std::vector<int> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    for (float counted = 0; counted < flickerDuration; counted += 2 * flickerInterval) {
        const int count = Random::Range(2, 5);
        // A shuffle of all the cells, so the first `count` entries are different ones.
        for (int i = int(order.size()) - 1; i >= 1; --i) std::swap(order[i], order[Random::Range(0, i + 1)]);
        for (int index = 0; index < count; ++index) cells.at(order[index])->ShowFlickerZone();
        co_await Wait(flickerInterval);
        for (const Ref<LinkBonusCell>& cell : cells) cell->HideFlickerZone();
    }
    for (const LinkBonusZone& zone : zones) {
        // One zone at a time: 0.6 s for the circle and 0.3 s of rest, so three zones take about
        // 2.7 s.
        co_await RevealZone(zone);
        co_await Wait(zoneRevealDelay);
    }
    ShowPreSpinGlow();
    co_await Wait(preSpinGlowDuration);
    HidePreSpinGlow();
}

Routine LinkBonusController::RevealZone(LinkBonusZone zone) {
    LinkBonusCell& target = GetCell(zone.row, zone.column);
    blueCircle->SetActive(true);
    blueCircle->SetAsLastSibling();
    blueCircle->SetPosition({0, 0});
    blueCircle->SetScale(3);
    Tweens::Move(*blueCircle, target.GetNode().Position(), blueCircleRevealDuration).SetEase(Ease::InCubic);
    // The move lasts as long as the scale, so waiting for one covers both.
    co_await Tweens::Scale(*blueCircle, 1, blueCircleRevealDuration).SetEase(Ease::InCubic);
    blueCircle->SetActive(false);
    target.ShowZoneMultiplier(zone.zoneMultiplier);
}

void LinkBonusController::ShowPreSpinGlow() {
    for (const Ref<LinkBonusCell>& cell : cells) cell->ShowPreSpinGlow();
}

void LinkBonusController::HidePreSpinGlow() {
    for (const Ref<LinkBonusCell>& cell : cells) cell->HidePreSpinGlow();
}

void LinkBonusController::StartSpinRound() {
    for (const Ref<LinkBonusCell>& cell : cells) cell->StartSpin();
}

Routine LinkBonusController::StopCellsSequential(SymbolGrid matrix, std::optional<std::vector<LockedCell>> locked) {
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 3; ++row) {
            LinkBonusCell& cell = GetCell(row, column);
            if (!cell.IsLocked()) {
                const int id = matrix.at(row).at(column);
                std::optional<double> prize;
                if (locked)
                    for (const LockedCell& entry : *locked)
                        if (entry.row == row && entry.column == column) {
                            prize = entry.prizeValue;
                            break;
                        }
                const bool jackpot = IsJackpotSymbol(id);
                // Only jackpots and prizes show: a bubble (0) with no prize lands as an empty
                // cell, while `mini` (3) shows even without one.
                const bool shows = jackpot || (prize && *prize > 0);
                if (jackpot) cell.PopulateAnimation(id);
                cell.TriggerFlashPinkGlow();
                cell.StopAt(GetSprite(shows ? id : int(plain)), prize, jackpot);
            }
            // Locked cells take their turn as well, so a round lasts about 15 * 0.08 = 1.2 s
            // however many are held.
            co_await Wait(cellStopStagger);
        }
    }
}

void LinkBonusController::UpdateLockedCells(const std::optional<std::vector<LockedCell>>& locked) {
    // No list leaves the record as it is. An empty list clears the record, yet unlocks no cell.
    if (!locked) return;
    for (const LockedCell& entry : *locked) {
        const bool known =
            std::ranges::any_of(currentLockedCells, [&](const LockedCell& held) { return SamePlace(held, entry); });
        if (!known) GetCell(entry.row, entry.column).Freeze();
    }
    currentLockedCells = *locked;
}

Routine LinkBonusController::PlayTotalWinSequence(std::optional<std::vector<LockedCell>> locked, double total,
                                                  Node* spinRemainingArea) {
    totalWinText->SetText("0.000");
    if (spinRemainingArea) {
        Tweens::MoveY(*spinRemainingArea, spinRemainingArea->Position().y - spinAreaSlideDistance, slideDuration)
            .SetEase(Ease::InBack);
        // It slides over the cells, and so fades as it goes.
        Tweens::Fade(*spinRemainingArea, 0, slideDuration).SetEase(Ease::InQuad);
        totalWinPanel->SetActive(true);
        Tweens::MoveY(*totalWinPanel, totalWinPanel->Position().y + totalWinSlideDistance, slideDuration)
            .SetEase(Ease::OutBack);
        co_await Wait(slideDuration);
    }
    totalWinPanel->SetActive(true);
    // Read after the slide, so that the copies fly to where the frame now stands: y -40 once it
    // has risen from -140, or still -140 when there was no area to slide.
    const Vec2 target = totalWinPanel->Position();
    double sum = 0;
    for (const LockedCell& entry : locked.value_or(std::vector<LockedCell>{})) {
        LinkBonusCell& cell = GetCell(entry.row, entry.column);
        Image& copy = Picture(*grid, "WinFlyCopy",
                              {.at = cell.GetNode().Position(), .size = {80, 80}, .sprite = GetSprite(entry.symbolId)});
        cell.DimCell();
        const double before = sum;
        // With prizes of 1.5 and 2.25 the text counts from 0 to 1.5, then from 1.5 to 3.75; a cell
        // without a prize adds 0.
        sum += entry.prizeValue.value_or(0);
        Tweens::Move(copy.GetNode(), target, winFlyDuration)
            .SetEase(Ease::InOutQuad)
            .OnComplete([node = Ref(copy.GetNode())] {
                if (node) node->Destroy();
            });
        Tweens::Number(this, before, sum, winFlyDuration,
                       [this](double value) { totalWinText->SetText(FormatNumber(value, "F3")); });
        // 0.5 s a cell, longer than the 0.4 s count, so that one count ends before the next
        // begins.
        co_await Wait(winFlyDuration + winFlyStagger);
    }
    // The given total replaces the sum, and is all that shows when there are no locked cells.
    totalWinText->SetText(FormatNumber(total, "F3"));
    co_await Wait(2);
}

void LinkBonusController::ResetAll() {
    for (const Ref<LinkBonusCell>& cell : cells) cell->ResetCell();
    currentLockedCells.clear();
    grid->SetActive(false);
    // A slide still running would move the frame again after it is put back.
    Tweens::Kill(*totalWinPanel);
    totalWinPanel->SetPosition(totalWinOrigin);
    totalWinPanel->SetActive(false);
    blueCircle->SetActive(false);
}

} // namespace Platform::Games::SL_MIRU
