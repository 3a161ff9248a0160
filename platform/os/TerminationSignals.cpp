#include "platform/os/TerminationSignals.h"

#include <SDL2/SDL.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace os {

namespace {

volatile std::sig_atomic_t s_requested = 0;
int s_wakePipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const int savedErrno = errno;
    s_requested = 1;
    if (s_wakePipe[1] >= 0) {
        const char byte = 1;
        // Nothing to do when the pipe is full: the watcher is awake already.
        [[maybe_unused]] const ssize_t written = write(s_wakePipe[1], &byte, 1);
    }
    errno = savedErrno;
}

// While the window has no focus the loop draws and updates nothing, so the flag is not looked
// at; a quit event still reaches the window, which closes it.
void watchForSignals()
{
    char byte = 0;
    while (true) {
        const ssize_t got = read(s_wakePipe[0], &byte, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return;
        }
        if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
            SDL_Event event{};
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
        }
    }
}

} // namespace

bool TerminationSignals::install()
{
    if (s_wakePipe[0] < 0 && pipe(s_wakePipe) == 0) {
        fcntl(s_wakePipe[1], F_SETFL, O_NONBLOCK);
        fcntl(s_wakePipe[0], F_SETFD, FD_CLOEXEC);
        fcntl(s_wakePipe[1], F_SETFD, FD_CLOEXEC);
        std::thread(watchForSignals).detach();
    }
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    const bool term = sigaction(SIGTERM, &action, nullptr) == 0;
    const bool interrupt = sigaction(SIGINT, &action, nullptr) == 0;
    return term && interrupt;
}

bool TerminationSignals::requested()
{
    return s_requested != 0;
}

void TerminationSignals::reset()
{
    s_requested = 0;
}

} // namespace os
