#pragma once

#include <cstdint>

namespace quenlark {

// Where cast lines draw their values from. The program uses the companion
// library; tests hand in values of their own choosing.
class LineCounter {
public:
    virtual ~LineCounter() = default;
    virtual void Start() = 0;
    virtual std::int32_t Read() = 0;
    virtual void End() = 0;
};

// The counter of libquenlark.so (StartCount, ReadCount, EndCount).
class LibraryCounter final : public LineCounter {
public:
    void Start() override;
    std::int32_t Read() override;
    void End() override;
};

} // namespace quenlark
