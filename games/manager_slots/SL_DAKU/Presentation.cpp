/*
 * Gives the round its sounds, its win drawing on the reels and its big-win popup. One frame
 * animation over the last reel serves both the anticipation, played once and timed by the manager,
 * and the win highlight, which loops; each start therefore sets the loop mode anew. Symbols are
 * hidden while their win animation stands in for them and come back when the cell is reset. The
 * popup reports through `IsOpen`, which the manager polls to hold the round.
 */
#include "Presentation.h"

#include "engine/base/Multiples.h"

namespace Platform::Games::SL_DAKU {

// The last text of a cue names its source, and the stop methods work by source. The reel and bonus
// spin loops share "spin", so `StopSpinAudio` ends either one.
std::vector<Cue> AudioController::Cues() {
    return {{"spinButton", {}, Cue::Kind::Cut, "button"},
            {"uiButton", {}, Cue::Kind::Cut, "button"},
            {"reelSpinning", {}, Cue::Kind::Loop, "spin"},
            {"bonusSpin", {}, Cue::Kind::Loop, "spin"},
            {"thirdColSpin", {}, Cue::Kind::Loop, "thirdCol"},
            {"bigWin", {}, Cue::Kind::Cut, "wl"},
            {"smallWin", {}, Cue::Kind::Cut, "wl"},
            {"bonusMusic", {}, Cue::Kind::Music}};
}

const SourceGroups& AudioController::Groups() {
    static const SourceGroups groups{{"bg", {"music"}}, {"button", {"button", "spin", "thirdCol"}}, {"wl", {"wl"}}};
    return groups;
}

void AudioController::ToggleMute(float value, std::string_view type) { audio->LevelSources(Groups().Of(type), value); }

// Any type other than "bonus" brings back the normal music.
void AudioController::playBgAudio(std::string_view type) {
    if (type == "bonus") audio->Play("bonusMusic");
    else audio->Play("music");
}

// An unknown type plays nothing here, whereas the other methods that take a type fall back to a
// default cue.
void AudioController::PlayWLAudio(std::string_view type) {
    if (type == "win") audio->Play("bigWin");
    else if (type == "bonuswin") audio->Play("smallWin");
}

void AudioController::StopWLAaudio() { audio->StopSource("wl"); }
void AudioController::PlaySpinAudio(std::string_view type) {
    audio->Play(type == "bonus" ? "bonusSpin" : "reelSpinning");
}
void AudioController::StopSpinAudio() { audio->StopSource("spin"); }
void AudioController::PlayThirdColSpinAudio() { audio->Play("thirdColSpin"); }
void AudioController::StopThirdColSpinAudio() { audio->StopSource("thirdCol"); }
void AudioController::PlayButtonAudio(std::string_view type) {
    audio->Play(type == "spin" ? "spinButton" : "uiButton");
}

ReelWins::ReelWins(Node& board, Managed::Reels& reels, GameAudio& audio)
    : WinLines(board.AddChild("Amounts"), reels, audio), cells(board, reels, Rgb(0x02061a, 0.55f)) {
    showsCombinedAmount = false;
    lineContainer = board.AddChild("LineContainer");
    const Vec2 cell = reels.Options().cell;
    // Centred on the middle row of the last reel and 40 larger than the column each way: cells of
    // 200 by 180 give 240 by 580.
    Node& anticipation = Picture(board, "ThirdColAnticipation",
                                 {.at = reels.CentreOf({1, ReelCount - 1}),
                                  .size = {cell.x + 40, cell.y * RowCount + 40},
                                  .sprite = "anticipation"})
                             .GetNode();
    // Twenty-four frames at a speed of 15: a pass of 1.6 s.
    thirdColAnticipationAnim = anticipation.Add<ImageAnimation>(Assets::GetSequence("third-col"));
    thirdColAnticipationAnim->AnimationSpeed = 15;
    anticipation.SetActive(false);
}

// Resets every cell, not just the last winners, so no frame or animation outlives the round.
void ReelWins::ResetOverlays() {
    WinLines::ResetOverlays();
    lineContainer->DestroyChildren();
    for (const Managed::Cell cell : reels->Cells()) cells.Reset(cell);
}

// Plays a single pass, so that `RemainingSeconds` runs down to 0. The loop flag is cleared here
// because `PlayWinAnticipation` sets it on the same animation, and stopping first lets the pass
// start afresh.
void ReelWins::StartAnticipation() {
    ImageAnimation& frames = *thirdColAnticipationAnim;
    frames.GetNode().SetActive(true);
    frames.doLoopAnimation = false;
    frames.StopAnimation();
    frames.StartAnimation();
}

void ReelWins::StopAnticipation() {
    thirdColAnticipationAnim->StopAnimation();
    thirdColAnticipationAnim->GetNode().SetActive(false);
}

// The share not yet shown, times the delay per frame: 24 frames at 1/15 s and half done leave 12 /
// 15 = 0.8 s. Anything but a playing animation gives 0, which `BeforeReelStop` relies on to go on.
float ReelWins::RemainingSeconds() const {
    const ImageAnimation& frames = *thirdColAnticipationAnim;
    if (frames.State() != ImageState::PLAYING || frames.textureArray.empty()) return 0;
    const float unshown = float(frames.textureArray.size()) * (1 - frames.Progress());
    return std::max(0.0f, frames.CalculateFrameDelay() * unshown);
}

// Stops the frames in either case, so switching on restarts them and switching off also hides
// them.
void ReelWins::PlayWinAnticipation(bool on) {
    ImageAnimation& frames = *thirdColAnticipationAnim;
    frames.StopAnimation();
    frames.GetNode().SetActive(on);
    if (!on) return;
    frames.doLoopAnimation = true;
    frames.StartAnimation();
}

// The endless pulse can be killed in mid-swing, so the scale is put back to 1; otherwise the label
// would stay enlarged and the next pulse would start from there.
void ReelWins::WinningsAnim(Label& total, bool on) {
    winTween.Kill();
    total.GetNode().SetScale(1);
    if (on) winTween = Tweens::Scale(total.GetNode(), 1.3f, 1).SetLoops(Tween::endless, Loop::Yoyo);
}

void ReelWins::PlayWinSymbolAnimation(Managed::Cell cell, int symbolId) {
    // The frame is set before the id is checked, so a winning cell is framed even when its symbol
    // has no animation.
    cells.SetFramed(cell, true);
    cells.RestartFrame(cell);
    const std::string sequence = fmt::format("symbol-win/{}", symbolId);
    const int frames = int(Assets::GetSequence(sequence).size());
    // Ids beyond the sets, and the blank, play nothing.
    if (symbolId < 1 || symbolId >= SymbolCount || frames == 0) return cells.Stop(cell);
    // The more frames a set has, the faster it plays, each set over about the same time. It stands in for the
    // cell's own picture, which would show behind a turn or a shake.
    cells.Play(cell, Assets::GetSprite(fmt::format("symbol/{}", symbolId)), reels->SymbolScale(symbolId), sequence,
               true, float(std::max(1, frames - 10)));
    reels->SetResultImageVisible(cell, false);
}

// Undoes `PlayWinSymbolAnimation`, including the hidden picture; a cell reset without this would
// stay empty.
void ReelWins::ResetCell(Managed::Cell cell) {
    cells.Reset(cell);
    reels->SetResultImageVisible(cell, true);
}

// Replaces the lines drawn before. A line missing from the table is skipped, and one with more
// than three entries is drawn over the three reels only.
void ReelWins::ShowLines(std::span<const Managed::LineWin> lines) {
    lineContainer->DestroyChildren();
    for (const Managed::LineWin& won : lines) {
        if (!HasPayLine(won.lineIndex)) continue;
        std::vector<Vec2> points;
        const std::vector<int>& rows = paylines[std::size_t(won.lineIndex)];
        for (int reel = 0; reel < std::min<int>(std::ssize(rows), ReelCount); ++reel)
            points.push_back(reels->CentreOf({rows[std::size_t(reel)], reel}));
        const Color color = Color::FromHsv(0.12f + 0.09f * float(won.lineIndex % 6), 0.7f, 1);
        Polyline& drawn =
            lineContainer->AddChild(fmt::format("Line{}", won.lineIndex)).Add<Polyline>(points, 12, color);
        drawn.glow = 14;
    }
}

WinPopup::WinPopup(Node& layer, GameAudio& sounds) : audio(sounds) {
    popup = Group(layer, "WinPopup");
    Panel(*popup, "Shade", {.anchor = Anchor::Fill, .fill = Gradient(Rgb(0x030820, 0.7f)), .blocksInput = true});
    Picture(*popup, "Rays", {.size = {1500, 1500}, .sprite = "fx/glow", .color = Rgb(0x8fe6ff, 0.55f)});
    Node& plate = Panel(*popup, "Plate", {.size = {980, 520}, .sprite = "plate"});
    Win_text_title =
        Title(plate, "Title", {.at = {0, 120}, .size = {900, 140}, .fontSize = 120, .color = Rgb(0xbff3ff)});
    Win_Text = Title(plate, "Amount", {.at = {0, -60}, .size = {900, 150}, .fontSize = 120, .color = Rgb(0xffd84a)});
    Button& skip = ButtonArea(*popup, "SkipWin_Button");
    skip.onClick.Add(this, [this] { CloseWinPopUp(); });
    popup->SetActive(false);
}

// Tested from the highest down, since a win of twenty times the bet also reaches the lower steps.
// At a total bet of 2, a win of 30 gives tier 2.
int WinPopup::TierOf(double win, double totalBet) {
    if (ReachesMultiple(win, 20, totalBet)) return 3;
    if (ReachesMultiple(win, 15, totalBet)) return 2;
    if (ReachesMultiple(win, 10, totalBet)) return 1;
    return 0;
}

void WinPopup::PopulateWin(int tier, double win) {
    static const std::array<std::string, 3> titles{"Big Win", "Huge Win", "Mega Win"};
    if (tier >= 1 && tier <= 3) Win_text_title->SetText(titles[std::size_t(tier - 1)]);
    // It opens and closes as every popup does, with the button's sound.
    audio->Play("uiButton");
    popup->SetActive(true);
    isOpen = true;
    // A count still running from an earlier win would write to the same label.
    count.Kill();
    count = Tweens::Number(this, 0, win, 3, [this](double shown) { Win_Text->SetText(FormatNumber(shown, "F3")); });
    // The close stays due even when the player skips, until the next popup opens with a close of its own.
    scheduledClose.Kill();
    scheduledClose = Tweens::Delay(this, 5).OnComplete([this] {
        // Has to be read before the close below, which sets `isOpen` to false in any case.
        const bool skipped = !isOpen;
        CloseWinPopUp();
        if (skipped) onLateClose.Raise();
    });
}

void WinPopup::CloseWinPopUp() {
    // A close sounds as every popup's does, also the one that stays due after a skip.
    audio->Play("uiButton");
    // This releases the manager's wait in `PresentWins`. The scheduled close is left alone, so
    // after a tap it still comes.
    isOpen = false;
    count.Kill();
    popup->SetActive(false);
}

} // namespace Platform::Games::SL_DAKU
