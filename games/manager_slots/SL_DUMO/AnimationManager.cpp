/*
 * Plays symbol animations in a grid of overlay cells, each laid over the slot's own symbol, which
 * is hidden meanwhile. Landings and winning lines both go through ShowCell, which picks the
 * frames, copies the symbol's text to the cell's AnimationTextHelper and starts the loop. A
 * landing fades its symbol back by itself; winning lines are either shown once and cleared or
 * cycled until their routine is stopped. Overlay and symbol share one position, so whatever hides
 * one must bring back the other, as StopAllAnimations does for the whole grid.
 */
#include "AnimationManager.h"

#include "StickySymbolManager.h"

namespace Platform::Games::SL_DUMO {

// The texts of a cell

void AnimationTextHelper::SetupFromHierarchy() {
    // TextsOf calls this on every use, so a complete cell returns at once. The multiplier label is
    // not required, as a cell may have none.
    if (cantinaText && goldCoinText && payoutText) return;
    for (const Ref<Label>& label : GetNode().GetAllInChildren<Label>(Search::All)) {
        const std::string name = ToLower(label->GetNode().Name());
        auto has = [&name](std::string_view word) { return name.find(word) != std::string::npos; };
        // The order of the tests matters: "x" occurs in every name with "text", so it must come
        // last. "PayoutText" is taken as the payout before that test is reached.
        if (has("cantal") || has("kzq")) cantinaText = label;
        else if (has("gold") || has("coin")) goldCoinText = label;
        else if (has("payout") || has("win")) payoutText = label;
        else if (has("multi") || has("x")) multiplierText = label;
    }
    // Labels named otherwise: the first three children that carry one, in order.
    int taken = 0;
    for (const Ref<Node>& child : GetNode().Children()) {
        Label* label = child->Get<Label>();
        if (!label) continue;
        Ref<Label>* slots[] = {&cantinaText, &goldCoinText, &payoutText};
        // The place among the labelled children decides the slot, and a filled slot still uses up
        // its place: the second such child can become the gold text or nothing.
        if (taken < 3 && !*slots[taken]) *slots[taken] = *label;
        if (++taken == 3) break;
    }
}

void AnimationTextHelper::PlayTextAnimation(int symbolId, const std::string& text, float duration,
                                            bool loopIndefinitely) {
    // Hides all texts of the cell first, so a label shown for an earlier symbol does not remain
    // beside the new one.
    Clear();
    // Two yoyo loops are one swell and one return, so a single play ends at scale 1 after exactly
    // `duration`.
    const int loops = loopIndefinitely ? -1 : 2;
    if (symbolId == SymbolId::Multiplier || symbolId == SymbolId::Cantina) {
        const Ref<Label>& label = symbolId == SymbolId::Multiplier ? multiplierText : cantinaText;
        if (!label) return;
        label->SetText(text);
        label->GetNode().SetActive(true);
        label->GetNode().SetScale(1);
        const float pulse = symbolId == SymbolId::Multiplier ? 1.2f : 1.3f;
        activeTextTween.push_back(
            Scale(label->GetNode(), pulse, duration * 0.5f).SetEase(Ease::InOutQuad).SetLoops(loops, Loop::Yoyo));
    } else if (symbolId == SymbolId::Gold) {
        if (!goldCoinText) return;
        Node& node = goldCoinText->GetNode();
        goldCoinText->SetText(text);
        node.SetActive(true);
        node.SetTilt({0, 0});
        // The middle leg swings 40 degrees in half the time and the outer ones 20 in a quarter
        // each, which keeps an even pace. It ends at 0, where it began, so repeats join without a
        // jump.
        Tween sway = Sequence(this)
                         .Append(Tilt(node, {0, 20}, duration * 0.25f).SetEase(Ease::InOutSine))
                         .Append(Tilt(node, {0, -20}, duration * 0.5f).SetEase(Ease::InOutSine))
                         .Append(Tilt(node, {0, 0}, duration * 0.25f).SetEase(Ease::InOutSine));
        if (loopIndefinitely) sway.SetLoops(-1);
        activeTextTween.push_back(sway);
    }
}

// Leaves the other texts alone, so the payout appears together with the symbol's own value. The
// pop runs once and takes 0.7 of `duration`.
void AnimationTextHelper::PlayPayoutTextAnimation(const std::string& text, float duration) {
    if (!payoutText) return;
    Node& node = payoutText->GetNode();
    payoutText->SetText(text);
    node.SetActive(true);
    // Ends a pop still running on this label, which would otherwise work against the new scale.
    Kill(node);
    node.SetScale(1);
    activeTextTween.push_back(Sequence(this)
                                  .Append(Scale(node, 1.2f, duration * 0.4f).SetEase(Ease::OutBack))
                                  .Append(Scale(node, 1.f, duration * 0.3f).SetEase(Ease::OutQuad)));
}

void AnimationTextHelper::KillTween() {
    for (const Tween& tween : activeTextTween) tween.Kill();
    activeTextTween.clear();
    if (payoutText) Kill(payoutText->GetNode());
}

// Tweens are killed before scale and tilt are reset; a running one would overwrite them in the
// next frame.
void AnimationTextHelper::Clear() {
    KillTween();
    for (const Ref<Label>& label : {cantinaText, goldCoinText, multiplierText, payoutText}) {
        if (!label) continue;
        label->SetText("");
        label->GetNode().SetActive(false);
        label->GetNode().SetScale(1);
        label->GetNode().SetTilt({0, 0});
    }
}

// The cells

AnimationManager::AnimationManager(std::vector<std::vector<Ref<ImageAnimation>>> cells, SlotManager& slots,
                                   GameAudio& sound)
    : animationGrid(std::move(cells)), slotManager(slots), audio(sound) {
    // Cells stay hidden until ShowCell needs them, so they do not cover the symbols.
    for (const auto& row : animationGrid)
        for (const Ref<ImageAnimation>& cell : row) cell->GetNode().SetActive(false);
}

// The helper is added at a cell's first use and kept from then on.
AnimationTextHelper& AnimationManager::TextsOf(ImageAnimation& cell) {
    AnimationTextHelper& texts = cell.GetNode().GetOrAdd<AnimationTextHelper>();
    texts.SetupFromHierarchy();
    return texts;
}

// Returns null for a position outside the grid, negative ones included; rows may differ in length.
ImageAnimation* AnimationManager::GetAnimationCell(int row, int col) const {
    if (row < 0 || col < 0 || row >= int(animationGrid.size()) || col >= int(animationGrid[row].size())) return nullptr;
    return animationGrid[row][col].Get();
}

// `spinsRemaining` is set to 0 whenever the answer is false.
bool AnimationManager::IsPositionLockedCashCollect(int row, int col, int& spinsRemaining) const {
    spinsRemaining = 0;
    const ServerPayload* payload = slotManager->Payload();
    if (!payload) return false;
    const LockedCashCollect* locked = FindLocked(payload->lockedCashCollects, row, col);
    if (!locked) return false;
    spinsRemaining = locked->spinsRemaining;
    return true;
}

// A locked cash collect outranks the result, and the result outranks `fallback`. With none of them
// the id is -1.
int AnimationManager::EffectiveId(int row, int col, std::optional<int> fallback) const {
    int spins = 0;
    if (IsPositionLockedCashCollect(row, col, spins)) return SymbolId::CashCollect;
    return slotManager->ResultId(row, col).value_or(fallback.value_or(-1));
}

// Cell and symbol view must both exist; the callers check this first. With `fades` the two cross
// over in 0.1 s, otherwise they swap at once.
void AnimationManager::ShowCell(int row, int col, int id, bool fades, float loopDuration, bool loops) {
    ImageAnimation& cell = *animationGrid[row][col];
    SlotSymbolView* view = slotManager->GetSymbolView(row, col);
    Node& node = cell.GetNode();
    // Placed anew each time, so the cell lies where the symbol is now.
    node.SetWorldPosition(view->GetNode().WorldPosition());
    Kill(node);
    Image* image = node.Get<Image>();
    if (fades) {
        view->FadeTo(0, 0.1f);
        if (image) {
            image->SetAlpha(0);
            Fade(*image, 1, 0.1f);
        }
    } else {
        view->SetOpacity(0);
        // The line display tints every symbol; lifting the tint here makes the winning ones stand
        // out.
        view->SetBackTintActive(false, BackTintAlpha);
        if (image) image->SetAlpha(1);
    }
    node.SetActive(true);
    cell.textureArray = slotManager->AnimationFrames(id);
    cell.useDynamicFramerate = true;
    cell.dynamicLoopDuration = loopDuration;
    AnimationTextHelper& texts = TextsOf(cell);
    // Only these three symbols carry a value, and it is copied only while its label is showing.
    const Ref<Label> source = id == SymbolId::Multiplier ? view->multiplierValueText
                              : id == SymbolId::Gold     ? view->goldCoinValueText
                              : id == SymbolId::Cantina  ? view->cantinaValueText
                                                         : Ref<Label>();
    if (source && source->GetNode().IsActiveSelf()) texts.PlayTextAnimation(id, source->GetText(), loopDuration, loops);
    else texts.Clear();
    cell.doLoopAnimation = loops;
    // Frames, pace and loop flag are set by now, so the restart runs with the new ones.
    cell.StopAnimation();
    cell.StartAnimation();
}

// The handle is kept so that StopAllAnimations can break off a landing halfway.
void AnimationManager::PlaySpecialAnimationForCell(int row, int col) {
    landings.push_back(StartRoutine(Landing(row, col)));
}

Routine AnimationManager::Landing(int row, int col) {
    // Needs a result and a place within rows 0 to 2 and columns 0 to 4; negative values are caught
    // by GetAnimationCell.
    if (!slotManager->ResultData || row > 2 || col > 4 || !GetAnimationCell(row, col) ||
        !slotManager->GetSymbolView(row, col))
        co_return;
    SlotSymbolView* overlay = nullptr;
    // The sticky manager takes the column first, unlike the methods here. Its locked copy lies
    // over the same place and has to fade along with the symbol.
    if (slotManager->stickySymbolManager && slotManager->stickySymbolManager->IsPositionLocked(col, row))
        overlay = slotManager->stickySymbolManager->GetLockedSymbolView(col, row);
    ++activeLandingAnimationsCount;
    // The destructor lowers the count on every way out of the routine. It stops at 0 because
    // StopAllAnimations may have reset the count already.
    struct Count {
        int& count;
        ~Count() { count = std::max(0, count - 1); }
    } counted{activeLandingAnimationsCount};
    if (overlay) overlay->FadeTo(0, 0.1f);
    ShowCell(row, col, EffectiveId(row, col), true, winSymbolLoopDuration * 0.5f, false);
    Ref<ImageAnimation> cell = *animationGrid[row][col];
    const double start = Clock::Time();
    // The time limit ends the wait if the loop never reports completion: with a loop duration of
    // 1.2 s the animation gets 0.6 s and the wait ends by 0.85 s. A destroyed cell ends it too.
    co_await WaitUntil([&] {
        return !cell || cell->HasCompletedLoop() || Clock::Time() - start >= winSymbolLoopDuration * 0.5 + 0.25;
    });
    if (!cell) co_return;
    cell->StopAnimation();
    TextsOf(*cell).Clear();
    Node& node = cell->GetNode();
    Tween fade;
    if (Image* image = node.Get<Image>()) fade = Fade(*image, 0, 0.1f);
    if (SlotSymbolView* view = slotManager->GetSymbolView(row, col)) view->FadeTo(1, 0.1f);
    if (overlay) overlay->FadeTo(1, 0.1f);
    // Without an image there is no fade to await, so the same 0.1 s is waited for the symbol to
    // return before the cell is hidden.
    if (fade) co_await fade;
    else co_await Wait(0.1);
    node.SetActive(false);
}

// Waits until every cell has finished a loop, for 5 s at most; missing cells count as finished.
// The list is held by reference, so it must outlive the wait, as the callers' local lists do.
Routine AnimationManager::WaitLoops(const std::vector<Ref<ImageAnimation>>& cells) {
    const double start = Clock::Time();
    co_await WaitUntil([&] {
        return Clock::Time() - start >= 5 || std::ranges::all_of(cells, [](const Ref<ImageAnimation>& cell) {
                   return !cell || cell->HasCompletedLoop();
               });
    });
}

// Takes the wins by value, since the routine runs on after the call that started it. Automatic
// play and features show all lines together once and then clear up. Otherwise several wins are
// shown together first, and then the lines take turns; a single win goes straight to its own
// display.
Routine AnimationManager::PlayWinningLineAnimations(std::vector<LineWin> lineWins) {
    if (lineWins.empty()) co_return;
    const ServerPayload* payload = slotManager->Payload();
    const bool automatic =
        slotManager->IsFreeSpin || slotManager->IsAutoSpin || slotManager->IsBonus ||
        (payload && (payload->isFreeSpinActive || payload->isFreeSpinTriggered || payload->freeSpinsRemaining >= 1 ||
                     payload->linkFeatureActive || payload->isLinkTriggered));
    slotManager->EnableAllBackTints(true, BackTintAlpha);
    auto showLine = [&](const LineWin& line, std::vector<Ref<ImageAnimation>>& cells, bool withPayout) {
        for (int index = 0; index < int(line.positions.size()); ++index) {
            // Each position is a column, and the pattern gives its row: pattern 1, 0, 1, 2, 1 with
            // positions 0, 1, 2 marks the cells (1, 0), (0, 1) and (1, 2).
            const int col = line.positions[index];
            if (col < 0 || col >= int(line.pattern.size())) continue;
            const int row = line.pattern[col];
            if (!GetAnimationCell(row, col) || !slotManager->GetSymbolView(row, col)) continue;
            ShowCell(row, col, EffectiveId(row, col, Json(line.symbolId).ToInt()), false, winSymbolLoopDuration, true);
            ImageAnimation& cell = *animationGrid[row][col];
            // The payout stands once per line, on its last position.
            if (withPayout && index == int(line.positions.size()) - 1)
                TextsOf(cell).PlayPayoutTextAnimation(FormatNumber(line.payout, "0.###"), winSymbolLoopDuration);
            // A cell shared by several lines is waited for once.
            if (std::ranges::find(cells, Ref<ImageAnimation>(cell)) == cells.end()) cells.emplace_back(cell);
        }
    };
    if (automatic || lineWins.size() > 1) {
        audio->Play("winLine");
        std::vector<Ref<ImageAnimation>> cells;
        for (const LineWin& line : lineWins) showLine(line, cells, false);
        co_await WaitLoops(cells);
        if (automatic) {
            StopAllAnimations();
            co_return;
        }
    }
    // This loop has no exit: whoever starts the routine must stop it. StopAllAnimations stops the
    // landings' routines, not this one. With two wins the index runs 0, 1, 0, 1.
    for (int index = 0;; index = (index + 1) % int(lineWins.size())) {
        audio->Play("winLine");
        // Every symbol is brought back under its tint before the next line, so nothing of the
        // previous line stays lit.
        for (int row = 0; row < int(animationGrid.size()); ++row)
            for (int col = 0; col < int(animationGrid[row].size()); ++col) {
                if (SlotSymbolView* view = slotManager->GetSymbolView(row, col)) {
                    view->SetOpacity(1);
                    view->SetBackTintActive(true, BackTintAlpha);
                }
                ImageAnimation& cell = *animationGrid[row][col];
                TextsOf(cell).Clear();
                if (cell.GetNode().IsActiveSelf()) {
                    cell.StopAnimation();
                    cell.GetNode().SetActive(false);
                }
            }
        std::vector<Ref<ImageAnimation>> cells;
        showLine(lineWins[index], cells, true);
        co_await WaitLoops(cells);
    }
}

// Landings are stopped first, so that none resumes and changes a cell already reset. Every symbol
// ends opaque and untinted, and every overlay hidden with its frames released.
void AnimationManager::StopAllAnimations() {
    for (const RoutineHandle& landing : landings) landing.Stop();
    landings.clear();
    activeLandingAnimationsCount = 0;
    for (int row = 0; row < int(animationGrid.size()); ++row)
        for (int col = 0; col < int(animationGrid[row].size()); ++col) {
            ImageAnimation& cell = *animationGrid[row][col];
            Kill(cell.GetNode());
            AnimationTextHelper& texts = TextsOf(cell);
            texts.Clear();
            if (texts.revealEffectAnimation) {
                texts.revealEffectAnimation->StopAnimation();
                texts.revealEffectAnimation->GetNode().SetActive(false);
            }
            cell.StopAnimation();
            cell.textureArray.clear();
            cell.GetNode().SetActive(false);
            if (SlotSymbolView* view = slotManager->GetSymbolView(row, col)) {
                // A fade still running on the symbol would carry it away from the full opacity set
                // next.
                Kill(view->GetNode());
                view->SetOpacity(1);
                view->SetBackTintActive(false, BackTintAlpha);
            }
        }
}

// Clears one cell and leaves the rest playing. The symbol is back at once while the overlay fades
// above it for 0.1 s; the back tint is left as it is.
void AnimationManager::StopSymbolAnimationLoop(int row, int col) {
    if (row > 2 || col > 4 || !GetAnimationCell(row, col)) return;
    ImageAnimation& cell = *animationGrid[row][col];
    Kill(cell.GetNode());
    cell.StopAnimation();
    TextsOf(cell).Clear();
    // The node is hidden only after the fade, and the callback checks that it still exists by
    // then.
    if (Image* image = cell.GetNode().Get<Image>())
        Fade(*image, 0, 0.1f).OnComplete([node = Ref<Node>(cell.GetNode())] {
            if (node) node->SetActive(false);
        });
    else cell.GetNode().SetActive(false);
    if (SlotSymbolView* view = slotManager->GetSymbolView(row, col)) {
        Kill(view->GetNode());
        view->SetOpacity(1);
    }
}

} // namespace Platform::Games::SL_DUMO
