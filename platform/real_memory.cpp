/*
 * Maps one shared block of machine memory into this process and gives bounds-asserted,
 * little-endian access to it. A program gets the block from Create or from Attach, and both end in
 * MapShared. The resulting object owns the descriptor and the mapping together, moves hand both
 * over, and the destructor releases them. Wider reads and writes are built from the byte
 * accessors, whose asserts check each byte.
 */
#include "platform/real_memory.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {
namespace {

std::uint8_t* MapShared(int fd) {
  // MAP_SHARED makes writes reach the other programs that map this descriptor; a private mapping
  // would keep them in this process.
  void* mapped = mmap(nullptr, MachineMemoryBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (mapped == MAP_FAILED) {
    throw std::runtime_error(std::string("cannot map the machine memory: ") + std::strerror(errno));
  }
  return static_cast<std::uint8_t*>(mapped);
}

}  // namespace

RealMemory RealMemory::Create() {
  // Not close-on-exec: the descriptor is how a started program finds the same memory.
  int fd = memfd_create("mik-machine", 0);
  if (fd < 0) {
    throw std::runtime_error(std::string("cannot create the machine memory: ") +
                             std::strerror(errno));
  }
  if (ftruncate(fd, static_cast<off_t>(MachineMemoryBytes)) != 0) {
    // close may change errno, so the cause of the ftruncate failure is kept for the message.
    int saved = errno;
    close(fd);
    throw std::runtime_error(std::string("cannot size the machine memory: ") +
                             std::strerror(saved));
  }
  return RealMemory(fd, MapShared(fd));
}

RealMemory RealMemory::Attach(int fd) {
  struct stat info {};
  // The size must match exactly, since touching mapped pages beyond the end of a shorter file
  // raises SIGBUS.
  if (fstat(fd, &info) != 0 || static_cast<std::size_t>(info.st_size) != MachineMemoryBytes) {
    throw std::runtime_error("the inherited descriptor is not a machine memory");
  }
  return RealMemory(fd, MapShared(fd));
}

RealMemory::RealMemory(RealMemory&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), bytes_(std::exchange(other.bytes_, nullptr)) {}

RealMemory& RealMemory::operator=(RealMemory&& other) noexcept {
  if (this != &other) {
    this->~RealMemory();
    fd_ = std::exchange(other.fd_, -1);
    bytes_ = std::exchange(other.bytes_, nullptr);
  }
  return *this;
}

RealMemory::~RealMemory() {
  if (bytes_ != nullptr) munmap(bytes_, MachineMemoryBytes);
  if (fd_ >= 0) close(fd_);
}

// An address equal to MachineMemoryBytes is accepted and gives an empty span.
std::span<std::uint8_t> RealMemory::From(std::uint32_t linear) {
  assert(linear <= MachineMemoryBytes);
  return {bytes_ + linear, MachineMemoryBytes - linear};
}

std::span<std::uint8_t> RealMemory::Span(SegOff address, std::size_t length) {
  std::uint32_t linear = address.Linear();
  assert(linear + length <= MachineMemoryBytes);
  return {bytes_ + linear, length};
}

std::uint8_t RealMemory::Read8(std::uint32_t linear) const {
  assert(linear < MachineMemoryBytes);
  return bytes_[linear];
}

// Low byte first, whatever the host's byte order or the address's alignment: bytes 34h 12h read as
// 1234h.
std::uint16_t RealMemory::Read16(std::uint32_t linear) const {
  return static_cast<std::uint16_t>(Read8(linear) | (Read8(linear + 1) << 8));
}

std::uint32_t RealMemory::Read32(std::uint32_t linear) const {
  return Read16(linear) | (std::uint32_t{Read16(linear + 2)} << 16);
}

void RealMemory::Write8(std::uint32_t linear, std::uint8_t value) {
  assert(linear < MachineMemoryBytes);
  bytes_[linear] = value;
}

void RealMemory::Write16(std::uint32_t linear, std::uint16_t value) {
  Write8(linear, static_cast<std::uint8_t>(value));
  Write8(linear + 1, static_cast<std::uint8_t>(value >> 8));
}

void RealMemory::Write32(std::uint32_t linear, std::uint32_t value) {
  Write16(linear, static_cast<std::uint16_t>(value));
  Write16(linear + 2, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace platform
