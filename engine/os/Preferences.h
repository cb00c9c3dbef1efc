#pragma once

// The player's small choices (volumes, theme, dismissed prompts), kept as "preferences.json" in the private folder.
// Changes reach the disk at Save, and when the process ends. Main thread only.

#include <string>
#include <string_view>

namespace Engine::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

void Save();

} // namespace Engine::Preferences
