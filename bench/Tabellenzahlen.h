#pragma once

// Numbers as the benchmark runners print them in their Markdown tables.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace kavozr::bench {

inline std::string zahl(double x, int stellen) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, x);
    return puffer;
}

inline double median(std::vector<double> x) {
    if (x.empty())
        return 0;
    std::sort(x.begin(), x.end());
    const size_t m = x.size() / 2;
    return x.size() % 2 ? x[m] : (x[m - 1] + x[m]) / 2;
}

// "n/von (p %)"
inline std::string anteil(int n, int von) {
    return std::to_string(n) + "/" + std::to_string(von) + " (" +
           zahl(von ? 100.0 * n / von : 0, 1) + " %)";
}

} // namespace kavozr::bench
