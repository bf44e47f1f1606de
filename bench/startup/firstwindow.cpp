// Times a program from its start to its first window on the screen: the
// moment the X server maps a top-level window. Runs the program RUNS times,
// ends it (and the processes it started) after each run, and prints every
// time and the median in milliseconds.
//   firstwindow RUNS PROGRAM [ARGUMENTS...]
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kGiveUpSeconds = 60;

double oneRun(Display* display, char** command)
{
    XSync(display, True);  // forget what earlier runs left behind
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child == 0) {
        setpgid(0, 0);
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    setpgid(child, child);

    double elapsed = -1;
    while (elapsed < 0) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(kGiveUpSeconds)) {
            std::fprintf(stderr, "%s showed no window within %d s\n", command[0], kGiveUpSeconds);
            kill(-child, SIGKILL);
            std::exit(1);
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "%s ended before showing a window\n", command[0]);
            std::exit(1);
        }
        if (!XPending(display)) {
            pollfd wait = {ConnectionNumber(display), POLLIN, 0};
            poll(&wait, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect)
            elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    kill(-child, SIGTERM);
    waitpid(child, nullptr, 0);
    usleep(300 * 1000);  // let its helper processes go before the next run
    kill(-child, SIGKILL);
    return elapsed;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: firstwindow RUNS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "firstwindow: no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(oneRun(display, argv + 2));
        std::printf("run %d: %.1f ms\n", i + 1, times.back());
        std::fflush(stdout);
    }
    std::sort(times.begin(), times.end());
    std::printf("median: %.1f ms\n", times[times.size() / 2]);
    XCloseDisplay(display);
    return 0;
}
