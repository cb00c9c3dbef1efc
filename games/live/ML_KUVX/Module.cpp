#include "kit/andar_bahar/Interface.h"

namespace Platform::Games::ML_KUVX {

using namespace Kit;

/// Under this name the platform's back key passes it by, and presses the button "GameExit_Button".
class UiManager : public AndarBahar::Interface {
public:
    using Interface::Interface;
};

const auto uiInfo = Reflect<UiManager, AndarBahar::Interface>("Platform.Games.ML_KUVX", "UiManager");

void BuildScene(Node& root) {
    root.Add<UiManager>(AndarBahar::BuildTable(root, {.coversOpening = true, .logsLevel = true}, {},
                                               {.bareBackdrop = "bare-backdrop"}));
}

const SceneBuilder scene{"ML_KUVX", BuildScene};

} // namespace Platform::Games::ML_KUVX
