// The time a step that must answer at once (a refused file, a page cut at
// its bounds) may take in a test before the test calls it a hang. Such a
// step takes well under a second on a quiet machine (the benchmarks show
// how long); a loaded machine or the unoptimised sanitizer build may take
// several times that, so the limit is one only a hang exceeds, the same in
// every build. What a step must keep to is asserted by its structure (the
// depth, the bytes, the pages kept), not by its time.
#pragma once

namespace sedrano::test {

inline constexpr int kAnswerAtOnceMs = 10000;

}  // namespace sedrano::test
