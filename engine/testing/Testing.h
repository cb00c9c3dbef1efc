#pragma once

// Precompiled for every unit test.

#include "engine/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
