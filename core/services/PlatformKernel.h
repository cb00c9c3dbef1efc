#pragma once

namespace Platform::Core::PlatformKernel {

/// Makes the managers that live for the whole process, and registers them in the container. It runs by itself before
/// the first scene.
void InitializePlatformServices();

} // namespace Platform::Core::PlatformKernel
