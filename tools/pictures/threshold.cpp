#include "tools/pictures/threshold.h"

#include <array>
#include <cstdint>

namespace tools::pictures {

int OtsuThreshold(const GreyPicture& picture) {
  std::array<std::uint64_t, 256> count{};
  for (const std::uint8_t level : picture.levels) ++count[level];
  const double total = static_cast<double>(picture.levels.size());
  double sum_all = 0;
  for (int level = 0; level < 256; ++level) sum_all += static_cast<double>(level) * count[level];

  // The threshold t puts levels 0..t-1 into the dark class.
  double best = 0;
  int first_best = 0, last_best = 0;
  double dark = 0, dark_sum = 0;
  for (int t = 1; t < 256; ++t) {
    dark += static_cast<double>(count[t - 1]);
    dark_sum += static_cast<double>(t - 1) * count[t - 1];
    const double light = total - dark;
    if (dark == 0 || light == 0) continue;
    const double dark_mean = dark_sum / dark;
    const double light_mean = (sum_all - dark_sum) / light;
    const double between = dark * light * (dark_mean - light_mean) * (dark_mean - light_mean);
    // Relative tolerance, so that equal variances computed in another order count as equal.
    if (between > best * (1 + 1e-12)) {
      best = between;
      first_best = last_best = t;
    } else if (between >= best * (1 - 1e-12)) {
      last_best = t;
    }
  }
  if (first_best == 0) return 128;
  return (first_best + last_best + 1) / 2;
}

}  // namespace tools::pictures
