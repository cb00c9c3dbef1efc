/*
 * Fills the game's log templates and writes them, passing over an empty template. Where a line may
 * carry message text, masking runs on the finished line, so a secret is covered wherever the
 * template puts it.
 */
#include "kit/session/SessionLines.h"

namespace Kit {

void SessionLines::WriteLine(Log::Level level, const std::string& line, std::string_view first, int second) {
    if (!line.empty()) Log::Write(level, MaskSecrets(fmt::format(fmt::runtime(line), first, second)));
}

void SessionLines::Write(Log::Level level, const std::string& line, std::string_view first, int second) const {
    // A line is recognised by its address, not its words: the caller must pass the member of this
    // very `SessionLog`, because a copy with equal text would match no entry of `debugLines` and
    // be written regardless.
    const auto isLine = [&](std::string SessionLog::* member) { return &(log.*member) == &line; };
    if (!showsDebugLines && std::ranges::any_of(log.debugLines, isLine)) return;
    WriteLine(level, line, first, second);
}

void SessionLines::WriteAnswer(const std::string& text, const Json& message) const {
    const std::vector<std::string>& ids = log.resultIds;
    if (!ids.empty() && std::ranges::count(ids, message["id"].AsString()) == 0) return;
    for (const std::string* line : {&log.result, &log.resultAgain})
        if (!line->empty())
            Log::Write(Log::Level::Info, MaskSecrets(fmt::format(fmt::runtime(*line), text, message["id"].AsString())));
}

void SessionLines::WriteSent(const RequestOptions& how, const std::string& text) const {
    Write(Log::Level::Info, how.sentLine.value_or(log.sent), text);
}

void SessionLines::WriteUnreadable(std::string_view event, std::string_view why) const {
    // Never the text itself: it may hold a secret, or bytes that no log should carry.
    if (!log.dropped.empty()) Log::Write(Log::Level::Warning, fmt::format(fmt::runtime(log.dropped), event, why));
}

} // namespace Kit
