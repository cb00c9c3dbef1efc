#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_QOXE {

/// The payload of every request of the pond: a spin sends its bet index, an empty event, no indices and option 0.
struct Data {
    int betIndex = 0;
    std::string Event = {};
    std::vector<int> index = {};
    int option = 0;
};
RECORD(Data, betIndex, Event, index, option)

} // namespace Platform::Games::SL_QOXE
