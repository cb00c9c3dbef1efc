/*
 * Draws the reels' and the popup's side of a win, and books it in the UI. ReelWins builds its cell
 * frames up front and overrides the hooks of WinLines, so the base class gives the lines their
 * turns and this one decides how a turn looks; SetPayLines has to run before a line can be drawn.
 * WinPresentation builds both popups hidden. Its two routines open one, count the amount up,
 * update win and balance, and then wait for the time to run out or for a tap. Both popups count
 * through one tween handle, so a second count takes over the handle of the first.
 */
#include "WinPresentation.h"

#include "engine/base/Multiples.h"
#include "kit/slot_manager/SpriteAmounts.h"
#include "kit/slot_manager/UIManager.h"
#include "kit/widgets/LineConnector.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_WERN {
namespace {

// Added to the symbol's own scale, not multiplied with it: a symbol at scale 1 grows to 1.15, one
// at 0.8 to 0.95.
constexpr float symbolGrowth = 0.15f;
/// A pay line is drawn whole while its turn lasts, and stays drawn faintly after it.
constexpr float shownLineAlpha = 1;
constexpr float dimmedLineAlpha = 150 / 255.0f;

} // namespace

// The layer for the amounts is created in the base initializer because WinLines takes it, and the
// body then finds it again by its name. Both places must use the same name.
ReelWins::ReelWins(Node& board, Managed::Reels& reels, GameAudio& audio)
    : WinLines(board.AddChild("Amounts"), reels, audio) {
    amountLayer = board["Amounts"];
    // Over the reels and under the amounts of the lines.
    lineLayer = board.AddChild("WinLines");
    lineLayer->SetSiblingIndex(amountLayer->SiblingIndex());
    lineSeconds = lineShowSeconds;
    // The frames are added in the order of `reels.Cells()` and fetched later through
    // `reels.IndexOf`, so the list must keep that order and hold an entry for every cell.
    for (const Managed::Cell cell : reels.Cells()) {
        Image& frame = Picture(board, fmt::format("Frame{}{}", cell.row, cell.col),
                               {.at = reels.CentreOf(cell), .size = reels.Options().cell, .sprite = "win-frame"});
        frame.GetNode().SetActive(false);
        frames.emplace_back(frame.GetNode());
    }
}

// Replaces any lines drawn before. A line's position in the list is the `lineIndex` that ShowLines
// looks up, so even lines that never win need their entry here.
void ReelWins::SetPayLines(const std::vector<std::vector<int>>& lines) {
    for (const Ref<Node>& line : payLines) line->Destroy();
    payLines.clear();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        Node& line = lineLayer->AddChild(fmt::format("Line{}", index));
        const Color color = Color::FromHsv(float(index) / float(std::max<std::size_t>(lines.size(), 1)), 0.75f, 1);
        UILineConnector& drawing = line.Add<UILineConnector>();
        drawing.thickness = 16;
        drawing.lineColor = color;
        drawing.glow = color;
        drawing.roundCorners = drawing.roundEdges = true;
        // An entry's value is the row and its position is the column: {1, 0, 1} runs through the
        // middle, up to the top row on the second reel, and back.
        for (std::size_t col = 0; col < lines[index].size(); ++col)
            drawing.points.push_back(reels->CentreOf({lines[index][col], int(col)}));
        drawing.RebuildLine();
        line.SetActive(false);
        payLines.emplace_back(line);
    }
}

// A line that has had its turn stays drawn, dimmed, also once the loop has stopped.
void ReelWins::ShowLines(std::span<const Managed::LineWin> lines) {
    // Dimming comes before lighting, so a line that is shown again ends at full strength. Lines
    // that have not had a turn are inactive and stay hidden.
    for (const Ref<Node>& line : payLines)
        if (line->IsActiveSelf()) SetGroupAlpha(*line, dimmedLineAlpha);
    for (const Managed::LineWin& line : lines)
        if (line.lineIndex >= 0 && line.lineIndex < std::ssize(payLines)) {
            Node& shown = *payLines[std::size_t(line.lineIndex)];
            shown.SetActive(true);
            SetGroupAlpha(shown, shownLineAlpha);
        }
}

void ReelWins::PlaySymbolFrames(Managed::Cell cell, int symbolId, float speed) const {
    if (!reels->Has(cell)) return;
    // This local list of sprites hides the member `frames`, which holds the golden frames of the
    // cells.
    std::vector<Sprite> frames = Assets::GetSequence(fmt::format("symbol-win/{}", symbolId));
    if (frames.empty()) return;
    ImageAnimation& animation = reels->ResultImage(cell).GetOrAdd<ImageAnimation>();
    animation.textureArray = std::move(frames);
    animation.AnimationSpeed = speed;
    animation.doLoopAnimation = false;
    animation.StartAnimation();
}

void ReelWins::ResetAllSymbol() const {
    // A cell gets its animation component on its first win, so cells that have never played one
    // are passed over.
    for (const Managed::Cell cell : reels->Cells())
        if (ImageAnimation* animation = reels->ResultImage(cell).Get<ImageAnimation>()) {
            animation->StopAnimation();
            // A run that has ended is stopped already, and still shows its last frame.
            animation->RevertToInitialState();
        }
}

// The wild's frames play slower than the others'.
void ReelWins::PlayWinSymbolAnimation(Managed::Cell cell, int symbolId) {
    frames.at(reels->IndexOf(cell))->SetActive(true);
    PlaySymbolFrames(cell, symbolId, symbolId == 1 ? 15.0f : 37.0f);
}

// A cell on the next line too starts its frames again.
void ReelWins::CarryOver(Managed::Cell cell) { PlayWinSymbolAnimation(cell, reels->ShownSymbol(cell)); }

std::optional<int> ReelWins::LineRow(int lineIndex) const {
    // Index 1 takes box 0 and index 4 takes box 1, while index 9 and also -1 fall back to box 2.
    // The result is therefore never empty.
    static constexpr std::array boxes{1, 0, 2, 1, 1, 0, 2, 1, 1};
    return lineIndex >= 0 && lineIndex < std::ssize(boxes) ? boxes[std::size_t(lineIndex)] : 2;
}

void ReelWins::OnLineHighlighted(const Managed::LineWin& line, const Managed::SymbolGrid&) {
    const std::optional<int> row = LineRow(line.lineIndex);
    Node* box = row ? amountLayer->Find(fmt::format("LineAmount{}", *row)) : nullptr;
    if (!box) return;
    // The box may still be growing or fading from an earlier line. Those tweens have to end first,
    // or they would go on writing over the reset scale and alpha.
    Tweens::Kill(*box);
    box->SetScale(0);
    SetGroupAlpha(*box, 0);
    Tweens::Fade(*box, 1, 1).SetEase(Ease::Linear);
    Tweens::Scale(*box, 1, 0.7f).SetEase(Ease::Linear);
}

void ReelWins::ResetCell(Managed::Cell cell) { frames.at(reels->IndexOf(cell))->SetActive(false); }

WinPresentation::WinPresentation(Node& layer, const Managed::Client& parts)
    : client(parts), win(BuildPopup(layer, "MainWinPopup", {900, 300}, false)),
      bonus(BuildPopup(layer, "MainBonusWinPopup", {1000, 360}, true)) {
    // Only the bonus popup has coins. Sibling index 2 puts them after the backdrop and the rays,
    // and before the picture and the amount.
    coinAnimation = Managed::CoinFountainPool::Build(*bonus.root, "CoinFountain",
                                                     {.spawnOrigin = {0, -380}, .aim = Managed::ThrowByRanges()});
    coinAnimation->GetNode().SetSiblingIndex(2);
}

WinPresentation::Popup WinPresentation::BuildPopup(Node& layer, std::string name, Vec2 plateSize, bool isBonus) {
    Popup popup{.root = Group(layer, std::move(name))};
    Node& root = *popup.root;
    popup.backdrop = Panel(root, "BlackBG", {.anchor = Anchor::Fill, .fill = Gradient(Color::Black.WithAlpha(0.72f))});
    // Turned by the popup itself, as it opens.
    popup.background = CelebrationRays(root, {.name = "WinBg",
                                              .at = {0, 60},
                                              .size = 1500,
                                              .color = Rgb(0xffc83d, 0.55f),
                                              .degreesPerSecond = 0,
                                              .blend = Blend::Additive})
                           .GetNode();
    popup.picture = Picture(root, "WinImage", {.at = {0, 240}, .size = {760, 380}, .sprite = "big-win"});
    const Shape plate{.radius = Shape::round, .fill = Color::Black.WithAlpha(0.6f), .softness = 40};
    Node& amount = Panel(root, "WinBigText", {.at = {0, -120}, .size = plateSize, .style = plate});
    popup.amount = Managed::AmountLabel(amount, "Amount", {}, plateSize * Vec2(0.9f, 0.7f));
    Button& skip = ButtonArea(amount, "SkipButton", {.size = plateSize});
    // The popup built here is a local that is returned by value, so the handler captures `isBonus`
    // and picks the member at the time of the click. Holding a reference to the local would leave
    // it dangling.
    skip.onClick.Add(this, [this, isBonus] {
        Popup& shown = isBonus ? bonus : win;
        if (shown.root->IsActive()) shown.skip = true;
    });
    root.SetActive(false);
    return popup;
}

// The highest tier is tested first, since a win above 30 times the bet also passes the lower
// tests. With a bet of 2, a win of 45 is above 40 but not above 60, and gives "huge-win".
std::string WinPresentation::TierPicture(double amount, double totalBet) {
    if (ExceedsMultiple(amount, 30, totalBet)) return "mega-win";
    if (ExceedsMultiple(amount, 20, totalBet)) return "huge-win";
    if (ExceedsMultiple(amount, 10, totalBet)) return "big-win";
    return {};
}

Tween WinPresentation::CountInto(Popup& popup, double to, float seconds) {
    Label& label = *popup.amount;
    // Shows zero at once, so that the amount of the previous win is not seen before the tween's
    // first step.
    label.SetText(Managed::ToSpriteString(0.0));
    WinBigTextTween =
        Tweens::Number(this, 0, to, seconds, [&label](double shown) { label.SetText(Managed::ToSpriteString(shown)); });
    return WinBigTextTween;
}

Routine WinPresentation::WaitOrSkip(float seconds, const Popup& popup) {
    // Looks at `skip` once a frame, so a tap ends the wait on the next frame. The popup is a
    // member of this class and outlives the routine that refers to it.
    for (double elapsed = 0; elapsed < seconds && !popup.skip; elapsed += Clock::DeltaTime()) co_await NextFrame();
}

void WinPresentation::Close(Popup& popup) {
    // The rays turn in an endless tween, which would go on behind the hidden popup if it were not
    // ended here.
    Tweens::Kill(popup.background);
    popup.root->SetActive(false);
    if (&popup == &bonus) {
        coinAnimation->ClearAll();
    }
}

Routine WinPresentation::ShowWinPopup(double amount, const std::vector<Managed::Cell>& cells, Managed::Reels& reels) {
    Managed::UIManager& ui = *client.ui;
    const double bet = ui.CurrentTotalBet();
    win.skip = false;
    Node& root = *win.root;
    SetGroupAlpha(root, 0);
    root.SetActive(true);

    client.audio->Play(ReachesMultiple(amount, 5, bet) ? "BigWin" : "normalWin");
    const bool isLarge = ExceedsMultiple(amount, 5, bet);
    win.backdrop->SetActive(isLarge);
    win.background->SetActive(isLarge);
    if (isLarge) Tweens::RotateBy(*win.background, -360, 12).SetEase(Ease::Linear).SetLoops(Tween::endless);
    const std::string picture = TierPicture(amount, bet);
    win.picture->GetNode().SetActive(!picture.empty());
    if (!picture.empty()) win.picture->SetSprite(Assets::GetSprite(picture));

    Tweens::Fade(root, 1, 0.1f);
    CountInto(win, amount, 1.5f);
    // The win counts up from 0, also over the award that a whirl has just shown.
    ui.UpdateWin(0, false);
    ui.UpdateWin(amount, true);
    ui.UpdateBalance(ui.currentBalance + amount, true);
    for (const Managed::Cell cell : cells)
        if (reels.Has(cell)) {
            Node& image = reels.ResultImage(cell);
            Tweens::Scale(image, reels.SymbolScale(reels.ShownSymbol(cell)) + symbolGrowth, 0.7f);
        }

    co_await WaitOrSkip(2.5f, win);
    // A tap ends the count early, so the full amount is written by hand and held for a second
    // before the fade. Without a tap, the count of 1.5 s has ended within the wait of 2.5 s.
    if (win.skip) {
        WinBigTextTween.Kill();
        win.amount->SetText(Managed::ToSpriteString(amount));
        co_await Wait(1);
        Tweens::Fade(root, 0, 0.5f).OnComplete([this] { Close(win); });
    }
    // Back to the symbol's own scale, which undoes the growth whether the popup was skipped or
    // not.
    for (const Managed::Cell cell : cells)
        if (reels.Has(cell)) Tweens::Scale(reels.ResultImage(cell), reels.SymbolScale(reels.ShownSymbol(cell)), 0.4f);
    if (!win.skip) Tweens::Fade(root, 0, 0.4f).OnComplete([this] { Close(win); });
    co_await Wait(0.5);
}

Routine WinPresentation::BonusWinPopup(double award) {
    Managed::UIManager& ui = *client.ui;
    const double bet = ui.CurrentTotalBet();
    bonus.skip = false;
    Node& root = *bonus.root;
    SetGroupAlpha(root, 0);
    root.SetActive(true);
    // Unlike the line-win popup this one has no empty tier: an award of 10 times the bet or less
    // still shows "big-win".
    const std::string picture = ExceedsMultiple(award, 30, bet)   ? "mega-win"
                                : ExceedsMultiple(award, 20, bet) ? "huge-win"
                                                                  : "big-win";
    bonus.picture->SetSprite(Assets::GetSprite(picture));
    coinAnimation->StartFountain();
    Tweens::RotateBy(*bonus.background, -360, 12).SetEase(Ease::Linear).SetLoops(Tween::endless);
    client.audio->Play("BigWin");

    Tweens::Fade(root, 1, 0.3f);
    CountInto(bonus, award, 4);
    ui.UpdateWin(award, true);
    ui.UpdateBalance(ui.currentBalance + award, true);
    co_await WaitOrSkip(6, bonus);
    // After a tap the routine ends as soon as the fade has started, so its caller goes on while
    // the popup is still fading out. Without a tap it waits out the fade's half second.
    if (bonus.skip) {
        WinBigTextTween.Kill();
        bonus.amount->SetText(Managed::ToSpriteString(award));
        co_await Wait(1.5);
        Tweens::Fade(root, 0, 0.5f).OnComplete([this] { Close(bonus); });
        co_return;
    }
    Tweens::Fade(root, 0, 0.5f).OnComplete([this] { Close(bonus); });
    co_await Wait(0.5);
}

} // namespace Platform::Games::SL_WERN
