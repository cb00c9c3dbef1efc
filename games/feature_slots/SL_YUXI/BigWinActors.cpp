#include "BigWinActors.h"

#include "TrainJourney.h"

namespace Platform::Games::SL_YUXI {

BigWinActors::BigWinActors(Node& popup, Slot::UniversalWinPopup& source) : source(source) {
    const std::array<std::pair<std::string_view, Vec2>, 2> cast = {std::pair{"Actor_Miner", Vec2(-700, -170)},
                                                                   std::pair{"Actor_Donkey", Vec2(700, -170)}};
    for (std::size_t index = 0; index < cast.size(); ++index) {
        const auto& [rig, at] = cast[index];
        Image& image = Picture(popup, index == 0 ? "BigWinMiner" : "BigWinDonkey", {.at = at, .size = {340, 340}});
        actors[index] = image.GetNode().Add<SkeletalGraphic>(image);
        actors[index]->SetAsset(std::string(rig));
        startPositions[index] = at;
        image.GetNode().SetActive(false);
    }
}

void BigWinActors::Update() {
    const bool active = source->IsSpecialWinActive();
    if (active && !areBigWinActorsActive) ShowBigWinActors();
    else if (!active && areBigWinActorsActive && !leaving) leaving = StartRoutine(PlayBigWinActorsExit());
}

void BigWinActors::ShowBigWinActors() {
    leaving.Stop();
    HideBigWinActors();
    for (const Ref<SkeletalGraphic>& actor : actors) PlayTrainJourneyActor(*actor);
    areBigWinActorsActive = true;
}

Routine BigWinActors::PlayBigWinActorsExit() {
    co_await PlayTrainJourneyActorJumpAndExit(*this, {actors.begin(), actors.end()}, exitLeadTime, exitDistance, {});
    HideBigWinActors();
}

void BigWinActors::HideBigWinActors() {
    for (std::size_t index = 0; index < actors.size(); ++index) {
        Node& node = actors[index]->GetNode();
        Tweens::Kill(node);
        node.SetPosition(startPositions[index]);
        actors[index]->SetToSetupPose();
        node.SetActive(false);
    }
    areBigWinActorsActive = false;
}

} // namespace Platform::Games::SL_YUXI
