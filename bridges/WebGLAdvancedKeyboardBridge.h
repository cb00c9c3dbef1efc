#pragma once

#include "engine/ui/InputField.h"

/// What a composer asks of the keyboard. On the desktop the engine's fields take emoji and input methods by
/// themselves, so all that is left here is the character limit.
namespace Platform::WebGLAdvancedKeyboardBridge {

/// `onLimitExceeded` runs whenever the field's limit keeps something out. It replaces the field's earlier callback.
void RegisterEmojiAllowedField(Engine::InputField& field, std::function<void()> onLimitExceeded = {});
void UnregisterEmojiAllowedField(Engine::InputField& field);

/// Cuts to `maxLength` UTF-16 units, never inside a surrogate pair. A limit below 1 is none.
std::string ClampToCharacterLimit(std::string_view text, int maxLength);

} // namespace Platform::WebGLAdvancedKeyboardBridge
