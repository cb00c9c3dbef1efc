#pragma once

#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_WIXO {

using namespace Kit;

/// A board of prize boxes on three levels, with its own multiplier. Opening three boxes of the first level climbs to
/// the second, two of the second to the third; each climb and the sixth box raise the multiplier. Over it the sun
/// alternates with the multiplier. It asks no server and is linked to nothing: it plays wherever it is shown.
class BonusLevelCalculation : public Component {
public:
    static constexpr int boxes = 9;

    static BonusLevelCalculation& Build(Node& parent);

    void CheckBox(int num);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void NextLineUp(int level);
    void SetInteractable(int from, int to, bool on);
    void ShowMultiplier();
    Routine SunLogoCycle();

    std::vector<Ref<Button>> Prize_Buttons;
    std::vector<Ref<Node>> Prize_Columns, Prize_Texts;
    std::vector<Ref<ImageAnimation>> openings;
    std::array<Ref<Node>, 3> LeftArr_Objects, RightArr_Objects;
    Ref<Node> SunLogoNormal, SunLogoFadeIn, SunLogoFadeOut, Multiplier_Object;
    Ref<Label> Multiplier_Image;
    int arrowNum = 2;
    int boxesOpened = 0;
    int multiplier = 0;
    RoutineHandle SunRoutine;
};

} // namespace Platform::Games::SL_WIXO
