#pragma once

#include <cstdint>

namespace morvo::test {

// 2024-04-01 09:00 UTC, where every virtual clock of the tests starts.
inline constexpr std::int64_t START_TIME = 1'711'962'000'000;

}  // namespace morvo::test
