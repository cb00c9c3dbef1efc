/*
 * Runs the browser program as a child process and trades notes with it over a socket pair. Send
 * queues bytes and Flush passes on what the socket takes; Receive flushes again, reads once and
 * cuts whole notes from what has arrived. The owner has to keep calling Receive, or a backlog
 * stays queued and the child's end goes unnoticed.
 */
#include "bridges/webview/BrowserProcess.h"

#include "engine/base/Paths.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace Platform {

using namespace WebViewWire;

BrowserProcess::BrowserProcess(unsigned long parentWindow) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    link = ends[0];

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The duplicate loses the close-on-exec flag that both ends were made with, so it outlives the
    // exec; every higher descriptor is closed next.
    posix_spawn_file_actions_adddup2(&files, ends[1], socketDescriptor);
    posix_spawn_file_actions_addclosefrom_np(&files, socketDescriptor + 1);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = Engine::Paths::Programs() / "webview";
    std::string parent = std::to_string(parentWindow);
    char* const arguments[] = {program.data(), parent.data(), nullptr};
    ended = posix_spawn(&process, program.c_str(), &files, nullptr, arguments, environ) != 0;
    if (ended) process = 0;
    posix_spawn_file_actions_destroy(&files);
    // While this copy stayed open, recv would never return 0 after the child ends.
    close(ends[1]);
}

BrowserProcess::~BrowserProcess() {
    if (link >= 0) close(link);
    if (!process) return;
    // It has nothing to save, and its window must go even when it hangs.
    kill(process, SIGKILL);
    // Reaping keeps the killed child from staying a zombie, and the detached thread spares the
    // destructor the wait.
    std::thread([ending = process] { waitpid(ending, nullptr, 0); }).detach();
}

void BrowserProcess::Send(Note order) {
    unsent += Encode(std::move(order));
    Flush();
}

void BrowserProcess::Flush() {
    if (ended || unsent.empty()) return;
    const ssize_t count = send(link, unsent.data(), unsent.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    // After a partial send the rest goes first next time; a failed one keeps everything.
    if (count > 0) unsent.erase(0, std::size_t(count));
}

std::vector<Note> BrowserProcess::Receive() {
    Flush();
    std::vector<Note> notes;
    if (ended) return notes;
    // One read a frame, so that a chattering page cannot hold the client.
    char chunk[16384];
    const ssize_t count = recv(link, chunk, sizeof chunk, MSG_DONTWAIT);
    if (count > 0) received.append(chunk, std::size_t(count));
    else ended = count == 0 || (errno != EAGAIN && errno != EINTR);
    while (auto note = Take(received)) notes.push_back(std::move(*note));
    return notes;
}

} // namespace Platform
