/*
 * Keeps the open panels in a vector whose back is the one on top. Opening, closing the top and
 * removing from the middle all go through that vector, and Hide reads it to decide on the
 * backdrop, so an entry must leave it before its panel is hidden. Panels directly under the awards
 * node skip the popup calls and are switched on and off themselves.
 */
#include "GameManager.h"

namespace Platform::Games::SL_BUXA {
namespace {

const auto managerInfo = Reflect<GameManager>("Platform.Games.SL_BUXA", "GameManager");

} // namespace

GameManager::GameManager(LineSlot::UIManager& popups, AudioController& audio)
    : m_AudioController(audio), popups(popups) {}

void GameManager::m_PushObject(Node& panel) {
    // A panel opened again moves to the top instead of standing twice, and entries whose node is
    // gone are dropped.
    std::erase_if(m_ObjectStackOpen, [&panel](const Ref<Node>& open) { return !open || open.Get() == &panel; });
    m_ObjectStackOpen.emplace_back(panel);
    if (!IsAward(panel)) return popups->OpenPopup(panel);
    panel.SetActive(true);
    popups->RaiseAwards();
}

bool GameManager::IsAward(const Node& panel) const { return panel.Parent() == &popups->Awards(); }

void GameManager::Hide(Node& panel) {
    if (IsAward(panel)) return panel.SetActive(false);
    // A panel that leaves others open leaves them the backdrop as it stands; the last one takes it, as a popup's close
    // does.
    const bool hides = popups->closingHidesBackdrop;
    // The setting is shared with the other popups, so it is changed for this one call and then put
    // back.
    popups->closingHidesBackdrop = hides && m_ObjectStackOpen.empty();
    popups->PutAway({panel});
    popups->closingHidesBackdrop = hides;
}

void GameManager::m_PopObject() {
    while (!m_ObjectStackOpen.empty()) {
        const Ref<Node> top = m_ObjectStackOpen.back();
        m_ObjectStackOpen.pop_back();
        // A node that is gone does not use up the press: the loop goes on to the next panel below.
        if (!top) continue;
        Hide(*top);
        return;
    }
}

void GameManager::m_RemoveObject(Node& panel) {
    if (!IsOpen(panel)) return;
    std::erase_if(m_ObjectStackOpen, [&panel](const Ref<Node>& open) { return !open || open.Get() == &panel; });
    Hide(panel);
}

bool GameManager::IsOpen(const Node& panel) const {
    return std::ranges::any_of(m_ObjectStackOpen, [&panel](const Ref<Node>& open) { return open.Get() == &panel; });
}

void GameManager::ExitButton(Button& button) {
    button.onClick.Clear();
    button.onClick.Add(this, [this] {
        m_AudioController->Play(Sources::m_Click_Audio);
        m_PopObject();
    });
}

void GameManager::Opens(Button& button, Node& panel, std::function<void()> then) {
    button.onClick.Clear();
    // The popups' own click, as the panel opens, is the button's.
    button.onClick.Add(this, [this, panel = Ref<Node>(panel), then = std::move(then)] {
        m_PushObject(*panel);
        if (then) then();
    });
}

} // namespace Platform::Games::SL_BUXA
