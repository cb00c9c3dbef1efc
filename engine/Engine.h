#pragma once

// Everything that core, kit and games may use of the engine. It is precompiled for them.

#include "engine/base/Standard.h"

#include "engine/base/Clock.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Override.h"
#include "engine/base/Paths.h"
#include "engine/base/Random.h"
#include "engine/base/Result.h"
#include "engine/base/Strings.h"
#include "engine/base/Workers.h"

#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "engine/os/Browser.h"
#include "engine/os/Crypto.h"
#include "engine/os/Device.h"
#include "engine/os/Files.h"
#include "engine/os/Pattern.h"
#include "engine/os/Preferences.h"
#include "engine/os/ScratchFolder.h"
#include "engine/os/Settings.h"
#include "engine/os/TimeZone.h"
