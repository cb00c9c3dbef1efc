#pragma once

#include "SlotManager.h"

namespace Platform::Games::SL_DUMO {

/// The award of a diamond coin: a copy of its cell flies to the middle, a strip of the four tier badges spins and
/// stops on the server's tier, the prize shows, and the result goes back onto the cell.
class JackpotManager : public Component {
public:
    JackpotManager(Node& layer, SlotManager& slotManager);

    Routine PlayJackpotSequence(Ref<SlotSymbolView> triggeringSymbolView, std::string prizeType, int prizeTypeIndex,
                                std::string prizeValue);
    static int getPrizeIndex(std::string_view prizeType, int defaultIndex);
    void SetJackpotItemSprite(Image& image, int prizeIndex);
    void ShiftJackpotImagesDownCyclic();
    void CopyJackpotLayoutToCell(SlotSymbolView& view, const std::string& prizeText);

private:
    Ref<Node> jackpotSlotMain, shineObject, secondaryLayer, slotParent, winBlur;
    Ref<CanvasGroup> jackpotSlotMainCG;
    Ref<Label> resultText;
    std::vector<Ref<Image>> jackpotImages;
    std::vector<int> currentPermutation;
    int currentCycleIndex = 0;
    Ref<SlotManager> slotManager;
};

} // namespace Platform::Games::SL_DUMO
