#pragma once

#include "engine/base/Object.h"

#include <functional>

namespace Engine {
class Node;
}

namespace Kit::Row {

class UIManager;

/// The three exclusive panels (auto spin, bet window, menu) with the click blocker, and the rules pages.
class Panels : public Engine::Object {
public:
    explicit Panels(UIManager& ui) : ui(ui) {}

    void OnATClick();
    void OnBetClick();
    void OnMenuClick();
    void OnRayCastClick();
    /// The rules, the auto-spin panel and the menu; the bet window stays.
    void CloseAllPopups();
    void OpenRulesPopup();
    void CloseRulesPopup();
    void NextPopup();
    void PreviousPopup();
    void ShowPopup(int index);

private:
    void SlidePanel(Engine::Node& panel, bool isX, float to, std::function<void()> done);

    UIManager& ui;
};

} // namespace Kit::Row
