#include "SlotManager.h"

namespace Platform::Games::SL_FUVI {

SlotManager::SlotManager(const Managed::Client& client, Managed::Reels& reels, ExplodingWins& wins)
    : Managed::SlotManager(client, reels, wins, {.leavesStakeShown = true}), wins(wins) {
    // In turbo each reel lands at once, 0.08 s after the one before.
    turboStopGap = 0.08f;
    Node& banner = client.board->AddChild("FiveOfAKind");
    FiveOfAKindAnimation = banner.Add<SkeletalAnimController>(banner.Add<RigGraphic>(), 1.0f, StopLeaves::EndPose);
    FiveOfAKindAnimation->SetBoneData(Assets::GetRig("five-of-a-kind"));
}

Managed::Wins SlotManager::ReadPayload(const Json& message) {
    payload = ReadMessage<Payload>(message);
    if (!payload.wildExplosions.triggered) payload.wildExplosions.explosions.clear();
    return payload;
}

// The matrix is the grid after the explosions, but the reels stop on what was there before them.
void SlotManager::OnResultLaid() {
    for (const Explosion& explosion : payload.wildExplosions.explosions)
        for (const ExplodedPosition& cell : explosion.explodedPositions) reels->Show(cell, cell.originalSymbolId);
}

Routine SlotManager::PlayFeatures() {
    co_await wins->PlayWildExplosions(payload.wildExplosions.explosions);
    // The old symbol stays under a wild, but a tap on the cell tells of the wild that the result holds there.
    for (const Explosion& explosion : payload.wildExplosions.explosions)
        for (const ExplodedPosition& cell : explosion.explodedPositions)
            if (const std::optional<int> wild = outcome.grid.At(cell);
                wild && reels->HasSymbol(*wild) && reels->HasSymbol(cell.originalSymbolId) && wins->IsWild(cell))
                reels->ShowPicture(cell, Assets::GetSprite(fmt::format("symbol/{}", cell.originalSymbolId)),
                                   reels->SymbolScale(cell.originalSymbolId), *wild);
    if (!payload.fiveOfAKind) co_return;
    FiveOfAKindAnimation->Restart(false);
    client.audio->Play("fiveOfAKind");
    co_await Wait(FiveOfAKindAnimation->GetAnimationDuration());
    FiveOfAKindAnimation->Stop();
    FiveOfAKindAnimation->GetNode().SetActive(false);
}

} // namespace Platform::Games::SL_FUVI
