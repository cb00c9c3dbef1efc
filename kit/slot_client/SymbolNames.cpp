/*
 * Filters a name byte by byte in one pass, casting to `unsigned char` because `std::isalnum` is
 * undefined for negative values.
 */
#include "kit/slot_client/SymbolNames.h"

#include <cctype>

namespace Kit::Slot {

std::string NormalizeSymbolName(std::string_view name) {
    std::string normal;
    for (const char letter : name)
        if (std::isalnum(static_cast<unsigned char>(letter)))
            normal += char(std::tolower(static_cast<unsigned char>(letter)));
    return normal;
}

} // namespace Kit::Slot
