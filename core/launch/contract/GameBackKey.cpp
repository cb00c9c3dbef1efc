/*
 * Turns one press of the back key into a single action in the running game, by offering the
 * scripts on active nodes to a fixed series of steps. A quit popup that is showing is closed
 * first; otherwise one is opened through a popup manager, the game's interface or a quit button's
 * click, and the last resort is an exit method. Each step takes one script or button and returns
 * true once it has acted, which ends the search. Nothing is remembered between presses: whether a
 * popup is open is read from its node.
 */
#include "core/launch/contract/GameBackKey.h"

#include "core/launch/LaunchRequest.h"
#include "core/launch/contract/Script.h"
#include "core/services/PlatformLogger.h"

namespace Platform::Core::GameBackKey {
namespace {

const Script::Names QuitPopupField = {"QuitPopup_Object", "quitPopup", "exitGamePopup"};

bool IsPopupManager(const Script& script) { return script.ClassName() == "PopupManager"; }
// The class name alone would also match a UIManager in the platform's own namespace.
bool IsGameInterface(const Script& script) { return script.ClassName() == "UIManager" && !script.IsOfPlatform(); }

void Announce(std::string_view way) {
    PlatformLogger::Log(LauncherTag, fmt::format("Triggering game quit popup via {}.", way));
}

/// Through the interface's own method when it has one, so that the popup animates and sounds as it does otherwise.
void SwitchQuitPopup(const Script& interface, bool open) {
    const ClassInfo::Method* method = interface.FindMethod({open ? "OpenPopup" : "ClosePopup"}, 1);
    // Dereferenced without a test, so callers must first make sure that the field leads to a node,
    // as both do.
    if (!method) return interface.GetNodeIn(QuitPopupField)->SetActive(open);
    if (open) Announce("OpenPopup(QuitPopup_Object)");
    interface.Call(*method, {Ref<Object>(interface.GetObject(QuitPopupField))});
}

bool CloseManagedPopup(const Script& popups) {
    Node* shown = popups.GetNodeIn({"currentActivePopup"});
    // Both fields must lead to the same active node. If the manager is showing some other popup,
    // this returns false and the later steps get their turn.
    if (!shown || shown != popups.GetNodeIn({"exitGamePopup"}) || !shown->IsActive()) return false;
    // Hiding the node leaves `currentActivePopup` as it was; the IsActive test above keeps the
    // next press from taking it for open.
    if (const ClassInfo::Method* decline = popups.FindMethod({"OnExitGameNoClicked"})) popups.Call(*decline);
    else shown->SetActive(false);
    return true;
}

bool CloseOpenPopup(const Script& script) {
    if (IsPopupManager(script)) return CloseManagedPopup(script);
    const Node* popup = IsGameInterface(script) ? script.GetNodeIn(QuitPopupField) : nullptr;
    if (!popup || !popup->IsActive()) return false;
    SwitchQuitPopup(script, false);
    return true;
}

bool OpenThroughPopupManager(const Script& script) {
    const ClassInfo::Method* show = script.FindMethod({"ShowExitGamePopup", "ShowExitPopup"});
    if (!IsPopupManager(script) || !show) return false;
    Announce("PopupManager.ShowExitGamePopup()");
    script.Call(*show);
    return true;
}

bool OpenThroughInterface(const Script& script) {
    if (!IsGameInterface(script)) return false;
    // The interface's own method comes before the popup field, and a button is looked for last.
    if (const ClassInfo::Method* open = script.FindMethod({"OnExitButtonPressed", "ShowExitPopup", "OpenQuitPopup"})) {
        Announce("game UIManager method");
        script.Call(*open);
        return true;
    }
    if (script.GetNodeIn(QuitPopupField)) {
        SwitchQuitPopup(script, true);
        return true;
    }
    const auto* button = dynamic_cast<Button*>(script.GetObject({"GameExit_Button", "gameQuitButton", "Quit_Button"}));
    if (!button) return false;
    Announce("GameExit_Button click");
    button->onClick.Raise();
    return true;
}

bool PressQuitButton(const Ref<Button>& button) {
    const std::string& name = button->GetNode().Name();
    if (name != "GameExit_Button" && name != "gameQuitButton" && name != "QuitSplash_button") return false;
    Announce(fmt::format("button '{}'", name));
    button->onClick.Raise();
    return true;
}

// Skips the platform's own classes, whose methods may bear the same names.
bool ExitDirectly(const Script& script) {
    const ClassInfo::Method* exit = script.FindMethod({"CallOnExitFunction", "ExitGame", "OnExit"});
    if (script.IsOfPlatform() || !exit) return false;
    PlatformLogger::Log(LauncherTag,
                        fmt::format("Invoking direct exit method '{}' on '{}'.", exit->name, script.ClassName()));
    script.Call(*exit);
    return true;
}

} // namespace

bool Offer() {
    using std::ranges::any_of;
    const std::vector<Script> scripts = Script::AllActive();
    // Each step goes through all scripts before the next begins. So a popup held by the last
    // script is closed before an earlier script could open another in the same press.
    if (any_of(scripts, CloseOpenPopup) || any_of(scripts, OpenThroughPopupManager) ||
        any_of(scripts, OpenThroughInterface) || any_of(FindComponents<Button>(), PressQuitButton)) {
        return true;
    }
    PlatformLogger::Log(LauncherTag, "No quit popup found in game. Triggering direct exit flow.");
    return any_of(scripts, ExitDirectly);
}

} // namespace Platform::Core::GameBackKey
