#include "tools/pictures/shared_work.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace tools::pictures {

int MachineThreads() {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void ShareOut(std::size_t count, int threads, const std::function<void(std::size_t)>& task) {
  if (count == 0) return;
  std::atomic<std::size_t> next{1};
  const auto take_the_rest = [&] {
    for (std::size_t k; (k = next.fetch_add(1)) < count;) task(k);
  };
  // A new thread starts on the processor of the thread that made it, and the kernel moves it
  // only after some milliseconds, as long as a task may take: the helpers are kept off the
  // processor this thread is on, where it does the first task.
  cpu_set_t elsewhere;
  bool keep_apart = sched_getaffinity(0, sizeof elsewhere, &elsewhere) == 0;
  if (const int here = sched_getcpu(); keep_apart && here >= 0 && here < CPU_SETSIZE) {
    CPU_CLR(here, &elsewhere);
  }
  keep_apart = keep_apart && CPU_COUNT(&elsewhere) > 0;
  const std::size_t helper_count = std::min<std::size_t>(std::max(threads, 1), count) - 1;
  std::vector<std::jthread> helpers;
  for (std::size_t i = 0; i < helper_count; ++i) {
    try {
      helpers.emplace_back(take_the_rest);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: those running, and this one, do the rest
    }
    if (keep_apart) {
      pthread_setaffinity_np(helpers.back().native_handle(), sizeof elsewhere, &elsewhere);
    }
  }
  task(0);
  take_the_rest();
}  // the helpers joined

}  // namespace tools::pictures
