#include "kit/buffer_reels/BufferRowGame.h"

namespace Kit {

SessionOptions BufferRowSession(std::string_view tag) {
    SessionOptions session = Slot::StandardSession();
    session.keepsEmptyNameSpace = true;
    session.connectTimeout = 3;
    session.entering = Entering::EveryInit;
    session.exitWait = 0;
    session.heartbeat.startsWithInit = true;
    session.heartbeat.warnAtMiss = 1;
    session.log.sent = "";
    session.log.backgroundTimeout = fmt::format("[{}] Background timeout: closing connection.", tag);
    session.log.missingAuth = fmt::format("[{}] Missing platform authentication.", tag);
    return session;
}

Slot::RoundOptions BufferRowRules(double bigWinThreshold) {
    return {.stake = Slot::Stake::BetTimesDivisor,
            .quickSpinCycleDuration = 0.1f,
            .winNeedsLines = true,
            .ratioBase = Slot::RatioBase::Stake,
            .WinThreshold = bigWinThreshold,
            .bigWinDelay = 1.5f,
            .bigWinCue = "",
            .autoPlayCounted = Slot::CountedAt::End,
            .firstFreeSpinDelay = 0,
            .nextFreeSpinDelay = 0,
            .clearsWinAfterFreeSpins = false};
}

void ShowLoadingOnExit(const Slot::Client& client, Component& owner) {
    client.session->OnGameExited.Add(&owner, [popups = client.popups] {
        if (!popups->IsLoadingPopupActive()) popups->ShowLoadingPopup(0);
    });
}

} // namespace Kit
