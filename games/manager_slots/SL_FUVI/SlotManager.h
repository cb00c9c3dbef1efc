/*
 * Fits the explosions into a round. ReadPayload stores the features, OnResultLaid puts the symbols
 * from before the explosions on the reels, and PlayFeatures plays the explosions from that same
 * stored payload.
 */
#pragma once

#include "ExplodingWins.h"
#include "kit/slot_manager/SlotManager.h"

namespace Platform::Games::SL_FUVI {

/// Adds to the template's round the explosions and the five-of-a-kind celebration.
class SlotManager : public Managed::SlotManager {
public:
    SlotManager(const Managed::Client& client, Managed::Reels& reels, ExplodingWins& wins);

private:
    void OnInit(const Json&) override { wins->SetPayLines(client.ui->InitialData().gameData.lines); }
    Managed::Wins ReadPayload(const Json& message) override;
    void OnResultLaid() override;
    Routine PlayFeatures() override;

    Ref<ExplodingWins> wins;
    Ref<SkeletalAnimController> FiveOfAKindAnimation;
    // Replaced by each ReadPayload; the explosions are empty unless the message marks them as
    // triggered.
    Payload payload;
};

} // namespace Platform::Games::SL_FUVI
