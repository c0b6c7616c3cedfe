#pragma once
// The value below which a share `p` (0 to 1) of the samples lie: 0.5 the median, 1 the largest; 0 for
// no samples.
#include <algorithm>
#include <vector>

namespace bench {

inline double percentile(std::vector<double> samples, double p)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[size_t(p * double(samples.size() - 1))];
}

}  // namespace bench
