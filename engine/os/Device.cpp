#include "engine/os/Device.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/os/Crypto.h"
#include "engine/os/Files.h"

namespace Engine::Device {
namespace {

std::string Seed() {
    const Files::Path own = Files::PrivateFolder() / "device-seed";
    // Our own file comes first: once it was needed, a machine id that appears later must not change the identifier.
    for (const Files::Path& file : {own, Files::Path("/etc/machine-id")}) {
        if (std::string seed = Trim(Files::Read(file).ValueOr("")); !seed.empty()) return seed;
    }
    static const std::string fresh = Crypto::ToHex(Crypto::RandomBytes(16));
    if (const Result<> kept = Files::Write(own, fresh); !kept) {
        Log::Warning("The device identifier will change with the next start: {}", kept.Error());
    }
    return fresh;
}

} // namespace

std::string Identifier() { return Crypto::ToHex(Crypto::HmacSha256(Seed(), "velquora device").substr(0, 16)); }

} // namespace Engine::Device
