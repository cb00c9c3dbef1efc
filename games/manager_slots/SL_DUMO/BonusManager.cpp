/*
 * Runs the bonus round played on a second grid of cells laid over the normal reels. StartBonus
 * leads to StartBonusGame, which copies the triggering coins onto that grid, locks their cells and
 * hands over to the entry animations; IsReady turns true only when these are done. Each
 * StartBonusSlot then plays one respin: the unlocked cells spin, the server answers, the cells
 * stop in turn and new feature symbols are locked too. Locations and allcoinPositions grow from
 * respin to respin, the first holding the locked cells and the second the coins to pay out. When
 * an answer brings a win or leaves no respin, EndOfBonus presents the coins and EndBonus returns
 * to the reels or goes on to free spins.
 */
#include "BonusManager.h"

#include "AnimationManager.h"
#include "DialoguePopupManager.h"
#include "JackpotManager.h"
#include "UIManager.h"

namespace Platform::Games::SL_DUMO {

namespace {
/// A cell's heights, in cells of 307: it springs up from a cell above to 322 and runs down through its window to
/// -670, out of sight for the last third of each pass; a blank lands with a dip to -15.
constexpr float SpinTop = 1.0f, SpinBounce = 322.0f / 307, SpinBottom = -670.0f / 307, BlankDip = -15.0f / 307;

// Result matrix cells are text, so link symbols are recognised by their text: 11 for the ordinary
// link, 12 for the mega one.
bool IsLinkText(const std::string& text) { return text == "11" || text == "12"; }
} // namespace

BonusManager::BonusManager(Grid cells, SlotManager& slots, Session& session, UIManager& ui, GameAudio& sound)
    : grid(std::move(cells)), slotManager(slots), SocketManager(session), uiManager(ui), audio(sound) {}

// Supplies the partners the constructor does not take. The routines test these three before use
// and skip the matching animation, jackpot or dialogue while they are unset.
void BonusManager::Connect(AnimationManager& animations, JackpotManager& jackpots,
                           DialoguePopupManager& dialogueManager) {
    animationManager = animations;
    jackpotManager = jackpots;
    dialogues = dialogueManager;
}

// Puts the two grids in their resting state: the normal one visible and taking input, the bonus
// one transparent, inactive and deaf to clicks. The blank sprites have to be loaded first, because
// ResetMatrix draws from them.
void BonusManager::Start() {
    index9Sprites = Assets::GetSprites("blank");
    ResetMatrix();
    grid.NormalSlot_CG->alpha = 1;
    grid.NormalSlot_CG->interactable = grid.NormalSlot_CG->blocksRaycasts = true;
    grid.NormalSlot_CG->GetNode().SetActive(true);
    grid.BonusSlot_CG->alpha = 0;
    grid.BonusSlot_CG->interactable = grid.BonusSlot_CG->blocksRaycasts = false;
    grid.BonusSlot_CG->GetNode().SetActive(false);
}

// The first column's height stands for every column; the constant is used only while the grid has
// no columns.
int BonusManager::RowCount() const { return grid.Slot.empty() ? Rows : int(grid.Slot[0].size()); }

// Takes row then column, although the grid is stored by column then row. Positions outside the
// grid give null, so callers can pass server positions straight in and skip the cell on null. The
// view is looked for on the third child, or among the descendants when a cell has fewer than three
// children.
SlotSymbolView* BonusManager::ViewAt(int row, int col) const {
    if (col < 0 || col >= int(grid.Slot.size()) || row < 0 || row >= int(grid.Slot[col].size())) return nullptr;
    Node& cell = *grid.Slot[col][row];
    return cell.ChildCount() > 2 ? cell.Child(2).Get<SlotSymbolView>()
                                 : cell.GetInChildren<SlotSymbolView>(Search::All);
}

// Picks anew on each call, so neighbouring blanks can differ. With no sprites loaded it returns a
// static empty sprite, which keeps the returned reference valid.
const Sprite& BonusManager::BlankSprite() const {
    static const Sprite none;
    return index9Sprites.empty() ? none : index9Sprites[Random::Range(0, int(index9Sprites.size()))];
}

// The coins the bonus opens with: the feature's own list if the payload has one, otherwise the
// general coin list, and an empty list when neither is there.
std::vector<CoinPosition> BonusManager::InitialCoins() const {
    const ServerPayload* payload = slotManager->Payload();
    if (!payload) return {};
    if (payload->linkFeatureResult && payload->linkFeatureResult->initialCoins)
        return *payload->linkFeatureResult->initialCoins;
    return payload->coinPositions.value_or(std::vector<CoinPosition>{});
}

// The unit of coinValue depends on the symbol. For a gold coin it is a multiple of the total bet,
// so 2.5 at a bet of 4 shows 10; for a cantina it is a plain number cut to an integer; a
// multiplier gets both the raw value and the bet. Symbols without a branch of their own, links
// included, are drawn as gold.
void BonusManager::SetCoinFace(SlotSymbolView& view, const CoinPosition& coin) {
    const double totalBet = slotManager->TotalBet();
    if (coin.symbolId == SymbolId::Multiplier) {
        view.SetSprite(slotManager->SymbolSprite(SymbolId::Multiplier));
        view.SetMultiplierCoinValue(coin.coinValue, totalBet);
        slotManager->ConfigureSymbolView(&view, SymbolId::Multiplier);
    } else if (coin.symbolId == SymbolId::Diamond) {
        view.SetSprite(slotManager->SymbolSprite(SymbolId::Diamond));
        slotManager->ConfigureSymbolView(&view, SymbolId::Diamond);
    } else if (coin.symbolId == SymbolId::Cantina) {
        view.SetSprite(slotManager->SymbolSprite(SymbolId::Cantina));
        view.SetCantinaValue(int(coin.coinValue));
        slotManager->ConfigureSymbolView(&view, SymbolId::Cantina);
    } else {
        view.SetSprite(slotManager->SymbolSprite(SymbolId::Gold));
        view.SetGoldCoinValue(coin.coinValue * totalBet);
        slotManager->ConfigureSymbolView(&view, SymbolId::Gold);
    }
}

// Keeps the list that EndOfBonus pays out from. Since cells are matched by position, a locked coin
// reported again on each respin is still collected once, with its latest value.
void BonusManager::Remember(const CoinPosition& coin) {
    // One entry per cell: a cell that a later answer lists again replaces its entry.
    const auto same = std::ranges::find_if(allcoinPositions,
                                           [&](const CoinPosition& kept) { return kept.position == coin.position; });
    if (same != allcoinPositions.end()) *same = coin;
    else allcoinPositions.push_back(coin);
}

// Entering

Routine BonusManager::StartBonus(int count, bool isFromNormalSpin) {
    // The opening video belongs to a bonus won on a normal spin; other entries go straight to the
    // popup.
    if (isFromNormalSpin && dialogues) co_await dialogues->PlayVideoScenario(VideoScenario::LinkFeatureStart);
    // The flag is shared with the callback, so it stays valid for the callback even if this
    // routine has been stopped by then.
    const auto started = std::make_shared<bool>(false);
    uiManager->OpenFeaturePopup([started] { *started = true; });
    co_await WaitUntil([started] { return *started; });
    StartBonusGame(count);
}

// Prepares the whole bonus grid while it is still transparent, then crossfades to it. Both grids
// refuse input from here on; the bonus grid gets it back in OnInitialTransitionComplete.
void BonusManager::StartBonusGame(int count) {
    IsReady = false;
    audio->Play("bonusMusic");
    // Locks from an earlier bonus must go first, because GenerateFreezeMatrix adds to Locations
    // and never removes from it.
    ResetStaticSymbol();
    grid.NormalSlot_CG->interactable = grid.NormalSlot_CG->blocksRaycasts = false;
    grid.BonusSlot_CG->GetNode().SetActive(true);
    grid.BonusSlot_CG->interactable = grid.BonusSlot_CG->blocksRaycasts = false;
    const ServerPayload* payload = slotManager->Payload();
    uiManager->OpenBonusUI(count, payload && payload->linkFeatureResult ? payload->linkFeatureResult->totalValue : 0);
    // Blanks every cell, so it has to come before the coins are placed below.
    ResetMatrix();
    const std::vector<CoinPosition> coins = InitialCoins();
    const auto& matrix = slotManager->ResultData->matrix;
    std::vector<std::vector<int>> locks;
    for (const CoinPosition& coin : coins) {
        if (coin.position.size() != 2) continue;
        const int row = coin.position[0], col = coin.position[1];
        SlotSymbolView* view = ViewAt(row, col);
        if (!view) continue;
        view->ClearValues();
        // A link cell keeps the picture it had on the reels, so the grids match during the
        // crossfade. PlayTransitionAnimations turns it into its coin afterwards. Other coins get
        // their final face at once.
        if (row < int(matrix.size()) && col < int(matrix[row].size()) && IsLinkText(matrix[row][col])) {
            view->SetSprite(slotManager->GetResultMatrixImage(row, col).mainImage->GetSprite());
            view->shownId = *Json(matrix[row][col]).ToInt();
        } else {
            SetCoinFace(*view, coin);
            view->shownId = coin.symbolId;
        }
        locks.push_back({row, col});
    }
    // Cash collect symbols are read from the matrix rather than from the coin list, and the respin
    // count is shown only where the payload lists the cell as locked.
    for (int row = 0; row < int(matrix.size()); ++row)
        for (int col = 0; col < int(matrix[row].size()); ++col) {
            if (matrix[row][col] != "14") continue;
            if (SlotSymbolView* view = ViewAt(row, col)) {
                view->ClearValues();
                view->SetSprite(slotManager->SymbolSprite(SymbolId::CashCollect));
                view->shownId = SymbolId::CashCollect;
                slotManager->ConfigureSymbolView(view, SymbolId::CashCollect);
                if (const LockedCashCollect* locked =
                        payload ? FindLocked(payload->lockedCashCollects, row, col) : nullptr)
                    view->SetCountValue(locked->spinsRemaining);
            }
        }
    // Cash collect cells are held through the respins like coins. A position listed twice does no
    // harm, as GenerateFreezeMatrix drops duplicates.
    if (payload && payload->linkFeatureResult)
        for (const auto& [row, col] : ReadPositions(payload->linkFeatureResult->cashCollectPositions))
            locks.push_back({row, col});
    GenerateFreezeMatrix(locks);
    Fade(*grid.NormalSlot_CG, 0, 0.5f);
    // Both fades last 0.5 seconds, so when this one completes the normal grid has vanished as well
    // and the link animations play over the bonus grid alone.
    Fade(*grid.BonusSlot_CG, 1, 0.5f).OnComplete([this] { entering = StartRoutine(PlayTransitionAnimations()); });
}

// Turns each link into the coin it hides. Every initial coin is remembered, but only link cells
// that have both a view and an animation cell are animated; the coin's face is set underneath
// beforehand and uncovered at the end.
Routine BonusManager::PlayTransitionAnimations() {
    const std::vector<CoinPosition> coins = InitialCoins();
    const auto& matrix = slotManager->ResultData->matrix;
    struct Running {
        Ref<ImageAnimation> cell;
        CoinPosition coin;
    };
    std::vector<Running> running;
    for (const CoinPosition& coin : coins) {
        if (coin.position.size() != 2) continue;
        const int row = coin.position[0], col = coin.position[1];
        CoinPosition recorded = coin;
        // The record holds what the link turns into, by the same rule ConvertInitialLinksToCoins
        // applies to shownId.
        if (recorded.symbolId == SymbolId::Link || recorded.symbolId == SymbolId::MegaLink)
            recorded.symbolId = SymbolId::Gold;
        Remember(recorded);
        const bool isLink = row < int(matrix.size()) && col < int(matrix[row].size()) && IsLinkText(matrix[row][col]);
        SlotSymbolView* view = ViewAt(row, col);
        if (!isLink || !view) continue;
        view->ClearValues();
        SetCoinFace(*view, coin);
        ImageAnimation* cell = animationManager ? animationManager->GetAnimationCell(row, col) : nullptr;
        if (!cell) continue;
        Node& node = cell->GetNode();
        // The animation cell is moved onto the bonus grid's cell, and a tween still running on its
        // node is killed so that it cannot fight the new animation.
        node.SetWorldPosition(grid.Slot[col][row]->WorldPosition());
        Kill(node);
        if (Image* image = node.Get<Image>()) image->SetColor(Color::White);
        node.SetActive(true);
        cell->textureArray = Frames::Named(matrix[row][col] == "12" ? "mega-link-coin" : "link-coin").textureArray;
        cell->dynamicLoopDuration = 1.8f;
        cell->doLoopAnimation = false;
        cell->useDynamicFramerate = true;
        cell->StartAnimation();
        // Hides the finished coin picture while the frames play over it; the last loop of this
        // routine shows it again.
        view->mainImage->SetEnabled(false);
        running.push_back({*cell, coin});
    }
    if (!running.empty()) {
        audio->Play("linkToCoin");
        // The value texts appear partway through, once every animation has reached frame 46. A
        // sequence of 46 frames or fewer is not waited for, and a vanished cell or a finished loop
        // also counts as ready, so one odd cell cannot hold up the rest.
        co_await WaitUntil([&running] {
            return std::ranges::all_of(running, [](const Running& each) {
                return !each.cell || each.cell->textureArray.size() <= 46 || each.cell->CurrentFrame() >= 46 ||
                       each.cell->HasCompletedLoop();
            });
        });
        const double totalBet = slotManager->TotalBet();
        for (const Running& each : running) {
            if (!each.cell) continue;
            // The texts follow the units used in SetCoinFace: a multiplier of 2.5 reads X2.5, a
            // gold coin is multiplied by the total bet, and a diamond has no text.
            AnimationTextHelper& texts = AnimationManager::TextsOf(*each.cell);
            const CoinPosition& coin = each.coin;
            if (coin.symbolId == SymbolId::Multiplier)
                texts.PlayTextAnimation(SymbolId::Multiplier, "X" + FormatNumber(coin.coinValue, "0.###"), 1, false);
            else if (coin.symbolId == SymbolId::Diamond) texts.Clear();
            else if (coin.symbolId == SymbolId::Cantina)
                texts.PlayTextAnimation(SymbolId::Cantina, "<sprite=10>" + CoinAmountText(coin.coinValue), 1, false);
            else texts.PlayTextAnimation(SymbolId::Gold, CoinAmountText(coin.coinValue * totalBet), 1, false);
        }
        // The frames must run out before the cells are hidden, or the conversion would be cut off
        // in the middle.
        co_await WaitUntil([&running] {
            return std::ranges::all_of(running,
                                       [](const Running& each) { return !each.cell || each.cell->HasCompletedLoop(); });
        });
        // Stops and clears each animation cell before hiding it, then brings back the coin picture
        // in the same step, so no empty cell shows between the two.
        for (const Running& each : running) {
            if (!each.cell) continue;
            each.cell->StopAnimation();
            AnimationManager::TextsOf(*each.cell).Clear();
            each.cell->GetNode().SetActive(false);
            if (SlotSymbolView* view = ViewAt(each.coin.position[0], each.coin.position[1]))
                view->mainImage->SetEnabled(true);
        }
    }
    co_await Wait(0.5);
    OnInitialTransitionComplete();
}

// The grid accepts input from here, but IsReady stays false until the conversions that follow have
// ended.
void BonusManager::OnInitialTransitionComplete() {
    grid.BonusSlot_CG->interactable = grid.BonusSlot_CG->blocksRaycasts = true;
    entering = StartRoutine(ConvertInitialLinksToCoins());
}

// Settles every initial coin on its final face and symbol id, whether or not it was animated, then
// plays the multiplier conversions. The spin buttons are refreshed only after that.
Routine BonusManager::ConvertInitialLinksToCoins() {
    std::vector<RoutineHandle> conversions;
    for (const CoinPosition& coin : InitialCoins()) {
        if (coin.position.size() != 2) continue;
        SlotSymbolView* view = ViewAt(coin.position[0], coin.position[1]);
        if (!view) continue;
        if (view->hatObject) view->hatObject->GetNode().SetActive(false);
        SetCoinFace(*view, coin);
        view->shownId =
            coin.symbolId == SymbolId::Link || coin.symbolId == SymbolId::MegaLink ? SymbolId::Gold : coin.symbolId;
        if (coin.symbolId == SymbolId::Multiplier)
            conversions.push_back(
                StartRoutineFor(*view, view->PlayMultiplierConversion(coin.coinValue, slotManager->TotalBet())));
    }
    // The conversions were all started above and run side by side, so awaiting them in turn takes
    // as long as the slowest, not the sum.
    for (const RoutineHandle& conversion : conversions) co_await conversion;
    co_await Wait(0.2);
    IsReady = true;
    uiManager->UpdateFeatureButtonsState(false, slotManager->LinkRespinsRemaining());
}

// Respins

void BonusManager::StartBonusSlot() {
    // The respin is taken off before the server has answered, so the counter reacts at once. A
    // good answer replaces it with the server's own number; a failed round gives it back: 3 goes
    // to 2, then to 3 again.
    const int remaining = slotManager->LinkRespinsRemaining() - 1;
    slotManager->SetLinkRespinsRemaining(remaining);
    uiManager->SetBonusSpinCounter(remaining);
    uiManager->UpdateFeatureButtonsState(true, remaining);
    StopSpinToggle = false;
    BonusRoutine = StartRoutine(GuardRound(BonusTweenRoutine(), [this](const RoundFailure& failure) {
        // An answer that cannot be shown: the cells come to rest, and the respin can be asked for again. One that
        // could not be read at all may have been played: the player is told, and the server's next answer stands.
        if (failure.kind == RoundFailure::Kind::Unusable && SocketManager->IsBalanceUnknown() &&
            slotManager->parts.popups)
            slotManager->parts.popups->ShowErrorPopup("Server Error", std::string(SlotManager::unreadOutcomeText),
                                                      false);
        // The tweens have to be killed before the heights are reset, or they would carry the cells
        // off again.
        KillAllTweens();
        for (const auto& column : grid.Slot)
            for (const Ref<Node>& cell : column) cell->SetY(0);
        IsSpinning = false;
        // Returns the respin taken off at the start, then the counter and the buttons are
        // refreshed from the restored number.
        slotManager->SetLinkRespinsRemaining(slotManager->LinkRespinsRemaining() + 1);
        uiManager->SetBonusSpinCounter(slotManager->LinkRespinsRemaining());
        uiManager->UpdateFeatureButtonsState(false, slotManager->LinkRespinsRemaining());
    }));
}

// Positions outside the matrix count as unlocked, and so does the whole grid after
// ResetStaticSymbol has emptied it.
bool BonusManager::IsLocked(int row, int col) const {
    return col >= 0 && col < int(freezedLocations.size()) && row >= 0 && row < int(freezedLocations[col].size()) &&
           freezedLocations[col][row] == 1;
}

// One respin from start to finish. The cells begin to move before the request is sent, so the wait
// for the server is hidden by the spin. The locks of the previous respin must stay unchanged until
// the last cell has stopped, because the filling and stopping steps both use them to tell moving
// cells from held ones.
Routine BonusManager::BonusTweenRoutine() {
    IsSpinning = true;
    for (int col = 0; col < int(grid.Slot.size()); ++col)
        for (int row = 0; row < int(grid.Slot[col].size()); ++row)
            if (!IsLocked(row, col)) InitializeSingleSlotTweening(*grid.Slot[col][row]);
    // Only logs; the request below is made all the same, and its outcome is left to the failure
    // handling in StartBonusSlot.
    if (!SocketManager->IsConnected()) Log::Warning("[SocketIO] Cannot send spin - not connected");
    Answer<ServerSpinResponse> answer = SocketManager->Request<ServerSpinResponse>(
        "SPIN", LineSlot::WriteSentDeta({.betIndex = slotManager->BetCounter}), {.ids = {"ResultData"}});
    const ServerSpinResponse result = co_await answer;
    // The answer is checked before it is stored, so a malformed one does not replace the result on
    // show. The steps after this rely on a payload being present.
    Expect(result.payload.has_value(), "a payload");
    Expect(result.matrix.size() == std::size_t(RowCount()), "a row for each row of the grid");
    Expect(CoinsOnGrid(*result.payload), "coins on the grid");
    slotManager->UpdateFromSpinResult(result, true);
    const ServerPayload& payload = *slotManager->Payload();
    if (payload.linkFeatureResult) uiManager->SetFeatureWinText(payload.linkFeatureResult->totalValue);
    // Changes the faces while the cells are still moving, so each one lands with its new symbol
    // already in place.
    PopulateSymbols();
    const int rows = RowCount();
    // Cells stop one after another, down each column from left to right. With 3 rows, column 2 and
    // row 1 give index 7, which the callee splits back into 7 / 3 = 2 and 7 % 3 = 1.
    // StopSpinToggle is read afresh for each cell, so a quick stop asked for midway affects the
    // cells still to come.
    for (int col = 0; col < int(grid.Slot.size()); ++col)
        for (int row = 0; row < int(grid.Slot[col].size()); ++row)
            if (!IsLocked(row, col))
                co_await StopSingleSlotTweening(*grid.Slot[col][row], col * rows + row, StopSpinToggle);
    KillAllTweens();
    // Adds the newly landed feature symbols to the locks, now that nothing depends on the old
    // ones.
    GenerateFreezeMatrix(GenerateFreezedLocations());
    // Refreshes the count on every cash collect cell, including the locked ones that
    // PopulateSymbols passes over; a cell without an entry shows 0.
    const auto& matrix = slotManager->ResultData->matrix;
    for (int row = 0; row < int(matrix.size()); ++row)
        for (int col = 0; col < int(matrix[row].size()); ++col)
            if (matrix[row][col] == "14")
                if (SlotSymbolView* view = ViewAt(row, col)) {
                    const LockedCashCollect* locked = FindLocked(payload.lockedCashCollects, row, col);
                    view->SetCountValue(locked ? locked->spinsRemaining : 0);
                }
    // Runs for each multiplier in the answer's coin list. The conversions play together and must
    // finish before the round is judged.
    std::vector<RoutineHandle> conversions;
    if (payload.coinPositions)
        for (const CoinPosition& coin : *payload.coinPositions)
            if (coin.symbolId == SymbolId::Multiplier && coin.position.size() == 2)
                if (SlotSymbolView* view = ViewAt(coin.position[0], coin.position[1]))
                    conversions.push_back(StartRoutineFor(
                        *view, view->PlayMultiplierConversion(coin.coinValue, slotManager->TotalBet())));
    for (const RoutineHandle& conversion : conversions) co_await conversion;

    const ServerPayload& shown = *slotManager->Payload();
    // A win ends the bonus; so does an answer that leaves no respin, whatever it pays, so that the bonus never stalls.
    if (shown.winAmount > 0 || shown.linkRespinsRemaining <= 0) {
        // IsSpinning is still true here and is cleared by EndOfBonus once the coins have been
        // presented.
        co_await EndOfBonus();
        co_return;
    }
    const int remaining = shown.linkRespinsRemaining;
    slotManager->SetLinkRespinsRemaining(remaining);
    uiManager->SetBonusSpinCounter(remaining);
    IsSpinning = false;
    // After a quick stop the buttons return half a second later, measured in real time. The handle
    // is kept so that StopAllGameplay can cancel the delay.
    if (StopSpinToggle && remaining >= 1) {
        StopSpinToggle = false;
        delayedButtons = After(
            this, 0.5, [this, remaining] { uiManager->UpdateFeatureButtonsState(false, remaining); }, TimeBase::Real);
    } else {
        StopSpinToggle = false;
        uiManager->UpdateFeatureButtonsState(false, remaining);
    }
}

// Starts a cell with a short bounce, then an endless downward run. For a cell 307 high it goes
// from 307 up to 322 and back in 0.15 seconds, then from 307 to -670 every 0.3 seconds.
void BonusManager::InitializeSingleSlotTweening(Node& cell) {
    const float height = cell.Size().y;
    cell.SetY(SpinTop * height);
    // One tween per cell: an earlier one is killed before its map entry is overwritten, since two
    // would pull the cell in different directions.
    if (const auto found = activeTweens.find(&cell); found != activeTweens.end()) found->second.Kill();
    Ref<Node> moving = cell;
    activeTweens[&cell] =
        Sequence(&cell)
            .Append(MoveY(cell, SpinBounce * height, 0.1f).SetEase(Ease::OutQuad))
            .Append(MoveY(cell, SpinTop * height, 0.05f).SetEase(Ease::InQuad))
            .OnComplete([this, moving, height] {
                if (!moving) return;
                // The run takes the bounce's place in the map. StopSingleSlotTweening tells them
                // apart by duration: 0.15 seconds is under its limit of 0.2, while 0.3 is over it.
                activeTweens[moving.Get()] =
                    MoveY(*moving, SpinBottom * height, 0.3f).SetLoops(-1, Loop::Restart).OnStart([moving, height] {
                        if (moving) moving->SetY(SpinTop * height);
                    });
            });
}

// Brings one cell to rest on its result and returns when it has landed. Each wait also ends if the
// cell or its tween goes away, so the round cannot hang on it.
Routine BonusManager::StopSingleSlotTweening(Node& cell, int index, bool quickStop) {
    Ref<Node> moving = cell;
    const float height = cell.Size().y;
    if (activeTweens.contains(&cell)) {
        // Waits for the start bounce, then for the pass under way to reach the bottom.
        co_await WaitUntil(
            [&] { return !moving || activeTweens[moving.Get()].Duration() > 0.2f || !activeTweens[moving.Get()]; });
        if (!moving) co_return;
        Tween loop = activeTweens[&cell];
        if (loop) {
            bool passed = false;
            loop.OnLoop([&passed] { passed = true; });
            co_await NextFrame();
            co_await WaitUntil([&passed, loop] { return passed || !loop.IsActive(); });
            // The run must not move the cell while the landing below does; it is killed for good
            // further down.
            loop.Pause();
        }
    }
    if (!moving) co_return;
    const int rows = RowCount();
    const int col = index / rows, row = index % rows;
    const auto& matrix = slotManager->ResultData->matrix;
    // A position the matrix does not cover is treated as a blank.
    const std::string text = row < int(matrix.size()) && col < int(matrix[row].size()) ? matrix[row][col] : "9";
    const bool blank = text == "9";
    cell.SetY(SpinTop * height);
    audio->Play("slotStop");
    // A symbol glides in over 0.8 seconds. A blank takes 0.23: it dips slightly below its place in
    // 0.08, then springs back in 0.15.
    if (!blank) {
        co_await MoveY(cell, 0, 0.8f).SetEase(Ease::OutQuad);
        if (moving) moving->SetY(0);
    } else {
        co_await MoveY(cell, BlankDip * height, 0.08f).SetEase(Ease::InQuad);
        co_await MoveY(cell, 0, 0.15f).SetEase(Ease::OutBack, 1.5f);
    }
    // Feature symbols add a landing sound to the general stop sound, grouped by id; other symbols
    // and unreadable text add none.
    if (const std::optional<int> id = Json(text).ToInt()) {
        if (*id == 15 || *id == 16) audio->Play("cashCoinLand");
        else if (*id == 11 || *id == 12) audio->Play("linkLand");
        else if (*id == 14 || *id == 17) audio->Play("cashCollectLand");
    }
    // Removes the finished cell, so the map holds only cells still in motion.
    if (const auto found = activeTweens.find(&cell); found != activeTweens.end()) {
        found->second.Kill();
        activeTweens.erase(found);
    }
    // A quick stop leaves out just this pause between cells; the landing itself keeps its length.
    // Over 10 cells that saves 0.6 seconds.
    if (!quickStop) co_await Wait(0.06);
}

// Leaves the cells at whatever height they had reached, so a caller that interrupts a spin has to
// set them to 0 itself.
void BonusManager::KillAllTweens() {
    for (auto& [cell, tween] : activeTweens) tween.Kill();
    activeTweens.clear();
}

// Writes the stored result into the unlocked cells. Locked cells keep their face, and a cell whose
// text is not a number is only cleared of its values. It needs the payload and matrix that
// UpdateFromSpinResult has just stored.
void BonusManager::PopulateSymbols() {
    const ServerPayload& payload = *slotManager->Payload();
    const auto& matrix = slotManager->ResultData->matrix;
    const double totalBet = slotManager->TotalBet();
    for (int row = 0; row < int(matrix.size()); ++row)
        for (int col = 0; col < Columns && col < int(matrix[row].size()); ++col) {
            if (IsLocked(row, col)) continue;
            SlotSymbolView* view = ViewAt(row, col);
            if (!view) continue;
            view->ClearValues();
            const std::optional<int> parsed = Json(matrix[row][col]).ToInt();
            if (!parsed) continue;
            const int id = *parsed;
            view->shownId = id;
            if (id == SymbolId::Blank) {
                view->SetSprite(BlankSprite());
            } else if (id == SymbolId::Multiplier) {
                if (const CoinPosition* coin = FindCoin(payload.coinPositions, row, col, SymbolId::Multiplier)) {
                    view->SetSprite(slotManager->SymbolSprite(id));
                    view->SetMultiplierCoinValue(coin->coinValue, totalBet);
                }
            } else if (id == SymbolId::Gold) {
                if (const CoinPosition* coin = FindCoin(payload.coinPositions, row, col)) {
                    view->SetSprite(slotManager->SymbolSprite(id));
                    view->SetGoldCoinValue(coin->coinValue * totalBet);
                }
            } else if (id == SymbolId::Cantina) {
                view->SetSprite(slotManager->SymbolSprite(id));
                // A cantina without a coin entry shows a random number from the list. It is for
                // display only: the coins to pay out come from the payload below, not from the
                // views.
                const CoinPosition* coin = FindCoin(payload.coinPositions, row, col);
                static constexpr std::array<int, 5> cosmetic{2, 3, 4, 5, 7};
                view->SetCantinaValue(coin ? int(coin->coinValue) : cosmetic[Random::Range(0, 5)]);
            } else if (id == SymbolId::CashCollect) {
                view->SetSprite(slotManager->SymbolSprite(id));
                const LockedCashCollect* locked = FindLocked(payload.lockedCashCollects, row, col);
                view->SetCountValue(locked ? locked->spinsRemaining : 0);
            } else if (id == SymbolId::Diamond || id == SymbolId::Link || id == SymbolId::MegaLink) {
                view->SetSprite(slotManager->SymbolSprite(id));
            }
            slotManager->ConfigureSymbolView(view, id);
        }
    // Goes through the whole coin list, locked cells included, so a held coin whose value changed
    // is updated in the record.
    if (payload.coinPositions)
        for (const CoinPosition& coin : *payload.coinPositions) Remember(coin);
}

// Lists the cells that were free in this respin and now show a feature symbol, as row and column.
// It has to run before GenerateFreezeMatrix marks them as locked.
std::vector<std::vector<int>> BonusManager::GenerateFreezedLocations() const {
    std::vector<std::vector<int>> landed;
    for (int col = 0; col < int(grid.Slot.size()); ++col)
        for (int row = 0; row < int(grid.Slot[col].size()); ++row) {
            if (IsLocked(row, col)) continue;
            if (const std::optional<int> id = slotManager->ResultId(row, col); id && SymbolId::IsFeature(*id))
                landed.push_back({row, col});
        }
    return landed;
}

// Merges the new positions into Locations, then rebuilds the lookup from the full list, so earlier
// locks survive. Positions are row then column while the lookup is column then row: {1, 2} sets
// freezedLocations[2][1]. Entries of the wrong length or outside the grid are ignored.
void BonusManager::GenerateFreezeMatrix(const std::vector<std::vector<int>>& loc) {
    for (const std::vector<int>& position : loc)
        if (std::ranges::find(Locations, position) == Locations.end()) Locations.push_back(position);
    freezedLocations.assign(grid.Slot.size(), {});
    for (int col = 0; col < int(grid.Slot.size()); ++col) freezedLocations[col].assign(grid.Slot[col].size(), 0);
    for (const std::vector<int>& position : Locations) {
        if (position.size() != 2) continue;
        const int row = position[0], col = position[1];
        if (col >= 0 && col < int(freezedLocations.size()) && row >= 0 && row < int(freezedLocations[col].size()))
            freezedLocations[col][row] = 1;
    }
}

// Both must be emptied together: if Locations were kept, the next GenerateFreezeMatrix would bring
// the old locks back.
void BonusManager::ResetStaticSymbol() {
    freezedLocations.clear();
    Locations.clear();
}

// Resets only what the cells show. The locks are separate, which is why leaving the bonus calls
// ResetStaticSymbol as well.
void BonusManager::ResetMatrix() {
    for (int col = 0; col < int(grid.Slot.size()); ++col)
        for (int row = 0; row < int(grid.Slot[col].size()); ++row)
            if (SlotSymbolView* view = ViewAt(row, col)) {
                view->SetSprite(BlankSprite());
                view->shownId = SymbolId::Blank;
                view->ClearValues();
            }
}

// Breaks off the bonus at whatever point it has reached. The routines are stopped before the
// tweens are killed, so no routine is left to start a new tween afterwards.
void BonusManager::StopAllGameplay() {
    IsSpinning = false;
    IsReady = false;
    StopSpinToggle = false;
    BonusRoutine.Stop();
    StopAllRoutines();
    delayedButtons.Cancel();
    KillAllTweens();
}

// The end

Routine BonusManager::EndOfBonus() {
    // Presents the remembered coins: diamonds first, one jackpot at a time, then the cash collect.
    // It is awaited by the respin routine, so the respin counts as running until the flag is
    // cleared below.
    co_await Wait(0.5);
    co_await Wait(1.0);
    const double totalBet = slotManager->TotalBet();
    // Walks over a copy, because the loop pauses for each jackpot and the list must not change
    // under it.
    for (const CoinPosition& coin : std::vector<CoinPosition>(allcoinPositions)) {
        if (coin.symbolId != SymbolId::Diamond || coin.position.size() != 2 || !jackpotManager) continue;
        if (SlotSymbolView* view = ViewAt(coin.position[0], coin.position[1]))
            co_await jackpotManager->PlayJackpotSequence(*view, coin.prizeType, coin.prizeTypeIndex.value_or(0),
                                                         FormatNumber(coin.coinValue * totalBet, "0.###"));
    }
    const ServerPayload& payload = *slotManager->Payload();
    if (payload.cashCollectResult && payload.cashCollectResult->triggered) {
        co_await uiManager->PlayCashCollectSequence(*payload.cashCollectResult);
    } else {
        // Without a triggered cash collect from the server, one is put together from the
        // remembered coins, with the cash collect cells of the matrix as its positions. The values
        // are passed on as received, not multiplied by the bet. With no matching coin the sequence
        // is skipped.
        CashCollectResult own{.triggered = true};
        for (const CoinPosition& coin : allcoinPositions)
            if (coin.symbolId == 13 || coin.symbolId == 15 || coin.symbolId == 16 || coin.symbolId == 17)
                own.collectedCoins.push_back({coin.position, coin.coinValue, coin.symbolId, coin.symbolName});
        if (!own.collectedCoins.empty()) {
            own.positions = Json::Array();
            const auto& matrix = slotManager->ResultData->matrix;
            for (int row = 0; row < int(matrix.size()); ++row)
                for (int col = 0; col < int(matrix[row].size()); ++col)
                    if (matrix[row][col] == "14") own.positions.Push(Json::Array({row, col}));
            co_await uiManager->PlayCashCollectSequence(own);
        }
    }
    // Empties the record so that the next bonus does not pay these coins again.
    allcoinPositions.clear();
    IsSpinning = false;
    co_await Wait(2);
    // Started on its own instead of awaited, so the respin routine and its failure handling end
    // here and the closing popups run outside them.
    ending = StartRoutine(EndBonus());
}

// Plays the closing scenes one after another, each waiting for the one before, then leaves by one
// of two ways: into free spins if the last answer triggered them, otherwise back to the normal
// reels.
Routine BonusManager::EndBonus() {
    grid.BonusSlot_CG->interactable = grid.BonusSlot_CG->blocksRaycasts = false;
    IsReady = false;
    slotManager->IsBonus = false;
    // A copy, because the routine pauses many times below and has to keep working with the answer
    // that ended the bonus.
    const ServerPayload payload = *slotManager->Payload();
    const double winAmt = payload.winAmount;
    // A bonus that interrupted free spins adds its win to their running total; for the same reason
    // the closing video is skipped further down.
    if (slotManager->WasFreeSpinPaused) uiManager->AddToAccumulatedFreeSpinWin(winAmt);
    if (payload.linkFeatureResult && payload.linkFeatureResult->isOsgoodStashGrandPrize) {
        const auto done = std::make_shared<bool>(false);
        uiManager->OpenOsgoodStashPopup(payload.linkFeatureResult->grandPrizeAmount, [done] { *done = true; });
        co_await WaitUntil([done] { return *done; });
    }
    if (!slotManager->WasFreeSpinPaused && dialogues)
        co_await dialogues->PlayVideoScenario(VideoScenario::LinkFeatureEnd);
    // The second amount is the line bet times the number of lines, for example 0.1 * 25 = 2.5, or
    // 0 while the game data is absent.
    if (dialogues)
        co_await dialogues->PlayDiamondSlotEndDialogue(
            winAmt, slotManager->LineBet() * (slotManager->InitialData && slotManager->InitialData->gameData
                                                  ? slotManager->InitialData->gameData->totalLines
                                                  : 0));
    const auto closed = std::make_shared<bool>(false);
    uiManager->OpenFeatureWinPopup(winAmt, [closed] { *closed = true; });
    co_await WaitUntil([closed] { return *closed; });
    if (winAmt > 0) {
        const auto counted = std::make_shared<bool>(false);
        uiManager->WinningsTextAnimation([counted] { *counted = true; }, winAmt);
        co_await WaitUntil([counted] { return *counted; });
    }
    // Free spins count as active if they were paused for this bonus or are running. That decides
    // whether the new ones are queued and announced as a start or as an addition.
    if (payload.isFreeSpinTriggered) {
        const bool active = slotManager->WasFreeSpinPaused || slotManager->IsFreeSpin;
        slotManager->featureQueue.BuildFromResponse(&payload, active);
        // This branch plays the free spins itself, so their entry is taken off the queue; another
        // feature at the head is left waiting.
        const FeatureType next = slotManager->featureQueue.Peek();
        if (next == FeatureType::FreeSpin || next == FeatureType::FreeSpinRetrigger)
            slotManager->featureQueue.Dequeue();
        co_await uiManager->PlayFreeSpinTriggerSequence(payload.freeSpinResult, active, true);
        ResetStaticSymbol();
        // The flags change before the buttons are refreshed, so the refresh already sees free
        // spins running rather than paused.
        slotManager->WasFreeSpinPaused = false;
        slotManager->IsFreeSpin = true;
        slotManager->IsFeatureTransitioning = false;
        uiManager->UpdateButtonsState();
        slotManager->SetFreeSpinsCount(payload.freeSpinsRemaining);
        co_await Wait(1);
        slotManager->TriggerSpinState(false);
        slotManager->FreeSpin(slotManager->FreeSpinsCount());
        // Leaves before the return to normal play below, so OnLinkFeatureCompleted is not called
        // on this path.
        co_return;
    }
    audio->Play("music");
    uiManager->CloseBonusUI();
    co_await NextFrame();
    // Marks the crossfade as a transition. The buttons are refreshed when the flag is set and
    // again when it is cleared.
    slotManager->IsFeatureTransitioning = true;
    uiManager->UpdateButtonsState();
    Fade(*grid.BonusSlot_CG, 0, 0.5f);
    // Only this fade is awaited; the other has the same length and was started just before it.
    co_await Fade(*grid.NormalSlot_CG, 1, 0.5f);
    {
        // The cells are blanked after the bonus grid has been hidden, so the coins are not seen
        // vanishing. OnLinkFeatureCompleted comes last, when the reels take input again and the
        // transition flag is down.
        grid.NormalSlot_CG->interactable = grid.NormalSlot_CG->blocksRaycasts = true;
        grid.BonusSlot_CG->GetNode().SetActive(false);
        ResetStaticSymbol();
        ResetMatrix();
        slotManager->IsFeatureTransitioning = false;
        uiManager->UpdateButtonsState();
        uiManager->SetNormalSpinButtonActive(true);
        slotManager->OnLinkFeatureCompleted();
    }
}

// Swaps the grids and clears the bonus one, without touching the game's flags, buttons or music as
// EndBonus does. It returns only after the clean-up at the end of the fade, so a caller can await
// it and go on with the normal reels in place.
Routine BonusManager::TransitionFromBonusToNormalSlot() {
    grid.BonusSlot_CG->interactable = grid.BonusSlot_CG->blocksRaycasts = false;
    const auto done = std::make_shared<bool>(false);
    Fade(*grid.BonusSlot_CG, 0, 0.5f);
    Fade(*grid.NormalSlot_CG, 1, 0.5f).OnComplete([this, done] {
        grid.NormalSlot_CG->interactable = grid.NormalSlot_CG->blocksRaycasts = true;
        grid.BonusSlot_CG->GetNode().SetActive(false);
        ResetStaticSymbol();
        ResetMatrix();
        *done = true;
    });
    co_await WaitUntil([done] { return *done; });
}

} // namespace Platform::Games::SL_DUMO
