/*
 * Shows recent results as a strip in which `resultRows[0]` to `[9]` run from left to right and
 * `[10]` is a hidden spare one step further right. A live result goes into the spare, the rows
 * move one step left, and `RecycleFirstRow` then turns the vector so that index and place agree
 * again. Loading statistics skips the motion and writes the slots directly. Both paths share the
 * rows, so a running slide is stopped before either starts, and `isAnimating` records that a turn
 * of the vector is still owed.
 */
#include "ResultPlaneController.h"

namespace Platform::Games::ML_JEVO {

namespace {
// Three zeros count as equal too, so a result without dice gets no badge.
bool IsTriple(const ResultData& data) { return data.dice1 == data.dice2 && data.dice2 == data.dice3; }
} // namespace

void ResultRow::SetData(const ResultData& data, const std::function<Sprite(int)>& diceSprite) const {
    if (sumText) {
        sumText->SetText(data.sum < 1 ? "\u2013" : std::to_string(data.sum));
        // Sum 12 is drawn in `EvenColor` and 9 in `OddColor`; the dash for a missing sum takes
        // `OddColor` as well.
        sumText->SetColor(data.sum < 1 || data.sum % 2 != 0 ? ResultPlaneController::OddColor
                                                            : ResultPlaneController::EvenColor);
    }
    bool big = false, small = false;
    // A triple belongs to neither side: 4-4-4 makes 12, which the ranges below would otherwise
    // call big.
    if (!IsTriple(data)) {
        // Without a sum the dice are added up: 2, 3 and 6 give 11, so the row is big although its
        // text is a dash.
        const int total = data.sum < 1 ? data.dice1 + data.dice2 + data.dice3 : data.sum;
        if (data.matchSide.empty()) {
            big = total >= 11 && total <= 17;
            small = total >= 4 && total <= 10;
        } else {
            // A named side outranks the total, and a name other than these two, such as "triple",
            // leaves both badges off.
            const std::string side = ToLower(data.matchSide);
            big = side == "big";
            small = side == "small";
        }
    }
    if (bigImage) bigImage->GetNode().SetActive(big);
    if (smallImage) smallImage->GetNode().SetActive(small);
    const std::array faces{data.dice1, data.dice2, data.dice3};
    const std::array images{dice1Image, dice2Image, dice3Image};
    for (std::size_t die = 0; die < 3; ++die)
        if (images[die] && faces[die] >= 1 && faces[die] <= 6) images[die]->SetSprite(diceSprite(faces[die]));
}

std::vector<Ref<Node>> ResultRow::Elements() const {
    // The plate is not listed, so a row scaled to zero still slides in as an empty plate.
    std::vector<Ref<Node>> elements;
    if (sumText) elements.push_back(sumText->GetNode());
    for (const Ref<Image>& image : {bigImage, smallImage, dice1Image, dice2Image, dice3Image})
        if (image) elements.push_back(image->GetNode());
    return elements;
}

void ResultRow::SetScale(float scale) const {
    for (const Ref<Node>& element : Elements()) element->SetScale(scale);
}

ResultPlaneController::ResultPlaneController(Node& strip, float width) : rowWidth(width) {
    for (int die = 1; die <= 6; ++die)
        diceSprites[std::size_t(die - 1)] = Assets::GetSprite(fmt::format("small-die/{}", die));
    // Centres the first ten rows: with a width of 92 they stand from -414 to 414, and the eleventh
    // at 506.
    const float left = -4.5f * width;
    for (int index = 0; index < 11; ++index) {
        Node& row = Group(strip, fmt::format("Result{}", index),
                          {.at = {left + width * float(index), 0}, .size = {width - 6, 88}});
        ResultRow entry{row};
        Panel(row, "Plate",
              {.anchor = Anchor::Fill, .fill = Gradient::Vertical(Rgb(0xfbf6ea), Rgb(0xe6dcc6)), .radius = 14});
        entry.sumText = Title(row, "Sum", {.at = {-0.16f * width, 20}, .size = {0.55f * width, 38}, .fontSize = 34});
        entry.bigImage =
            Picture(row, "Big",
                    {.at = {0.27f * width, 20}, .size = {0.32f * width, 0.32f * width}, .sprite = "result/big-tag"});
        entry.smallImage =
            Picture(row, "Small",
                    {.at = {0.27f * width, 20}, .size = {0.32f * width, 0.32f * width}, .sprite = "result/small-tag"});
        for (int die = 0; die < 3; ++die) {
            Image& image = Picture(row, fmt::format("Die{}", die + 1),
                                   {.at = {0.3f * width * float(die - 1), -22},
                                    .size = {0.28f * width, 0.28f * width},
                                    .sprite = diceSprites[0]});
            (die == 0 ? entry.dice1Image : die == 1 ? entry.dice2Image : entry.dice3Image) = image;
        }
        resultRows.push_back(entry);
    }
    for (std::size_t index = 0; index < 10; ++index) slotPositions[index] = resultRows[index].rowContainer->Position();
    // Takes the step from the rows as placed, because `Slide` moves by `rowWidth` and must land on
    // the slots.
    rowWidth = std::abs(slotPositions[1].x - slotPositions[0].x);
    if (rowWidth < 1) rowWidth = 100;
    slotPositions[10] = slotPositions[9] + Vec2{rowWidth, 0};
    resultRows[10].rowContainer->SetPosition(slotPositions[10]);
    for (const ResultRow& row : resultRows) row.rowContainer->SetActive(false);
}

Sprite ResultPlaneController::GetDiceSprite(int face) const {
    return face >= 1 && face <= 6 ? diceSprites[std::size_t(face - 1)] : Sprite{};
}

void ResultPlaneController::StopSlide() {
    // The routine stops before the sequences it waits on, so that the end of `slideSeq` cannot
    // carry it on into the pops.
    slideRoutine.Stop();
    // Cut short, the pops end grown, so that no row keeps a half-drawn sum or badge.
    slideSeq.Kill(true);
    scaleSeq.Kill(true);
}

void ResultPlaneController::PlaceRowsAtSlots() {
    for (std::size_t index = 0; index < resultRows.size(); ++index)
        resultRows[index].rowContainer->SetPosition(slotPositions[index]);
}

void ResultPlaneController::RecycleFirstRow() {
    if (resultRows.size() != 11) return;
    // A copy, since the erase below destroys the front element; the copy refers to the same node.
    ResultRow first = resultRows.front();
    first.rowContainer->SetPosition(slotPositions[10]);
    first.rowContainer->SetActive(false);
    // The remaining rows drop one index: the spare that slid onto slot 9 goes from 10 to 9,
    // matching where it stands.
    resultRows.erase(resultRows.begin());
    resultRows.push_back(first);
}

void ResultPlaneController::AddNewResult(const DiceResultData& result) {
    StopSlide();
    // Reads and clears the flag in one step, so the turn owed by the stopped slide is made once.
    if (std::exchange(isAnimating, false)) {
        RecycleFirstRow();
        // The result that was still popping in shows whole.
        resultRows[9].SetScaleToOne();
    }
    slideRoutine = StartRoutine(Slide(ResultData{.dice1 = result.dice1,
                                                 .dice2 = result.dice2,
                                                 .dice3 = result.dice3,
                                                 .sum = result.sum,
                                                 .matchSide = result.matchSide}));
}

// Takes the data by value, because the coroutine outlives the call that started it.
Routine ResultPlaneController::Slide(ResultData data) {
    isAnimating = true;
    if (winAnimationDelaySeconds > 0) co_await Wait(winAnimationDelaySeconds);
    PlaceRowsAtSlots();
    // The reference holds across the waits because `AddNewResult` stops this routine before it
    // recycles a row, and the routine's own recycling comes last.
    const ResultRow& spare = resultRows[10];
    spare.SetData(data, [this](int face) { return GetDiceSprite(face); });
    spare.SetScaleToZero();
    spare.rowContainer->SetActive(true);

    slideSeq = Tweens::Sequence(this);
    // Targets are relative to the present positions, which is why the rows were put back on their
    // slots first.
    for (const ResultRow& row : resultRows)
        slideSeq.Join(Tweens::Move(*row.rowContainer, row.rowContainer->Position() - Vec2{rowWidth, 0}, slideDuration)
                          .SetEase(slideEase));
    co_await slideSeq;

    scaleSeq = Tweens::Sequence(this);
    float at = 0;
    std::vector<Ref<Node>> pops{spare.sumText->GetNode()};
    // One badge joins the chain. After a triple both are inactive and the hidden small one takes
    // the turn, which keeps the chain at five steps.
    if (spare.bigImage->GetNode().IsActiveSelf()) pops.push_back(spare.bigImage->GetNode());
    else pops.push_back(spare.smallImage->GetNode());
    for (const Ref<Image>& die : {spare.dice1Image, spare.dice2Image, spare.dice3Image}) pops.push_back(die->GetNode());
    for (const Ref<Node>& element : pops) {
        scaleSeq.Insert(at, Tweens::Scale(*element, 1, scaleAnimationDuration).SetEase(scaleEase));
        at += chainDelay;
    }
    // With the defaults the pops start from 0 to 0.2 s and the last ends at 0.4 s, so a wait of
    // 0.45 s outlasts them.
    co_await Wait(scaleAnimationDuration + 5 * chainDelay);
    RecycleFirstRow();
    isAnimating = false;
}

std::vector<ResultData> ResultPlaneController::ReadStats(const std::vector<std::string>& stats) {
    std::vector<ResultData> kept;
    // The limit counts entries looked at, so a skipped one is not replaced by the eleventh.
    for (std::size_t index = 0; index < std::min<std::size_t>(stats.size(), 10); ++index) {
        Result<ResultData> parsed = ReadMessage<ResultData>(stats[index]);
        if (!parsed) {
#ifndef NDEBUG
            Log::Warning("[ResultPlaneController] Failed to parse stat entry {0}: {1}", index, stats[index]);
#endif
            continue;
        }
        ResultData entry = *parsed;
        const auto isFace = [](int face) { return face >= 1 && face <= 6; };
        if (!isFace(entry.dice1) || !isFace(entry.dice2) || !isFace(entry.dice3)) continue;
        // An impossible sum is rebuilt from the dice: 2, 5 and 6 with sum 0 become 13.
        if (entry.sum < 3 || entry.sum > 18) entry.sum = entry.dice1 + entry.dice2 + entry.dice3;
        const std::string side = ToLower(entry.matchSide);
        // Clearing an unknown side lets `SetData` choose the badge by total instead of showing
        // none.
        if (!entry.matchSide.empty() && side != "big" && side != "small" && side != "triple") entry.matchSide.clear();
        kept.push_back(entry);
    }
    return kept;
}

void ResultPlaneController::PopulateFromStats(const std::vector<std::string>* stats) {
    StopSlide();
    isAnimating = false;
    PlaceRowsAtSlots();
    resultRows[10].rowContainer->SetActive(false);
    const std::vector<ResultData> entries = stats ? ReadStats(*stats) : std::vector<ResultData>{};
    const int count = int(entries.size());
    for (int slot = 0; slot < 10; ++slot) {
        const ResultRow& row = resultRows[std::size_t(slot)];
        // Entries come newest first and slots run oldest first: of three entries, slot 0 gets
        // entry 2, slot 2 gets entry 0, and slots 3 to 9 are hidden.
        const int entry = count - 1 - slot;
        row.rowContainer->SetActive(entry >= 0);
        if (entry < 0) continue;
        row.SetData(entries[std::size_t(entry)], [this](int face) { return GetDiceSprite(face); });
        row.SetScaleToOne();
    }
}

void ResultPlaneController::ReconcileFromStats(const std::vector<std::string>& stats) {
    if (stats.empty()) return;
    for (std::size_t slot = 0; slot < 10; ++slot) {
        // One hidden slot is enough for a rebuild; a full strip stays as it is, even if the
        // statistics differ.
        if (!resultRows[slot].rowContainer->IsActiveSelf()) return PopulateFromStats(&stats);
    }
}

void ResultPlaneController::ClearAllResults() {
    StopSlide();
    isAnimating = false;
    for (std::size_t index = 0; index < resultRows.size(); ++index) {
        const ResultRow& row = resultRows[index];
        row.rowContainer->SetPosition(slotPositions[index]);
        row.rowContainer->SetActive(false);
        // Undoes the zero scale that a slide leaves on the badge it did not pop.
        row.SetScaleToOne();
    }
}

} // namespace Platform::Games::ML_JEVO
