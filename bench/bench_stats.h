// What the benches report of a set of timings: the fastest, the median and the slowest, and the load of the
// machine while they ran.
#pragma once

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace rc::bench {

struct Spread {
  double min = 0, median = 0, max = 0;
};

inline Spread SpreadOf(std::vector<double> times) {
  if (times.empty()) return {};
  std::sort(times.begin(), times.end());
  return {times.front(), times[times.size() / 2], times.back()};
}

// "<what>  min .. median .. max <unit>"
inline void PrintSpread(const char* what, const Spread& s, const char* unit) {
  std::printf("%-44s min %9.2f  median %9.2f  max %9.2f %s\n", what, s.min, s.median, s.max, unit);
}

// The first three fields of /proc/loadavg: the load over the last 1, 5 and 15 minutes.
inline std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

}  // namespace rc::bench
