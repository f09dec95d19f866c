// The time a step that must answer at once (a refused file, a page cut at
// its bounds) may take in a test. The sanitizer build is unoptimised and runs
// many times slower, so it gets a wider limit that still tells a hang from a
// slow run; the normal build holds the one-second limit.
#pragma once

namespace sedrano::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kAnswerAtOnceMs = 10000;
#else
inline constexpr int kAnswerAtOnceMs = 1000;
#endif

}  // namespace sedrano::test
