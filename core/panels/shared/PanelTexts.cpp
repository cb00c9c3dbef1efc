/*
 * Turns type names into titles, tells web addresses by their scheme, and picks a content folder
 * from the active configuration.
 */
#include "core/panels/shared/PanelTexts.h"

#include "core/services/ApiConfigTable.h"

namespace Platform::Core {

std::string TitleCasedType(std::string_view type) {
    std::vector<std::string> words = Split(Replace(type, "_", " "), " ");
    for (std::string& word : words) {
        // A word equal to its own upper case is left alone, so "VIP_player" gives "VIP Player".
        if (word != ToUpper(word)) word = ToUpper(word.substr(0, 1)) + ToLower(word.substr(1));
    }
    return Join(words, " ");
}

bool IsWebAddress(std::string_view address) {
    return StartsWithIgnoreCase(address, "http://") || StartsWithIgnoreCase(address, "https://");
}

std::string ResolveEnvironmentFolder() {
    return ApiConfigTable::Active().environment == EnvironmentType::Production ? "prod" : "dev";
}

} // namespace Platform::Core
