#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// The real-mode address space: 1 MiB plus the 64 KiB that segment FFFFh reaches past it.
constexpr std::size_t MachineMemoryBytes = 1'114'112;

// A segment:offset address. The physical address is segment * 16 + offset.
struct SegOff {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;

  constexpr std::uint32_t Linear() const { return std::uint32_t{segment} * 16u + offset; }
  constexpr bool IsNull() const { return segment == 0 && offset == 0; }
  friend constexpr bool operator==(SegOff, SegOff) = default;
};

// The machine's memory, shared by every program of one machine. A program creates it (a memfd
// of MachineMemoryBytes) or attaches to the one its parent passed down; reads and writes at a
// segment:offset reach the same bytes in every program.
class RealMemory {
 public:
  // Creates a new zero-filled address space.
  static RealMemory Create();
  // Maps the address space behind an inherited descriptor. Throws std::runtime_error when the
  // descriptor is not a machine.
  static RealMemory Attach(int fd);

  RealMemory(RealMemory&& other) noexcept;
  RealMemory& operator=(RealMemory&& other) noexcept;
  RealMemory(const RealMemory&) = delete;
  RealMemory& operator=(const RealMemory&) = delete;
  ~RealMemory();

  // The descriptor a child inherits to attach to this memory.
  int Descriptor() const { return fd_; }

  std::uint8_t* Bytes() { return bytes_; }
  const std::uint8_t* Bytes() const { return bytes_; }

  // The bytes from a linear address to the end of the address space.
  std::span<std::uint8_t> From(std::uint32_t linear);
  std::span<std::uint8_t> From(SegOff address) { return From(address.Linear()); }
  // Exactly `length` bytes at an address; asserts that they lie inside the address space.
  std::span<std::uint8_t> Span(SegOff address, std::size_t length);

  std::uint8_t Read8(std::uint32_t linear) const;
  std::uint16_t Read16(std::uint32_t linear) const;
  std::uint32_t Read32(std::uint32_t linear) const;
  void Write8(std::uint32_t linear, std::uint8_t value);
  void Write16(std::uint32_t linear, std::uint16_t value);
  void Write32(std::uint32_t linear, std::uint32_t value);

  std::uint8_t Read8(SegOff a) const { return Read8(a.Linear()); }
  std::uint16_t Read16(SegOff a) const { return Read16(a.Linear()); }
  void Write8(SegOff a, std::uint8_t v) { Write8(a.Linear(), v); }
  void Write16(SegOff a, std::uint16_t v) { Write16(a.Linear(), v); }

 private:
  RealMemory(int fd, std::uint8_t* bytes) : fd_(fd), bytes_(bytes) {}

  int fd_ = -1;
  std::uint8_t* bytes_ = nullptr;
};

}  // namespace platform
