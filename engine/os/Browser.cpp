/*
 * Passes web and mail addresses to the desktop's `xdg-open`, or to a sink when one is set. `Open`
 * trims and checks the address before either gets it, so a sink sees just what would have been
 * opened. Started processes are remembered in `openers` and collected at the next start.
 */
#include "engine/os/Browser.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <vector>

namespace Engine::Browser {
namespace {

std::function<void(const std::string&)> addressSink;
std::vector<pid_t> openers;

bool IsOpenable(std::string_view address) {
    // Taken as unsigned, because the bytes of UTF-8 letters are negative in a signed `char` and
    // would count as control characters.
    if (std::ranges::any_of(address, [](unsigned char c) { return c < ' '; })) return false;
    return StartsWithIgnoreCase(address, "https://") || StartsWithIgnoreCase(address, "http://") ||
           StartsWithIgnoreCase(address, "mailto:");
}

bool StartOpener(std::string address) {
    // An opener may live as long as the browser, so those that have ended are collected here instead of awaited.
    std::erase_if(openers, [](pid_t opener) { return ::waitpid(opener, nullptr, WNOHANG) != 0; });

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener reads nothing from our input and inherits only the standard output and error;
    // descriptors from 3 upwards are closed.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    char program[] = "xdg-open";
    char* arguments[] = {program, address.data(), nullptr};
    pid_t opener = 0;
    const int error = posix_spawnp(&opener, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning("The browser could not be started: {}", std::generic_category().message(error));
        return false;
    }
    openers.push_back(opener);
    // True means that the process was started, not that a page was shown.
    return true;
}

} // namespace

bool Open(std::string_view address) {
    const std::string trimmed = Trim(address);
    if (!IsOpenable(trimmed)) {
        Log::Warning("Only web and mail addresses are opened.");
        return false;
    }
    if (!addressSink) return StartOpener(trimmed);
    addressSink(trimmed);
    return true;
}

void SetSink(std::function<void(const std::string&)> sink) { addressSink = std::move(sink); }

} // namespace Engine::Browser
