/*
 * Declares the function that builds SL_TIKO's scene under a given root node.
 */
#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_TIKO {

void BuildScene(Kit::Node& root);

}
