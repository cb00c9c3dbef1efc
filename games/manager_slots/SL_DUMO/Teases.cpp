/*
 * Chooses the staged tease for a known result, plays the magnet pull and the early reveal, and
 * picks at most one spoken line. DetermineFakeScenarios sets flags and targets in SlotManager's
 * members; PlayMagnetSequence and PlayEarlyRevealSequence act on them and lower their own flag at
 * the end, and ProcessDialoguePopups reads the near miss flag. The choice must be made before the
 * others run, and it first wipes what the last result left. Early reveal, magnet and near miss
 * exclude each other, because the first one chosen returns.
 */
#include "AnimationManager.h"
#include "DialoguePopupManager.h"
#include "StickySymbolManager.h"
#include "UIManager.h"

// Staged moments while a known result lands, and the character's word after it. None changes the result.

namespace Platform::Games::SL_DUMO {

void SlotManager::DetermineFakeScenarios() {
    isEarlyRevealActive = false;
    earlyRevealPositions.clear();
    isMagnetScenarioActive = false;
    magnetCol = magnetRow = -1;
    magnetNudgeDir = 0;
    isNearMissActive = false;
    nearMissCol = nearMissType = -1;
    col0HasCC = false;
    if (!ResultData || ResultData->matrix.empty()) return;
    const std::vector<std::vector<std::string>>& matrix = ResultData->matrix;
    auto idAt = [this](int row, int col) { return ResultId(row, col); };

    if (!IsFreeSpin && !IsBonus) {
        std::vector<int> wildColumns;
        if (matrix.size() > 2)
            for (int col = 0; col < int(matrix[0].size()); ++col) {
                // A column counts only if its first three rows are all wild; a missing id counts
                // as not wild.
                bool wild = true;
                for (int row = 0; row < 3 && wild; ++row) wild = idAt(row, col) && IsWildSymbol(*idAt(row, col));
                if (wild) wildColumns.push_back(col);
            }
        // Two wild columns reveal early without a roll: columns 1 and 3 give six positions. The
        // return also skips the col0HasCC roll below.
        if (wildColumns.size() >= 2) {
            isEarlyRevealActive = true;
            for (const int col : wildColumns)
                for (int row = 0; row < 3; ++row) earlyRevealPositions.emplace_back(row, col);
            return;
        }
        std::vector<std::pair<int, int>> special;
        for (int row = 0; row < int(matrix.size()); ++row)
            for (int col = 0; col < int(matrix[row].size()); ++col)
                if (const std::optional<int> id = idAt(row, col); id == 11 || id == 12 || id == 14)
                    special.emplace_back(row, col);
        if (!special.empty() && Random::Value() < specialEarlyRevealChance) {
            isEarlyRevealActive = true;
            earlyRevealPositions = special;
            return;
        }
    }
    if (!IsFreeSpin)
        for (int row = 0; row < int(matrix.size()); ++row)
            if (idAt(row, 0) == SymbolId::CashCollect) {
                // Rolled once, at the first cash collect found in column 0, so several in that
                // column do not raise the chance.
                col0HasCC = Random::Value() < col0CCTriggerChance;
                break;
            }
    const ServerPayload* payload = Payload();
    const bool cash = payload && payload->cashCollectResult && payload->cashCollectResult->triggered;
    if (!IsFreeSpin && !IsBonus && payload && (cash || payload->isLinkTriggered)) {
        std::vector<std::pair<int, int>> corners;
        // These pairs hold the column first, unlike earlyRevealPositions. A corner that the sticky
        // layer already holds is left out, because its symbol stays in place while the reels turn
        // underneath.
        for (const auto& [col, row] : std::array<std::pair<int, int>, 4>{{{0, 0}, {0, 2}, {4, 0}, {4, 2}}})
            if (idAt(row, col) == SymbolId::CashCollect &&
                !(stickySymbolManager && stickySymbolManager->IsPositionLocked(col, row)))
                corners.emplace_back(col, row);
        if (!corners.empty() && Random::Value() < magnetTriggerChance) {
            const auto [col, row] = corners[Random::Range(0, int(corners.size()))];
            isMagnetScenarioActive = true;
            magnetCol = col;
            magnetRow = row;
            // This is the sign of the pull in PlayMagnetSequence: row 0 gives -1 and row 2 gives
            // 1.
            magnetNudgeDir = row == 0 ? -1.f : 1.f;
            return;
        }
    }
    if (IsFreeSpin || IsBonus) return;
    for (int row = 0; row < int(matrix.size()); ++row)
        for (int col = 0; col < int(matrix[row].size()); ++col)
            if (idAt(row, col) == SymbolId::CashCollect) return;
    // A near miss needs a feature or special symbol in column 0 and, by the check above, no cash
    // collect anywhere on the grid.
    bool featureInFirst = false;
    for (int row = 0; row < int(matrix.size()) && !featureInFirst; ++row)
        if (const std::optional<int> id = idAt(row, 0))
            featureInFirst = SymbolId::IsFeature(*id) || IsSpecialSymbol(*id);
    if (featureInFirst && Random::Value() < nearMissChance) {
        isNearMissActive = true;
        nearMissCol = 4;
        nearMissType = Random::Value() >= 0.5f ? 1 : 0;
    }
}

Routine SlotManager::PlayMagnetSequence() {
    if (!isMagnetScenarioActive || magnetCol < 0 || magnetCol >= int(parts.images.size())) co_return;
    if (dialogues) co_await dialogues->PlayVideoScenario(VideoScenario::MagnetHit);
    // 0 left top, 1 left bottom, 2 right top, 3 right bottom: the magnet stands on the side that it pulls towards.
    Node* magnet = nullptr;
    // The magnet comes from the opposite end to the target: row 0 of column 0 takes index 1, left
    // bottom. A column other than 0 or 4 leaves it null, and the reel then moves without one.
    if (magnetCol == 0) magnet = parts.magnets[magnetRow == 0 ? 1 : 0].Get();
    else if (magnetCol == 4) magnet = parts.magnets[magnetRow == 0 ? 3 : 2].Get();
    const Vec2 home = magnet ? magnet->Position() : Vec2{};
    if (magnet) {
        parts.audio->Play("magnetOn");
        magnet->SetActive(true);
    }
    co_await Wait(magnetAnimDuration);
    Node& column = *parts.images[magnetCol].transform;
    const float rest = initialYPositions[magnetCol];
    const float pull = magnetNudgeDir * symbolHeight;
    // Both moves start together and last equally long, so only the column's move is awaited.
    if (magnet) MoveY(*magnet, home.y + pull, magnetNudgeDuration).SetEase(Ease::OutBack);
    co_await MoveY(column, rest + pull, magnetNudgeDuration).SetEase(Ease::OutBack);
    if (magnet) {
        parts.audio->Stop("magnetOn");
        magnet->SetActive(false);
        magnet->SetPosition(home);
    }
    const int col = magnetCol;
    // The flag is lowered before the column is refilled with the result. No wait lies between the
    // refill and the return to rest, so the two are seen as one change.
    isMagnetScenarioActive = false;
    PopulateResultMatrixForColumn(col);
    column.SetY(rest);
    for (int row = 0; row < Rows; ++row)
        if (const std::optional<int> id = ResultId(row, col); id && SymbolId::IsFeature(*id) && animationManager)
            animationManager->PlaySpecialAnimationForCell(row, col);
    co_await Wait(0.2);
    if (dialogues) co_await dialogues->PlayMagnetAppearanceDialogue();
}

Routine SlotManager::PlayEarlyRevealSequence() {
    if (!animationManager || earlyRevealPositions.empty()) co_return;
    // One roll gives all cells the same effect. They start 0.15 seconds apart and may overlap; the
    // position list is cleared only after the last has ended, since the loop walks that member
    // across its waits.
    const bool useSmoke = Random::Value() < 0.5f;
    std::vector<RoutineHandle> reveals;
    for (const auto& [row, col] : earlyRevealPositions) {
        reveals.push_back(StartRoutine(PlayCellEarlyReveal(row, col, useSmoke)));
        co_await Wait(0.15);
    }
    for (const RoutineHandle& reveal : reveals) co_await reveal;
    isEarlyRevealActive = false;
    earlyRevealPositions.clear();
}

// Covers one cell with an effect, switches on the result symbol in the sticky layer midway, then
// plays the symbol's own animation with its value. Other code runs during the waits, so the cell
// is also held by a Ref, which is tested before the cell is used again.
Routine SlotManager::PlayCellEarlyReveal(int row, int col, bool useSmoke) {
    SlotSymbolView* view = GetSymbolView(row, col);
    ImageAnimation* cell = animationManager->GetAnimationCell(row, col);
    if (!view || !cell) co_return;
    Ref<ImageAnimation> animation = *cell;
    cell->StopAnimation();
    cell->textureArray.clear();
    if (stickySymbolManager) stickySymbolManager->ClearCell(col, row);
    Node& node = cell->GetNode();
    node.SetWorldPosition(view->GetNode().WorldPosition());
    node.SetActive(true);
    if (Image* image = node.Get<Image>()) image->SetAlpha(1);
    AnimationTextHelper& texts = AnimationManager::TextsOf(*cell);
    bool locked = false;
    // Does its work once, however often it is called. Passing a single cell to TurnOnIndices is
    // enough, because positions from earlier reveals are kept there.
    auto lock = [&] {
        if (std::exchange(locked, true)) return;
        view->SetBackTintActive(false, 0.85f);
        if (stickySymbolManager) stickySymbolManager->TurnOnIndices({{row, col}});
    };
    if (ImageAnimation* effect = texts.revealEffectAnimation.Get()) {
        effect->textureArray = Frames::Named(useSmoke ? "reveal-smoke" : "reveal-ice").textureArray;
        effect->doLoopAnimation = false;
        effect->GetNode().SetActive(true);
        effect->StartAnimation();
        parts.audio->Play(useSmoke ? "smokeReveal" : "iceBreakingReveal");
        const float length = effect->textureArray.empty() ? 1.5f : effect->GetSequenceDuration();
        const double start = Clock::Time();
        // An effect of 1 second switches the symbol on from 0.5 seconds, while it is still
        // playing, and is cut off at 1.5 seconds if its loop has not reported an end.
        co_await WaitUntil([&] {
            const double elapsed = Clock::Time() - start;
            if (elapsed >= length / 2) lock();
            return elapsed >= length + 0.5 || (effect->HasCompletedLoop());
        });
        // Needed when the loop ends before the halfway test has passed; otherwise it does nothing.
        lock();
        effect->StopAnimation();
        effect->GetNode().SetActive(false);
    } else {
        co_await Wait(1);
        lock();
    }
    if (!animation) co_return;
    const int id = ResultId(row, col).value_or(SymbolId::Wild);
    cell->textureArray = AnimationFrames(id);
    cell->useDynamicFramerate = true;
    cell->dynamicLoopDuration = animationManager->winSymbolLoopDuration * 0.5f;
    cell->doLoopAnimation = false;
    const float loop = cell->dynamicLoopDuration;
    std::string text;
    const CoinPosition* coin = GetCoinPosition(row, col);
    if (id == SymbolId::Cantina) {
        static constexpr std::array<int, 5> cosmetic{2, 3, 4, 5, 7};
        text = CantinaText(coin ? int(coin->coinValue) : cosmetic[Random::Range(0, 5)]);
    } else if (id == SymbolId::Gold && coin) {
        text = CoinAmountText(coin->coinValue * TotalBet());
    } else if (id == SymbolId::Multiplier && coin) {
        text = MultiplierText(coin->coinValue);
    }
    if (text.empty()) texts.Clear();
    else texts.PlayTextAnimation(id, text, loop, false);
    cell->StartAnimation();
    const double start = Clock::Time();
    // The clock ends the wait half a second after the planned loop time, so a loop that does not
    // report its end cannot hang the reveal.
    co_await WaitUntil(
        [&] { return !animation || animation->HasCompletedLoop() || Clock::Time() - start >= loop + 0.5; });
    if (!animation) co_return;
    cell->StopAnimation();
    texts.Clear();
    node.SetActive(false);
}

int SlotManager::GetSpecialSymbolsCountOnGrid() const {
    int count = 0;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Columns; ++col)
            if (const std::optional<int> id = ResultId(row, col); id && IsSpecialSymbol(*id)) ++count;
    return count;
}

bool SlotManager::HasMegaLinkOnGrid() const {
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Columns; ++col)
            if (ResultId(row, col) == SymbolId::MegaLink) return true;
    return false;
}

// The first match wins. A cash collect with four or more special symbols goes ahead of free spins
// and links, which in turn go ahead of a plain cash collect. Nothing is said during free spins.
Routine SlotManager::ProcessDialoguePopups() {
    if (!dialogues || IsFreeSpin) co_return;
    const int count = GetSpecialSymbolsCountOnGrid();
    if (const ServerPayload* payload = Payload()) {
        const bool cash = payload->cashCollectResult && payload->cashCollectResult->triggered;
        if (cash && count > 3) co_return co_await dialogues->PlayTooManySymbolsAndCashCollectDialogue();
        if (payload->isFreeSpinTriggered)
            co_return co_await dialogues->PlayFreeSpinHitDialogue(payload->freeSpinsRemaining);
        // The mega link line must be tried before the general link line, which would match the
        // same payload.
        if (payload->isLinkTriggered && HasMegaLinkOnGrid())
            co_return co_await dialogues->PlayMegaLinkFeatureTriggerDialogue();
        if (payload->isLinkTriggered) co_return co_await dialogues->PlayLinkFeatureTriggerDialogue();
        if (featureQueue.Contains(FeatureType::PrizeCoinJackpot))
            co_return co_await dialogues->PlayMiniJackpotDialogue();
        if (cash) co_return co_await dialogues->PlayCashCollectTriggerDialogue();
    } else if (featureQueue.Contains(FeatureType::PrizeCoinJackpot)) {
        co_return co_await dialogues->PlayMiniJackpotDialogue();
    }
    if (isNearMissActive) co_return co_await dialogues->PlayNearMissDialogue();
    if (count >= 2 && !featureQueue.HasPending()) co_await dialogues->PlaySpecialSymbolNoTriggerDialogue();
}

} // namespace Platform::Games::SL_DUMO
