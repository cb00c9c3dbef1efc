/*
 * Answers requests read line by line from standard input, running the command that each names and
 * writing one line of JSON back. Commands register themselves in a shared table through static
 * `DriveCommand` objects. Between answers, the log, the sounds and the opened addresses gather in
 * `records`, and each answer carries them off. While a driver exists, `running` points to it,
 * which is how free functions and commands reach it.
 */
#include "engine/drive/Driver.h"

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/drive/DriveCommand.h"
#include "engine/net/Lockstep.h"
#include "engine/os/Browser.h"
#include "engine/scene/Application.h"

#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace Engine {
namespace {

struct Command {
    // Tells whose entry this is, so that a destroyed command removes only its own.
    const DriveCommand* owner;
    std::function<Json(const Json&)> run;
};

std::map<std::string, Command, std::less<>>& Commands() {
    static std::map<std::string, Command, std::less<>> commands;
    return commands;
}

Driver* running = nullptr;

/// Takes standard output for the answers alone: whatever a library prints goes to standard error.
std::FILE* TakeStandardOutput() {
    // The copy has to be made before `dup2` replaces the original descriptor. It closes on exec,
    // so a program started from here does not inherit the answers' stream.
    std::FILE* output = fdopen(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return output;
}

} // namespace

DriveCommand::DriveCommand(std::string name, std::function<Json(const Json&)> run) {
    // A later command of the same name replaces the earlier one. The owner changes with it, so the
    // earlier one's destructor then leaves the entry alone.
    Commands()[name] = {this, std::move(run)};
}

DriveCommand::~DriveCommand() {
    std::erase_if(Commands(), [this](const auto& command) { return command.second.owner == this; });
}

void DriveRecord(std::string_view list, Json entry) {
    if (running) running->Record(list, std::move(entry));
}

Driver::Driver(std::optional<Window> shownIn) : output(TakeStandardOutput()), window(std::move(shownIn)) {
    // SDL reads this variable when its video starts, so it has to be set before that.
    if (!window) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Lockstep::Begin(std::to_string(getpid()));
    Log::SetSink([this](Log::Level level, std::string_view text) {
        Record("log", {{"level", Log::Name(level)}, {"text", text}, {"time", Clock::RealTime()}});
    });
    Audio::OnPlayed().Add(this, [this](const Audio::Played& sound) {
        Record("sounds",
               {{"clip", sound.clip}, {"volume", sound.volume}, {"loop", sound.loop}, {"time", Clock::RealTime()}});
    });
    Browser::SetSink([this](const std::string& address) { Record("opened", address); });
    running = this;
}

Driver::~Driver() {
    // Cleared first, so that `DriveRecord` drops its entries from here on. The sinks hold `this`
    // and are taken back before the members go.
    running = nullptr;
    Log::SetSink({});
    Browser::SetSink({});
    // What happened during the shutdown.
    Json last{{"ended", true}};
    for (auto& [list, entries] : records) last.Set(list, std::move(entries));
    std::fputs((last.Dump() + "\n").c_str(), output);
    std::fclose(output);
}

const std::optional<Driver::Window>& Driver::ShownIn() {
    static const std::optional<Window> none;
    return running ? running->window : none;
}

void Driver::Record(std::string_view list, Json entry) {
    // Entries may come from any thread, while `Answer` empties the same map.
    const std::lock_guard lock(mutex);
    records[std::string(list)].Push(std::move(entry));
}

Json Driver::Answer(const std::string& line) {
    Json answer = Json::Object();
    try {
        const Json request = *Json::Parse(line);
        const auto command = Commands().find(request["command"].AsString());
        if (command == Commands().end()) throw std::invalid_argument("unknown command " + request["command"].Dump());
        answer.Set("result", command->second.run(request));
    } catch (const std::exception& exception) {
        // A failing command still gets its line in answer, so the other end never loses step with
        // its requests.
        answer.Set("error", exception.what());
    }
    answer.Set("time", Clock::RealTime());
    // Locked only after the command has run: what a command logs or plays comes back through
    // `Record`, which takes this same mutex and would wait forever.
    const std::lock_guard lock(mutex);
    // Leaves the map empty, so each entry goes out once.
    for (auto& [list, entries] : std::exchange(records, {})) answer.Set(list, std::move(entries));
    return answer;
}

void Driver::Serve() {
    std::ios::sync_with_stdio(false);
    // Quitting is tested before reading, so the request that quits is still answered and no
    // further line is waited for.
    for (std::string line; !Application::IsQuitting() && std::getline(std::cin, line);) {
        std::fputs((Answer(line).Dump() + "\n").c_str(), output);
        // Without this the answer could stay in the buffer while the other end waits for it.
        std::fflush(output);
    }
}

} // namespace Engine
