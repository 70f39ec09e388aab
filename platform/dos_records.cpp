#include "platform/dos_records.h"

namespace platform {
namespace {

constexpr int FirstYear = 1980;
constexpr int LastYear = FirstYear + 127;  // the seven bits of the date's year field

}  // namespace

DosStamp PackDosStamp(const std::tm& local) {
  int year = local.tm_year + 1900;
  if (year < FirstYear) return {static_cast<std::uint16_t>((1 << 5) | 1), 0};
  if (year > LastYear) {
    return {static_cast<std::uint16_t>((127 << 9) | (12 << 5) | 31),
            static_cast<std::uint16_t>((23 << 11) | (59 << 5) | 29)};
  }
  DosStamp stamp;
  stamp.date = static_cast<std::uint16_t>(((year - FirstYear) << 9) | ((local.tm_mon + 1) << 5) |
                                          local.tm_mday);
  // A leap second (60) still fits the five bits as 30.
  stamp.time =
      static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  return stamp;
}

DosStamp DosStampOf(std::time_t host_time) {
  std::tm local{};
  if (localtime_r(&host_time, &local) == nullptr) return PackDosStamp(std::tm{});
  return PackDosStamp(local);
}

}  // namespace platform
