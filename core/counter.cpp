/*
 * Forwards each LineCounter call of LibraryCounter straight to the companion library's C counter
 * functions.
 */
#include "core/counter.h"

#include "counter/quenlark_counter.h"

namespace quenlark {

void LibraryCounter::Start() { StartCount(); }

std::int32_t LibraryCounter::Read() { return ReadCount(); }

void LibraryCounter::End() { EndCount(); }

} // namespace quenlark
