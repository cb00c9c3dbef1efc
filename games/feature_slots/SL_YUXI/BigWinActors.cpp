#include "BigWinActors.h"

namespace Platform::Games::SL_YUXI {
namespace {

constexpr float actorSide = 700;
constexpr float actorY = -170;

} // namespace

BigWinActors::BigWinActors(Node& popup, Slot::UniversalWinPopup& source) : source(source) {
    miner = Picture(popup, "BigWinMiner", {.at = {-actorSide, actorY}, .size = {340, 340}, .sprite = "actor-miner"})
                .GetNode();
    donkey = Picture(popup, "BigWinDonkey", {.at = {actorSide, actorY}, .size = {340, 340}, .sprite = "actor-donkey"})
                 .GetNode();
    miner->SetActive(false);
    donkey->SetActive(false);
}

void BigWinActors::Update() {
    const bool active = source->IsSpecialWinActive();
    if (active == isShown) return;
    isShown = active;
    if (active) Show();
    else Hide();
}

void BigWinActors::Show() {
    for (const auto& [actor, side] : {std::pair(miner, -1.0f), std::pair(donkey, 1.0f)}) {
        actor->SetActive(true);
        actor->SetPosition({side * (actorSide + 600), actorY});
        const float delay = side < 0 ? 0 : hopDuration / 2;
        Ref<Node> hopping = actor;
        const float hop = hopDuration;
        const float height = hopHeight;
        moves.push_back(
            Tweens::Sequence(this)
                .SetRealTime()
                .Append(Tweens::MoveX(*actor, side * actorSide, entryDuration).SetEase(Ease::OutBack))
                .AppendInterval(delay)
                .OnComplete([this, hopping, hop, height] {
                    if (!hopping) return;
                    moves.push_back(
                        Tweens::Sequence(this)
                            .SetRealTime()
                            .Append(Tweens::MoveY(*hopping, actorY + height, hop / 2).SetEase(Ease::OutQuad))
                            .Append(Tweens::MoveY(*hopping, actorY, hop / 2).SetEase(Ease::InQuad))
                            .SetLoops(-1));
                }));
    }
}

void BigWinActors::Hide() {
    for (Tween& move : moves) move.Kill();
    moves.clear();
    miner->SetActive(false);
    donkey->SetActive(false);
}

} // namespace Platform::Games::SL_YUXI
