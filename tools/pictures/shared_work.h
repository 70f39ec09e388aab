#pragma once

#include <cstddef>
#include <functional>

// Work shared out among threads, for the pictures' tracing and writing.
namespace tools::pictures {

// The number of threads the program can run at once: the processors it may run on (which
// taskset or a container may make fewer than the machine has), at least 1.
int MachineThreads();

// Runs `task` once for each of the tasks 0 to `count` - 1, on up to `threads` threads at once,
// this one among them: this thread takes task 0 first, the others take the rest in turn, and
// the call returns when all are done. `task` must not throw; tasks run in any order, so each
// writes only what is its own.
void ShareOut(std::size_t count, int threads, const std::function<void(std::size_t)>& task);

}  // namespace tools::pictures
