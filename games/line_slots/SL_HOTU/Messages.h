/*
 * Carries a win out to the double-up and its outcome back, with fields that read as zero or false
 * until set.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_HOTU {

struct GamblePayload {
    double winning = 0;
};
RECORD(GamblePayload, winning)

struct GambleResultPayload {
    bool success = false;
    double balance = 0;
    double winAmount = 0;
};
RECORD(GambleResultPayload, success, balance, winAmount)

} // namespace Platform::Games::SL_HOTU
