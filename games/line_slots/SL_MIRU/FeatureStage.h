#pragma once

#include "PinataMeters.h"

namespace Platform::Games::SL_MIRU {

/// How a feature comes on: its pinata struck by the bat while the game content shakes, the feature's name, the
/// content sliding down out of the way and back up, and the reels giving way to the link bonus's grid.
class FeatureStage : public Component {
public:
    /// `raised` rises after the opening and sinks further than the content for a feature.
    static FeatureStage& Build(Node& layer, Node& content, Node& raised, Node& reels, Node& grid, Image& frame,
                               PinataMeters& meters, GameAudio& audio);
    FeatureStage(Node& layer, Node& content, Node& raised, Node& reels, Node& grid, Image& frame, PinataMeters& meters,
                 GameAudio& audio);

    /// The opening: the three pinatas swing in, hold, and fly off as the game content rises to its place and the
    /// pinatas over the reels rise into view.
    Routine PlayIntro();
    /// Shows at once what the opening leaves, once its routine has been stopped.
    void FinishIntro();
    bool IsIntroPlaying() const { return introPlaying; }
    static constexpr float introHoldDuration = 3;
    static constexpr float offscreenOffset = 1200;

    /// "wheelBonus", "pickJackpot" or "linkBonus".
    Routine PlayFeatureIntro(std::string feature);
    Routine SlideContentDown();
    Routine SlideContentUp();
    /// The red frame for the jackpot pick; "default" for the usual one. The wheel and the link bonus keep the frame.
    void SetReelFrame(std::string_view feature);
    void SetupFeaturePinata(std::string_view feature);
    void CleanupFeaturePinata(std::string_view feature);
    /// Puts everything back as the base game shows it.
    void Restore();

    /// How far below its place the game content waits for the opening, and the least it sinks for a feature.
    static constexpr float featureHideAmount = 550;
    /// How far `MoveUpAfterIntro` rises after the opening, and how far it sinks and rises around a feature.
    static constexpr float raiseAfterIntro = 275;
    static constexpr float sinkForFeature = 325;
    static constexpr float slideContentDuration = 0.8f;
    /// The pinatas start rising this long before the content's slide up ends.
    static constexpr float pinataEarlyStart = 0.15f;

    /// The frames of a feature's intro at which the bat strikes the pinata.
    static constexpr std::array<float, 12> batHitFrames = {43, 56, 66, 70, 72, 77, 82, 85, 89, 90, 93, 95};
    /// The punch of the content starts this long before the intro's frames end.
    static constexpr float introShakeStartOffset = 2.5f;

private:
    Routine PunchGameContent(float delay);
    /// How far the game content sinks for a feature: far enough that no reel, pinata or meter stays in the window,
    /// where the see-through bar would show them under the feature.
    float SinkDistance() const;
    Routine PlayBatHitSounds(const ImageAnimation& animation);

    Ref<GameAudio> audio;
    Ref<Node> layer, content, MoveUpAfterIntro, reels, grid;
    Ref<Image> frame, introPinata, introName;
    Ref<ImageAnimation> introAnimation;
    Ref<Node> bat, trio;
    std::vector<Ref<ImageAnimation>> trioAnimations;
    bool introPlaying = false;
    Ref<PinataMeters> meters;
    Vec2 contentRest, raisedRest;
};

} // namespace Platform::Games::SL_MIRU
