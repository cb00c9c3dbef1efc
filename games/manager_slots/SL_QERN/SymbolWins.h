#pragma once

#include "Effects.h"
#include "kit/slot_manager/WinLines.h"

namespace Platform::Games::SL_QERN {

/// A winning cell plays its symbol's frames "win/N" in place of its picture.
class SymbolWins : public Managed::WinLines {
public:
    SymbolWins(Node& cells, Node& amounts, Managed::Reels& reels, GameAudio& audio);

    void PlayWinSound(const Managed::Outcome&) override { audio->Play("normalWin"); }

private:
    void PlayWinSymbolAnimation(Managed::Cell cell, int symbolId) override;
    void ResetCell(Managed::Cell cell) override;

    std::vector<Ref<ImageAnimation>> winAnimationImages;
};

} // namespace Platform::Games::SL_QERN
