#pragma once

#include "Meters.h"
#include "kit/slot_client/Client.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_SV {

/// Flies a picture to a place that may move while it flies (the pigs follow the screen's turn), then shrinks it away.
namespace CoinFlyer {
Routine Fly(Node& coin, std::function<Vec2()> target, float seconds, float shrinkSeconds,
            std::function<void()> touchdown);
}

/// The pigs' pictures, blue, yellow and red, and the tint that gives each its colour.
extern const std::array<const char*, 3> pigSprites;
extern const std::array<Color, 3> pigTints;

/// The three pigs with their meters, and the six jackpot tiers of the yellow pig at the bet, with their hole panels in
/// a yellow round. It keeps the snapshot that it shows, which the coins write through and the server's meters replace.
class PigMeterController : public Component {
public:
    PigMeterController(const Slot::Client& client, Node& column);

    void SeedFromInit(const std::optional<ServerFeatures>& features, double bet);
    void RefreshJackpotTexts(double bet);
    const MeterSnapshot& Snapshot() const { return snapshot; }

    void SetBlueText(int value);
    void SetRedText(int value);
    void SetJackpotText(const std::string& tier, double multiplier);
    void ResyncTo(const std::optional<ServerMeters>& meters);

    void PlayPigJump(int coinId);
    void PlayMeterEffect(int coinId);
    void PlayJackpotShine(const std::string& tier);
    /// Where a coin of that pig lands, in world units.
    Vec2 PigTarget(int coinId) const;
    Vec2 JackpotTarget(const std::string& tier) const;

    /// The triggering pigs glow and blink; the others darken and stand still.
    void EnterTriggerState(int contributors);
    /// The winner marks stop blinking and hide, as the trigger's popup goes; the glow stays.
    void StopWinnerLoop();
    void ResetPigs();

    /// The hole panels show in a yellow round only.
    Routine ShowHolePanels(bool shown);
    void SetPendingJackpotAwards(const std::vector<ServerJackpotWin>& wins,
                                 const std::map<std::string, int>& collections);
    const std::vector<std::string>& PendingAwardedTiers() const { return awardedTiers; }
    /// The next free hole of the tier, counted as filled; -1 when it has none left.
    int ReserveHole(const std::string& tier);
    void PlayHoleFill(const std::string& tier, int hole);
    void ForceFillTier(const std::string& tier);
    bool HasAwardedJackpotsToClear() const { return !awardedTiers.empty(); }
    /// The awarded tiers' holes fade out together, once every fill of theirs under way has landed.
    Routine ClearAwardedJackpots();
    void SyncPendingJackpotCollections();

    float glowMaxAlpha = 0.8f;
    float glowFadeDuration = 0.6f;
    float winnerBlinkOnDuration = 0.4f;
    float winnerBlinkOffDuration = 0.3f;
    float holeFadeDuration = 0.35f;
    float panelFadeDuration = 0.4f;
    float fillFadeInDuration = 0.2f;
    /// A one-shot effect that never reports its end is cut off this long after its frames should have run.
    float effectGrace = 0.25f;

private:
    /// One layout's copy of a pig; every pig is built once for landscape and once for portrait, both kept in step.
    struct PigView {
        Ref<Node> node;
        Ref<Image> picture;
        Ref<Label> meter;
        /// A burst of cash once when the pig starts free spins, and a sparkle as its meter ticks.
        Ref<ImageAnimation> cashAnim, meterEffect;
        /// Behind a pig that started free spins, and the mark that blinks over it.
        Ref<Image> glow, winner;
    };
    struct Pig {
        std::array<PigView, 2> views;
    };
    struct JackpotHoleUI {
        Ref<Image> hole;
        /// Plays as a coin hits the hole, after which the fill fades in.
        Ref<ImageAnimation> blast;
    };
    struct TierView {
        Ref<Node> node, panel;
        Ref<Label> name, value;
        std::vector<JackpotHoleUI> holes;
        bool portrait = false;
    };
    struct Tier {
        std::string name;
        /// Landscape, then portrait, with holes of the same count and order.
        std::array<TierView, 2> views;
        int filled = 0;
        /// The holes' fills under way, each a blast before its coin fades in.
        std::vector<RoutineHandle> fills;
        int HoleCount() const { return int(views[0].holes.size()); }
    };

    PigView BuildPig(Node& layout, int index, bool portrait) const;
    TierView BuildTier(Node& layout, int index, bool portrait) const;
    /// Makes room on a landscape plate for its holes, or gives its texts the whole plate back.
    static void FitTierTexts(const TierView& view, bool besideHoles);
    /// The copy of the layout that shows now.
    std::size_t Shown() const { return client.layout->IsPortrait() ? 1 : 0; }

    /// The server's spaces of each tier against the holes that its panel shows.
    void ValidateHoleCounts(const std::map<std::string, int>& jackpotLevels) const;
    Routine PlayOneShot(Ref<ImageAnimation> effect);
    Routine BlinkWinner(int index);
    Routine HoleFillRoutine(JackpotHoleUI hole, std::string sprite);
    /// The holes that the server counts against those shown, which stand; a paid tier's count should be back at 0.
    void CheckCollections(const std::map<std::string, int>& collections, const std::vector<std::string>& awarded) const;

    Pig& PigOf(int coinId);
    const Pig& PigOf(int coinId) const;
    Tier* FindTier(const std::string& name);
    const Tier* FindTier(const std::string& name) const;

    Slot::Client client;
    std::array<Pig, 3> pigs;
    std::array<RoutineHandle, 3> winnerBlinks;
    std::vector<Tier> tiers;
    MeterSnapshot snapshot;
    double betAmount = 1;
    std::vector<std::string> awardedTiers;
    std::map<std::string, int> pendingCollections;
};

} // namespace Platform::Games::SL_SV
