#pragma once
// Files that are not what their size says: a pipe that a thread feeds, and a sparse file past a
// limit. For the readers of the user's files, which must read no more than their limit and one byte.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace velmora::test {

// A named pipe at `path` fed by a thread with `bytes`, repeated `times` times; the pipe is closed
// when all was written or the reader went away. The destructor never waits on a reader that did not
// come: it opens the pipe itself, waits until the writer is past its open, and closes it again,
// which makes the writer's next write fail.
class FedPipe {
public:
    FedPipe(const QString& path, QByteArray bytes, long long times = 1) : path(path.toLocal8Bit()) {
        std::signal(SIGPIPE, SIG_IGN);  // a reader that stops early gives the writer EPIPE, not a signal
        made = ::mkfifo(this->path.constData(), 0600) == 0;
        if (!made) return;
        writer = std::thread([this, p = this->path, bytes = std::move(bytes), times] {
            const int fd = ::open(p.constData(), O_WRONLY);
            opened = true;
            if (fd < 0) return;
            for (long long n = 0; n < times; ++n) {
                qsizetype done = 0;
                while (done < bytes.size()) {
                    const ssize_t w = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
                    if (w < 0 && errno == EINTR) continue;
                    if (w <= 0) {
                        ::close(fd);
                        return;
                    }
                    done += w;
                }
            }
            ::close(fd);
        });
    }
    ~FedPipe() {
        if (!made) return;
        // The writer may not have reached its open yet: a reader gone before it came would leave it
        // waiting for ever.
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
        while (!opened) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (fd >= 0) ::close(fd);
        writer.join();
        ::unlink(path.constData());
    }
    FedPipe(const FedPipe&) = delete;
    FedPipe& operator=(const FedPipe&) = delete;
    bool Made() const { return made; }

private:
    QByteArray path;
    bool made = false;
    std::atomic<bool> opened = false;
    std::thread writer;
};

// A file of `size` bytes that takes no room on the disk.
inline bool MakeSparseFile(const QString& path, qint64 size) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}

}  // namespace velmora::test
