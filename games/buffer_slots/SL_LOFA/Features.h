#pragma once

#include "Messages.h"
#include "kit/buffer_reels/BufferReels.h"
#include "kit/free_games/GameCount.h"
#include "kit/free_games/PlatePlace.h"
#include "kit/slot_client/Client.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/Pulse.h"
#include "kit/widgets/SpriteDigits.h"
#include "kit/widgets/TransitionFilm.h"

namespace Platform::Games::SL_LOFA {

/// Where the board and the logo stand; upright, the logo stands 450.5 above the stage's centre at 1.27.
inline const Slot::LayoutOptions layout{.landscapeBoard = {.at = {0, 12}},
                                        .portraitBoard = {.at = {0, -60}, .scale = 0.78f},
                                        .portraitLogo = {.at = {0, 450.5f}, .scale = 1.27f}};

struct FeaturePopupOptions {
    float respinMessageHold = 1.5f;
    float awardedHold = 6.5f;
    float fadeOutDuration = 0.4f;
    /// Of one turn of the rays behind a message.
    float rotationPeriod = 8;
    float totalCountUpDuration = 2;
};

/// The game's announcements over turning rays: the mystery respin, each bonus won, the free spins won, and a total
/// that counts up. Each shows at once, holds and fades away, but the total, which stays until it is hidden. It plays
/// "congratulations" and "total-win".
class FeaturePopupView : public Component {
public:
    FeaturePopupView(const Slot::Client& client, FeaturePopupOptions options = {});

    Routine ShowMysteryRespin();
    Routine ShowSandbellPickAwarded();
    Routine ShowBallGalePickAwarded();
    Routine ShowFreeSpinsAwarded(int spins);
    /// Ends when counted.
    Routine ShowTotalWin(double amount);
    Routine HideTotalWin();
    void HideImmediate();

private:
    Routine Announce(std::string_view title, std::string_view subtitle, std::optional<std::string> count, float hold,
                     std::string_view cue = "congratulations");
    /// Shows the panel at full alpha with its rays turning, the other hidden.
    void Open(Node& panel);
    Routine FadeOut(Node& panel);
    void Close(Node& panel);
    void KillTweens();

    FeaturePopupOptions options;
    Ref<GameAudio> audio;
    Ref<Node> popup, card, total, totalCard;
    Ref<Label> title, subtitle;
    SpriteDigits count, totalAmount;
    Tween fade, countUp;
};

/// The bell pick: the bells of the board pulse until they are revealed, one is tapped, and each shows its multiplier,
/// the tapped one large and with an explosion. It has no sound of its own.
class SandbellPickView : public Component {
public:
    static constexpr float PickMePulseScale = 1.12f;
    static constexpr float PickMePulseDuration = 0.45f;
    static constexpr float PickedValueScale = 1.5f;

    explicit SandbellPickView(BufferReels& reels);

    /// Ends when the player has tapped a bell, `Picked`; without a bell at once, with the pick -1.
    Routine ShowPick(std::vector<int> cells);
    int Picked() const { return tapped.value_or(-1); }
    /// The picked cell shows the server's pick, the others the rest in order.
    void Reveal(int picked, const SandbellPickData& data);
    void HideImmediate();

private:
    Ref<BufferReels> reels;
    Ref<Node> layer;
    std::optional<int> tapped;
};

/// The ball pick: a board of gems slides up in the reels' place; each pick breaks a gem onto its value or the collect,
/// and the board's total adds up the values, until the server's last. Between picks, groups of gems glare; after the
/// last the board glows until it slides away.
class BallGalePickView : public Component {
public:
    BallGalePickView(const Slot::Client& client, Node& slotArea, GameAudio& audio);

    /// The header, the logo or the free-spin counter, fades away while the board comes, and back as it goes.
    Routine EnterBonus(Node& header);
    /// Ends when the player has tapped a gem, `Picked`.
    Routine OpenPicking();
    int Picked() const { return tapped.value_or(-1); }
    Routine RevealGem(int gem, const ServerBallPick& pick, double runningTotal);
    void EndPicking();
    Routine ExitBonus();
    void ResetToBaseGame();

    static constexpr int GemCount = 12;
    static constexpr float LogoFadeDuration = 0.4f;
    /// Gems whose glare plays now.
    int GlaringGems() const;

private:
    struct Gem {
        Ref<Button> button;
        Ref<Image> image;
        Ref<ImageAnimation> animation;
        Ref<Label> value;
        Ref<Node> collect;
        bool isPicked = false;
    };

    Routine GlareLoop();
    void PlayGlareGroup();
    void StopGlare();
    void StopGlow();

    Ref<Node> slotArea, board, fadedHeader;
    /// Lights the board from the last pick until it goes.
    Ref<ImageAnimation> glow;
    Ref<Label> total;
    Ref<GameAudio> audio;
    std::vector<Gem> gems;
    Frames glareFrames, breakFrames;
    std::optional<int> tapped;
    bool isPicking = false;
    Tween slide;
    RoutineHandle glare;
};

/// Free spins' dress: a black film, behind which the counter of spins played takes the logo's place and the music
/// changes, and at their end a crossfade back to the logo. It plays "free-spins-music".
class FreeGameView : public Component {
public:
    static constexpr float PanelLogoCrossfadeDuration = 0.6f;

    explicit FreeGameView(const Slot::Client& client);

    /// `covered` runs while the screen is black.
    Routine EnterRound(int played, int total, std::function<void()> covered);
    /// The counter and the logo crossfade.
    Routine ExitRound();
    void WriteCounter(int played, int total);
    void ResetToBaseGame();
    /// In the logo's place while free spins run.
    Node& Counter() const { return *counter; }

private:
    Slot::Client client;
    Ref<TransitionFilm> film;
    Ref<Node> counter;
    GameCount spins;
    Tween fade;
};

} // namespace Platform::Games::SL_LOFA
