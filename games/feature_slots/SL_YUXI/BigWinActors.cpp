/*
 * Stands two skeletal actors beside the big win and sees them off again. Showing them starts with
 * a hide, which clears whatever an earlier show left, then places them for the current layout and
 * plays them in. The exit waits for their jump to end and hides them, so each showing begins from
 * the same state.
 */
#include "BigWinActors.h"

#include "TrainJourney.h"

namespace Platform::Games::SL_YUXI {

BigWinActors::BigWinActors(Node& popup, OCController& layout) : layout(layout) {
    const std::array<std::string_view, 2> cast = {"Actor_Miner", "Actor_Donkey"};
    for (std::size_t index = 0; index < cast.size(); ++index) {
        Image& image =
            Picture(popup, index == 0 ? "BigWinMiner" : "BigWinDonkey", {.at = positions[index], .size = {340, 340}});
        actors[index] = image.GetNode().Add<SkeletalGraphic>(image);
        actors[index]->SetAsset(std::string(cast[index]));
        image.GetNode().SetActive(false);
    }
    // A window that turns while they show takes them to their places in its layout; as they sink out they go on.
    layout.onChanged.Add(this, [this](LayoutKind kind) {
        for (std::size_t index = 0; index < actors.size(); ++index) {
            Node& node = actors[index]->GetNode();
            if (node.IsActiveSelf() && !Tweens::IsTweening(node)) Place(index, kind == LayoutKind::Portrait);
        }
    });
}

void BigWinActors::Place(std::size_t index, bool portrait) {
    actors[index]->GetNode().SetPosition(portrait ? portraitPositions[index] : positions[index]);
}

void BigWinActors::ShowBigWinActors() {
    HideBigWinActors();
    // Without a layout the landscape places are used.
    const bool portrait = layout && layout->IsPortrait();
    for (std::size_t index = 0; index < actors.size(); ++index) {
        Place(index, portrait);
        PlayTrainJourneyActor(*actors[index]);
    }
}

Routine BigWinActors::PlayBigWinActorsExit() {
    co_await PlayTrainJourneyActorJumpAndExit(*this, {actors.begin(), actors.end()}, exitLeadTime, exitDistance, {});
    HideBigWinActors();
}

void BigWinActors::HideBigWinActors() {
    for (std::size_t index = 0; index < actors.size(); ++index) {
        Node& node = actors[index]->GetNode();
        // The tween is killed before the position is set, or it would go on moving the node.
        Tweens::Kill(node);
        // The landscape place is only a resting value here; ShowBigWinActors calls Place again
        // before the actors are seen.
        node.SetPosition(positions[index]);
        actors[index]->SetToSetupPose();
        node.SetActive(false);
    }
}

} // namespace Platform::Games::SL_YUXI
