#pragma once

#include <cstdint>

// Where things live in the machine's address space. The low areas keep the PC's own layout, so
// programs that look at them (the interrupt vector table, the BIOS data area, video memory) find
// what they expect; the control area above 1 MiB belongs to the machine layer alone.
namespace platform::memory_map {

// Interrupt vector table: 256 far pointers (offset word, then segment word).
constexpr std::uint32_t InterruptVectors = 0x00000;
constexpr std::uint32_t VectorAddress(std::uint8_t vector) {
  return InterruptVectors + 4u * vector;
}

// BIOS data area at 0040:0000.
constexpr std::uint16_t BiosDataSegment = 0x0040;
constexpr std::uint32_t BiosData = 0x00400;
constexpr std::uint32_t BiosMemorySizeKb = BiosData + 0x13;  // word
constexpr std::uint32_t BiosKeyboardHead = BiosData + 0x1A;  // word, offset from 0040:0000
constexpr std::uint32_t BiosKeyboardTail = BiosData + 0x1C;  // word, offset from 0040:0000
constexpr std::uint16_t BiosKeyboardRingStart = 0x1E;        // 16 key words, 0040:001E..003D
constexpr std::uint16_t BiosKeyboardRingEnd = 0x3E;
constexpr std::uint32_t BiosVideoMode = BiosData + 0x49;        // byte
constexpr std::uint32_t BiosVideoColumns = BiosData + 0x4A;     // word
constexpr std::uint32_t BiosCursorPositions = BiosData + 0x50;  // 8 words: column low, row high
constexpr std::uint32_t BiosCursorShape = BiosData + 0x60;  // word: end line low, start line high
constexpr std::uint32_t BiosActivePage = BiosData + 0x62;   // byte
constexpr std::uint32_t BiosCgaPalette = BiosData + 0x66;   // byte: colour select register

// The DOS memory arena: memory control blocks from this segment up to the top of conventional
// memory (640 KiB unless a setting lowers it).
constexpr std::uint16_t ArenaFirstSegment = 0x0100;
constexpr std::uint16_t ConventionalTopSegment = 0xA000;

// Colour graphics adapter memory: 32 KiB at B800:0000.
constexpr std::uint16_t VideoSegment = 0xB800;
constexpr std::uint32_t VideoMemory = 0xB8000;
constexpr std::uint32_t VideoMemoryBytes = 0x8000;
constexpr std::uint32_t VideoOddBankOffset = 0x2000;

// The machine's control area, shared by all programs of the machine (the 64 KiB past 1 MiB).
constexpr std::uint32_t Control = 0x100000;
constexpr std::uint32_t ControlMagic = Control + 0x00;         // 8 bytes "MIKMACH1"
constexpr std::uint32_t ControlKeySequence = Control + 0x10;   // dword, futex word: bumped per key
constexpr std::uint32_t ControlScriptCursor = Control + 0x14;  // dword: next key of the key script
constexpr std::uint32_t ControlBellCount = Control + 0x18;     // dword
constexpr std::uint32_t ControlDisplayOwner = Control + 0x1C;  // dword: pid showing the screen
constexpr std::uint32_t ControlFlags = Control + 0x20;         // byte, ControlFlag bits
// dword, futex word: bumped each time a Print Screen handler has run for another program
constexpr std::uint32_t ControlPrintScreenDone = Control + 0x24;
// The mouse as the window last saw it: position in the 640 x 200 screen, buttons held (bit 0
// left, bit 1 right, bit 2 middle) and presses counted per button since they were last asked for.
constexpr std::uint32_t ControlMouseX = Control + 0x28;        // word
constexpr std::uint32_t ControlMouseY = Control + 0x2A;        // word
constexpr std::uint32_t ControlMouseButtons = Control + 0x2C;  // byte
constexpr std::uint32_t ControlMousePresses = Control + 0x30;  // three words
// dword: bumped by each program that asks another program's Print Screen handler to run; the
// handler's program runs once for each, until the done count has caught up
constexpr std::uint32_t ControlPrintScreenRequests = Control + 0x38;

enum ControlFlag : std::uint8_t {
  // Set until a program of this machine selects a video mode: DOS console output goes to the
  // terminal until then.
  FlagConsole = 0x01,
  // The user asked to leave (closed the window); the program answers it as its own Esc would.
  FlagCloseRequested = 0x02,
  // The key script has run out; every program of the machine ends at its next key read.
  FlagScriptExhausted = 0x04,
  // A program reset the mouse driver: the host's pointer is hidden over the window, since the
  // program draws its own.
  FlagMouseInUse = 0x08,
  // A program moved the mouse: the window puts the host's pointer there.
  FlagMouseWarp = 0x10,
};

}  // namespace platform::memory_map
