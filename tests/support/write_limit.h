#pragma once
// A limit on the size of the files this process writes, for as long as the object lives: a write
// past it fails with EFBIG, for root too (a full disk gives ENOSPC the same way), and SIGXFSZ is
// ignored so that the failure reaches the writer instead of ending the process.
#include <csignal>
#include <sys/resource.h>

namespace velmora::test {

class WriteLimit {
public:
    explicit WriteLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~WriteLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

private:
    rlimit saved{};
};

}  // namespace velmora::test
