#pragma once

#include "Messages.h"
#include "kit/slot_manager/WinCells.h"
#include "kit/slot_manager/WinLines.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_DAKU {

/// The game's sounds on five sources, chosen by a type text.
class AudioController {
public:
    explicit AudioController(GameAudio& audio) : audio(audio) {}
    static std::vector<Cue> Cues();

    void playBgAudio(std::string_view type);
    void PlayWLAudio(std::string_view type);
    void StopWLAaudio();
    void PlaySpinAudio(std::string_view type);
    void StopSpinAudio();
    void PlayThirdColSpinAudio();
    void StopThirdColSpinAudio();
    void PlayButtonAudio(std::string_view type);
    /// A slider's level for the sources of a type: "bg" the music, "button" the button, spin and third-reel sources,
    /// "wl" the win sounds. Below 0.1 they are muted.
    void ToggleMute(float value, std::string_view type);
    static const SourceGroups& Groups();

private:
    Ref<GameAudio> audio;
};

/// The reels' side of a win: each won pay line drawn as a polyline through its cells, the winning symbols framed and
/// pulsing, and the glow over the last reel that plays its anticipation and its win highlight.
class ReelWins : public Managed::WinLines {
public:
    ReelWins(Node& board, Managed::Reels& reels, GameAudio& audio);

    void SetPayLines(const std::vector<std::vector<int>>& lines) { paylines = lines; }
    bool HasPayLine(int index) const { return index >= 0 && index < std::ssize(paylines); }
    void PlayWinSound(const Managed::Outcome&) override {}
    void ResetOverlays() override;

    /// The frames over the last reel, once; `RemainingSeconds` is what is left of them.
    void StartAnticipation();
    void StopAnticipation();
    float RemainingSeconds() const;
    /// The same frames, looping, over a win.
    void PlayWinAnticipation(bool on);
    /// The total win's pulse.
    void WinningsAnim(Label& total, bool on);

private:
    void PlayWinSymbolAnimation(Managed::Cell cell, int symbolId) override;
    void ResetCell(Managed::Cell cell) override;
    void ShowLines(std::span<const Managed::LineWin> lines) override;

    std::vector<std::vector<int>> paylines;
    Managed::WinCells cells;
    Ref<Node> lineContainer;
    Ref<ImageAnimation> thirdColAnticipationAnim;
    Tween winTween;
};

/// "Big Win", "Huge Win" or "Mega Win" over the reels, counting the win for 3 s and closing after 5 s or a tap.
class WinPopup : public Component {
public:
    WinPopup(Node& layer, GameAudio& audio);

    /// 1 from ten times the total bet, 2 from fifteen, 3 from twenty; 0 below.
    static int TierOf(double win, double totalBet);
    void PopulateWin(int tier, double amount);
    bool IsOpen() const { return isOpen; }

    /// The close that stays due after a skip, come while no win popup stands: it closes whatever popup the player has
    /// opened since, as every close does.
    Event<> onLateClose;

private:
    void CloseWinPopUp();

    Ref<GameAudio> audio;
    Ref<Node> popup;
    Ref<Label> Win_text_title, Win_Text;
    Tween count;
    Tween scheduledClose;
    bool isOpen = false;
};

} // namespace Platform::Games::SL_DAKU
