/*
 * Lays this game's landing effects over the strip reels: a numbered animation on each landed
 * Inferno and a looping outline around a reel with a bonus diamond. The base class runs the spin
 * and calls PlayStopAnimationsForColumn for a settled column, and the effects read the board from
 * DisplayMatrix. StartSpin clears the last board's effects and allows outlines again, while
 * FadeBonusReelOutlines bars new ones until the next StartSpin. Landings need the cells that Awake
 * builds.
 */
#include "Reels.h"

namespace Platform::Games::SL_RG {
namespace {

bool Holds(const std::vector<int>& reel, int id) { return std::ranges::find(reel, id) != reel.end(); }

} // namespace

Reels::Reels(Node& area, GameAudio& audio, const StripOptions& options)
    : StripReels(area, audio, options), rgInfernoLandingFrames(Assets::FindSequence("landing/13")) {
    // Over the symbols and their frames, under the amounts.
    Node& outlines = Group(area, "BonusReelOutlines");
    Node& landings = Group(area, "InfernoLandings");
    // WinAmounts must already be in the area, since its index is used at once. Each group inserted
    // pushes the amounts up by one: from index 3, the outlines take 3, the landings 4, and the
    // amounts end at 5.
    const int amounts = area.Find("WinAmounts")->SiblingIndex();
    outlines.SetSiblingIndex(amounts);
    landings.SetSiblingIndex(amounts + 1);
    for (int column = 0; column < options.reelCount; ++column) {
        Image& outline = Picture(outlines, fmt::format("Outline{}", column),
                                 {.at = {PositionOf(column, 0).x, 0},
                                  .size = {CellSize().x + 14, options.size.y + 14},
                                  .sprite = "reel-outline",
                                  .fit = Fit::Stretch});
        bonusReelOutlines.emplace_back(ImageAnimation::On(outline, Frames::Named("outline/reel")));
        outline.GetNode().SetActive(false);
    }
    landingLayer = landings;
}

void Reels::Awake() {
    StripReels::Awake();
    // The amounts on the reels are written in the digit pictures.
    const auto digits = Assets::GetGlyphSheet("digits");
    for (const Ref<Label>& label : GetNode().GetAllInChildren<Label>(Search::All))
        if (label->GetNode().Name() == "WinLineText" || label->GetNode().Parent()->Name() == "Phase1TotalWin")
            label->SetGlyphSheet(digits);
    // Over the cells of the strips, which the base has just built.
    for (int position = 0; position < options.reelCount * options.rowCount; ++position) {
        // Flat positions run along a row first: with five reels, position 7 is column 7 % 5 = 2
        // and row 7 / 5 = 1. ShowRGInfernoLandings computes the same index in reverse, so the two
        // must change together.
        const int column = position % options.reelCount;
        const int row = position / options.reelCount;
        Node& cell = landingLayer->AddChild(fmt::format("Landing{}", position),
                                            {.at = PositionOf(column, row), .size = CellSize()});
        landingCells.emplace_back(cell.Add<RGInfernoLandingCell>(cell, StripAt(column).ImageAt(row)));
        cell.SetActive(false);
    }
}

int Reels::RandomFiller() const { return GameConfig::PickReelFillerSymbolId(gameConfig); }

Sprite Reels::GetSymbolSprite(int, int id) const {
    Sprite sprite = Assets::FindSprite(fmt::format("symbol/{}", id));
    if (!sprite) Log::Error("[SlotView] No sprite assigned for symbol ID {0}.", id);
    return sprite;
}

std::optional<int> Reels::TryGetUnmappedResultSymbol(const Slot::SpinResult& result) const {
    const auto isMapped = [](int id) { return Assets::HasSprite(fmt::format("symbol/{}", id)); };
    for (const std::vector<int>& reel : result.resultMatrix)
        for (const int id : reel)
            if (!isMapped(id)) return id;
    for (const WinLine& line : result.winLines)
        if (!isMapped(line.symbolId)) return line.symbolId;
    return std::nullopt;
}

std::vector<int> Reels::FindBonusDiamondPositions(const Matrix& reelMatrix, int bonusSymbolId) {
    std::vector<int> positions;
    if (bonusSymbolId < 0) return positions;
    // Five is also the stride of the positions, so a sixth reel is left out: its top cell, 5 + 0 *
    // 5, would pass for column 0 of row 1.
    for (int column = 0; column < std::min(int(reelMatrix.size()), 5); ++column)
        for (int row = 0; row < int(reelMatrix[column].size()); ++row)
            if (reelMatrix[column][row] == bonusSymbolId) positions.push_back(column + row * 5);
    return positions;
}

void Reels::StartSpin() {
    if (IsSpinning()) return;
    FadeBonusReelOutlines();
    // Fading bars outlines, so the flag is lifted after it; in the other order no reel of the new
    // spin would be outlined.
    bonusReelOutlinesSuppressed = false;
    ClearRGInfernoLandings();
    StripReels::StartSpin();
}

void Reels::SetInitialMatrix(const Matrix& matrix) {
    ClearRGInfernoLandings();
    StripReels::SetInitialMatrix(matrix);
}

void Reels::CancelSpin() {
    StopSpinSound();
    // This goes through the override above, so the numbered landings are cleared too, while the
    // outlines stay as they are.
    SetInitialMatrix(DisplayMatrix());
}

void Reels::OnReelStopping(int) { audio->Play("reel-stop"); }

void Reels::PlayStopAnimationsForColumn(int column) {
    const std::vector<int>& landed = DisplayMatrix().at(column);
    const bool hasInferno = Holds(landed, RGInfernoSymbolId);
    const bool hasBonus = BonusId() >= 0 && Holds(landed, BonusId());
    // One cue per reel: when both symbols land together the Inferno's sound wins, though both
    // effects still show.
    if (hasInferno) audio->Play("inferno-landing");
    else if (hasBonus) audio->Play("bonus-landing");
    ShowRGInfernoLandings(column);
    TryPlayBonusReelOutline(column);
}

void Reels::ShowRGInfernoLandings(int column) {
    const Matrix& matrix = DisplayMatrix();
    const auto infernosIn = [](const std::vector<int>& reel) {
        return int(std::ranges::count(reel, RGInfernoSymbolId));
    };
    int number = 0;
    // Numbering starts after the Infernos of the reels to the left: with two in column 0 and one
    // in column 1, the first in column 2 is number 4.
    for (int left = 0; left < column; ++left) number += infernosIn(matrix[left]);
    const int reelCount = int(matrix.size());
    for (int row = 0; row < int(matrix[column].size()); ++row) {
        if (matrix[column][row] != RGInfernoSymbolId) continue;
        ++number;
        const std::size_t position = std::size_t(row * reelCount + column);
        // An Inferno beyond the cells built in Awake shows no landing but still uses up its
        // number.
        if (position < landingCells.size())
            landingCells[position]->Show(number, rgInfernoLandingFrames, rgInfernoLandingFramesPerSecond);
    }
}

void Reels::ClearRGInfernoLandings() {
    for (const Ref<RGInfernoLandingCell>& cell : landingCells) cell->Hide();
}

int Reels::ShownInfernoLandings() const {
    return int(std::ranges::count_if(
        landingCells, [](const Ref<RGInfernoLandingCell>& cell) { return cell->GetNode().IsActiveSelf(); }));
}

void Reels::TryPlayBonusReelOutline(int column) {
    if (bonusReelOutlinesSuppressed || BonusId() < 0 || column >= int(bonusReelOutlines.size())) return;
    if (!Holds(DisplayMatrix().at(column), BonusId())) return;
    ImageAnimation& outline = *bonusReelOutlines[column];
    // A fade begun at the start of the spin may still be running. It would go on dimming the
    // outline and then hide it, so it is ended first and the alpha it lowered is restored.
    Tweens::Kill(outline.GetNode());
    outline.GetNode().Require<Image>().SetAlpha(1);
    outline.doLoopAnimation = true;
    outline.GetNode().SetActive(true);
    outline.StartAnimation();
}

bool Reels::IsOutlineInFirstLoop() const {
    // An outline that is hidden or not playing does not count, so it cannot hold the fade back.
    return std::ranges::any_of(bonusReelOutlines, [](const Ref<ImageAnimation>& outline) {
        return outline->GetNode().IsActive() && outline->IsPlaying() && !outline->HasCompletedLoop();
    });
}

void Reels::FadeBonusReelOutlines() {
    bonusReelOutlineFadeRoutine.Stop();
    // A reel that settles after this gets no outline until StartSpin lifts the flag.
    bonusReelOutlinesSuppressed = true;
    for (const Ref<ImageAnimation>& outline : bonusReelOutlines) {
        Node& node = outline->GetNode();
        if (!node.IsActiveSelf()) continue;
        // Replaces a fade already under way, so that two tweens never work on the same alpha.
        Tweens::Kill(node);
        if (bonusReelOutlineFadeDuration <= 0) {
            node.SetActive(false);
            continue;
        }
        Tweens::Fade(node.Require<Image>(), 0, bonusReelOutlineFadeDuration)
            .SetOwner(node)
            .OnComplete([outline = Ref(node)] { outline->SetActive(false); });
    }
}

void Reels::FadeBonusReelOutlinesAfterFirstLoop() {
    if (!IsOutlineInFirstLoop()) return FadeBonusReelOutlines();
    // Repeated calls share one waiting routine. Outlines are not barred during the wait, so a reel
    // that settles meanwhile can still start one and prolong the wait by its own first loop.
    if (!bonusReelOutlineFadeRoutine) bonusReelOutlineFadeRoutine = StartRoutine(FadeAfterFirstLoop());
}

Routine Reels::FadeAfterFirstLoop() {
    co_await WaitUntil([this] { return !IsOutlineInFirstLoop(); });
    // The handle is emptied first because FadeBonusReelOutlines stops whatever routine it holds,
    // which would be this one while it is still running.
    bonusReelOutlineFadeRoutine = {};
    FadeBonusReelOutlines();
}

} // namespace Platform::Games::SL_RG
