#pragma once
// The peak memory of one call, above what the process held before it: what reading a file costs
// at its worst moment, which a time alone does not show.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::bench {

// A field of /proc/self/status ("VmRSS", "VmHWM") in KiB; -1 when it cannot be read.
inline long StatusKiB(const char* field) {
    long value = -1;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t n = std::strlen(field);
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, field, n) == 0 && line[n] == ':') value = std::strtol(line + n + 1, nullptr, 10);
        std::fclose(f);
    }
    return value;
}

// The peak resident memory of one call of `work` above the memory held before it, in KiB; -1 when
// unknown. Measured in a child process whose high-water mark is reset first, so that what the
// benchmark process held at any earlier moment does not count; the memory its allocator keeps
// from earlier calls goes back first, or the call would reuse it unseen.
inline long PeakOfOneCall(const std::function<void()>& work) {
    int link[2];
    if (pipe(link) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        ::close(link[0]);
        long peak = -1;
        malloc_trim(0);
        if (FILE* reset = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", reset);  // resets the high-water mark to the present size
            std::fclose(reset);
            const long before = StatusKiB("VmRSS");
            work();
            peak = StatusKiB("VmHWM") - before;
        }
        if (write(link[1], &peak, sizeof peak) != static_cast<ssize_t>(sizeof peak)) _exit(1);
        _exit(0);
    }
    ::close(link[1]);
    long peak = -1;
    if (child < 0 || read(link[0], &peak, sizeof peak) != static_cast<ssize_t>(sizeof peak)) peak = -1;
    ::close(link[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return peak;
}

}  // namespace velmora::bench
