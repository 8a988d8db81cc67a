#include "quenlark_counter.h"

#include <pthread.h>
#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// Draws at or above this bound are thrown away: 2,147,000,000 is divisible by
// 1,000,000 and by 16, so both reductions the caller applies stay exactly even.
constexpr uint32_t kRejectFrom = 2147000000u;

// Values are handed out from a pool so that one syscall serves a thousand draws.
constexpr std::size_t kPoolWords = 1024;

class Pool;
Pool& pool();

class Pool {
public:
    Pool()
    {
        // A forked child starts from the parent's pool; it must draw values of
        // its own, so the copy it inherits is thrown away.
        pthread_atfork([] { pool().mutex_.lock(); }, [] { pool().mutex_.unlock(); },
                       [] {
                           Pool& self = pool();
                           self.forget();
                           self.mutex_.unlock();
                       });
    }

    int32_t next()
    {
        std::lock_guard lock(mutex_);
        for (;;) {
            if (used_ == kPoolWords)
                refill();
            const uint32_t value = words_[used_] & 0x7FFFFFFFu;
            words_[used_++] = 0;
            if (value < kRejectFrom)
                return static_cast<int32_t>(value);
        }
    }

    void start()
    {
        std::lock_guard lock(mutex_);
        refill();
    }

    void wipe()
    {
        std::lock_guard lock(mutex_);
        forget();
    }

private:
    void forget()
    {
        // volatile so the compiler cannot drop the wipe of memory it deems dead.
        volatile uint32_t* words = words_.data();
        for (std::size_t i = 0; i < kPoolWords; ++i)
            words[i] = 0;
        used_ = kPoolWords;
    }

    void refill()
    {
        auto* bytes = reinterpret_cast<unsigned char*>(words_.data());
        std::size_t filled = 0;
        const std::size_t wanted = sizeof(words_);
        while (filled < wanted) {
            const ssize_t got = getrandom(bytes + filled, wanted - filled, 0);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                // Without a random source no fair line can be cast; stopping is
                // the only honest answer.
                std::abort();
            }
            filled += static_cast<std::size_t>(got);
        }
        used_ = 0;
    }

    std::mutex mutex_;
    std::array<uint32_t, kPoolWords> words_{};
    std::size_t used_ = kPoolWords;
};

Pool& pool()
{
    static Pool instance;
    return instance;
}

} // namespace

extern "C" void StartCount(void) { pool().start(); }

extern "C" int32_t ReadCount(void) { return pool().next(); }

extern "C" void EndCount(void) { pool().wipe(); }
