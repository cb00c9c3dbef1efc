#pragma once

#include "kit/row_slot/Cabinet.h"

namespace Kit::Row {

/// The two information panels beside the reels, whose pages cross-fade for as long as the game runs.
class InfoPanels : public Object {
public:
    explicit InfoPanels(const Cabinet& cabinet) : cabinet(cabinet) {}

    Routine InfoFadeLoop();
    Routine CrossFade(std::vector<Ref<Image>> outA, std::vector<Ref<Image>> outB, std::vector<Ref<Image>> inA,
                      std::vector<Ref<Image>> inB, float duration);
    static void SetAlpha(const std::vector<Ref<Image>>& images, float alpha);

private:
    const Cabinet& cabinet;
};

} // namespace Kit::Row
