/*
 * Ties a field's limit callback to a component on the field's own node, and cuts text to a limit
 * counted in UTF-16 units.
 */
#include "bridges/WebGLAdvancedKeyboardBridge.h"

#include "engine/Engine.h"

namespace Platform::WebGLAdvancedKeyboardBridge {
namespace {

/// Owns a field's registration, which so ends with the field.
class Registration : public Engine::Component {};

} // namespace

void RegisterEmojiAllowedField(Engine::InputField& field, std::function<void()> onLimitExceeded) {
    // Returns before the unregistering, so an empty callback leaves an earlier one in place.
    if (!onLimitExceeded) return;
    UnregisterEmojiAllowedField(field);
    field.onLimitReached.Add(field.GetNode().Add<Registration>(), std::move(onLimitExceeded));
}

void UnregisterEmojiAllowedField(Engine::InputField& field) {
    if (Registration* registration = field.GetNode().Get<Registration>()) registration->Destroy();
}

std::string ClampToCharacterLimit(std::string_view text, int maxLength) {
    // A limit below 1 is caught before the cast, which would turn a negative one into a huge
    // number.
    return maxLength < 1 ? std::string(text) : Engine::Utf16Prefix(text, std::size_t(maxLength));
}

} // namespace Platform::WebGLAdvancedKeyboardBridge
