#include "kit/andar_bahar/Interface.h"

namespace Platform::Games::ML_KUV {

using namespace Kit;

/// The platform's back key finds it by this name, and opens and closes the quit popup through it.
class UIManager : public AndarBahar::Interface {
public:
    using Interface::Interface;

    /// However the open quit popup is closed, it plays the answer "no".
    void ClosePopup(Node& popup) override {
        if (&popup == QuitPopup_Object.Get() && popup.IsActive()) DeclineToQuit();
        else Interface::ClosePopup(popup);
    }
};

const auto uiInfo = Reflect<UIManager, AndarBahar::Interface>("Platform.Games.ML_KUV", "UIManager")
                        .Field("QuitPopup_Object", &UIManager::QuitPopup_Object)
                        .Method("ClosePopup", &UIManager::ClosePopup)
                        .Method("OpenQuitPopup", &UIManager::OpenQuitPopup);

void BuildScene(Node& root) {
    root.Add<UIManager>(AndarBahar::BuildTable(root, {.textHandOffClosesLink = false},
                                               {.leastChip = 1, .chipPopsFrom = 1, .leastWin = 1}));
}

const SceneBuilder scene{"ML_KUV", BuildScene};

} // namespace Platform::Games::ML_KUV
