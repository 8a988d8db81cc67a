#ifndef QUENLARK_COUNTER_H
#define QUENLARK_COUNTER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QUENLARK_EXPORT __attribute__((visibility("default")))

/* Begins the counter's life: fills its pool from the system's random source. */
QUENLARK_EXPORT void StartCount(void);

/* One value in 0 .. 2,146,999,999, drawn from the system's cryptographic random
 * source. The range is a multiple of both 1,000,000 and 16, so reducing a value
 * modulo either is exactly even. Works before StartCount and after EndCount too. */
QUENLARK_EXPORT int32_t ReadCount(void);

/* Ends the counter's life: wipes whatever random bytes are still pooled. */
QUENLARK_EXPORT void EndCount(void);

#ifdef __cplusplus
}
#endif

#endif
