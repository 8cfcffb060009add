#pragma once
// A temporary folder on a disk with no room left, for code that must work without writing a byte
// there. The disk is a small memory file system, filled, mounted in a child process's own mount
// namespace: nothing outside that child ever sees it, and it is gone when the child ends. Mounting
// needs root, or a user namespace of the child's own; where neither is allowed there is no such disk.
#include <QByteArray>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::test {

namespace full_disk_detail {

inline bool WriteWhole(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t w = ::write(fd, text.data() + done, text.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        done += static_cast<std::size_t>(w);
    }
    return true;
}

inline bool WriteProcFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = WriteWhole(fd, text);
    ::close(fd);
    return ok;
}

// In the child: a mount namespace of its own, as root where it is root, else with a user namespace
// in which it is root (the child has one thread, which a user namespace needs).
inline bool OwnMountNamespace() {
    if (::unshare(CLONE_NEWNS) == 0) return true;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    return WriteProcFile("/proc/self/setgroups", "deny") &&
           WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
           WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

// Fills the file system at `folder` until it takes no more.
inline bool Fill(const QByteArray& folder) {
    const int fd = ::open((folder + "/filler").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string chunk(4096, 'x');
    for (;;) {
        const ssize_t w = ::write(fd, chunk.data(), chunk.size());
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) break;
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

}  // namespace full_disk_detail

// Runs `body` in a child process whose TMPDIR is `folder` (an empty folder that exists) on a full
// disk, and gives back the text `body` returned, or a text saying how the child failed; nothing,
// with why in `why`, only when no full disk could be made. `body` runs outside the test framework:
// it reports by what it returns.
inline std::optional<std::string> RunWithFullTmpdir(const QString& folder, const std::function<std::string()>& body,
                                                    std::string* why) {
    const QByteArray mountPoint = folder.toLocal8Bit();
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        *why = "no pipe";
        return std::nullopt;
    }
    constexpr int NO_DISK = 77;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(out[0]);
        ::close(out[1]);
        *why = "no child process";
        return std::nullopt;
    }
    if (child == 0) {
        ::close(out[0]);
        // Private first, so that the mount below cannot reach the namespace the child came from.
        if (!full_disk_detail::OwnMountNamespace() || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k,mode=0700") != 0) {
            full_disk_detail::WriteWhole(out[1], std::string("this process may not mount a file system: ") +
                                                     std::strerror(errno));
            ::_exit(NO_DISK);
        }
        if (!full_disk_detail::Fill(mountPoint)) {
            full_disk_detail::WriteWhole(out[1], "the small file system did not fill");
            ::_exit(NO_DISK);
        }
        ::setenv("TMPDIR", mountPoint.constData(), 1);
        const bool sent = full_disk_detail::WriteWhole(out[1], body());
        ::_exit(sent ? 0 : 1);
    }
    ::close(out[1]);
    std::string said;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(out[0], chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        said.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == NO_DISK) {
        *why = said;
        return std::nullopt;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return said;
    return said + (WIFSIGNALED(status) ? " (the child process ended on signal " + std::to_string(WTERMSIG(status)) + ")"
                                       : std::string(" (the child process failed)"));
}

}  // namespace velmora::test
