#pragma once

#include "Messages.h"

#include <map>

namespace Platform::Games::SL_TOVU {

/// The scene's objects by key, which every part of the game looks up. The scene registers them in lists; the maps are
/// rebuilt each time the registry is enabled, the first entry of a key winning and an entry without an object skipped.
class UIManager : public Component {
public:
    template <class Kind> struct Entry {
        std::string key;
        Ref<Kind> object;
    };

    Button* GetButton(std::string_view key) const { return Find(uiButtonDictionary, key); }
    Label* GetText(std::string_view key) const { return Find(uiTextDictionary, key); }
    Node* GetSceneObject(std::string_view key) const { return Find(uiSceneObjectDictionary, key); }

    std::vector<Entry<Button>> uiButton;
    std::vector<Entry<Label>> uiText;
    std::vector<Entry<Node>> uiSceneObject;

private:
    void OnEnable() override {
        Fill(uiButtonDictionary, uiButton);
        Fill(uiTextDictionary, uiText);
        Fill(uiSceneObjectDictionary, uiSceneObject);
    }

    template <class Kind>
    static void Fill(std::map<std::string, Ref<Kind>, std::less<>>& map, const std::vector<Entry<Kind>>& list) {
        map.clear();
        for (const Entry<Kind>& entry : list)
            if (entry.object) map.try_emplace(entry.key, entry.object);
    }
    template <class Kind>
    static Kind* Find(const std::map<std::string, Ref<Kind>, std::less<>>& map, std::string_view key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : found->second.Get();
    }

    std::map<std::string, Ref<Button>, std::less<>> uiButtonDictionary;
    std::map<std::string, Ref<Label>, std::less<>> uiTextDictionary;
    std::map<std::string, Ref<Node>, std::less<>> uiSceneObjectDictionary;
};

} // namespace Platform::Games::SL_TOVU
