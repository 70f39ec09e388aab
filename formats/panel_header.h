#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The 121-byte panel header at the head of every panel file, also held in memory for the
// current panel and written back verbatim.
namespace formats {

constexpr std::size_t PanelHeaderBytes = 121;
using PanelHeader = std::array<std::uint8_t, PanelHeaderBytes>;

// Bytes 0..4 of a header: the panel signature.
constexpr std::array<std::uint8_t, 5> PanelSignature = {0x00, '1', '2', 0x1A, '3'};

// Where the fields lie in the header; only bytes 0..36 carry meaning, 37..120 are reserved and
// travel unchanged from the file read to the file written.
namespace header_field {
constexpr std::size_t NextPanel = 5;  // 12 characters, space-padded
constexpr std::size_t NameBytes = 12;
constexpr std::size_t Configuration = 18;  // 12 characters, upper case, space-padded
constexpr std::size_t Mx = 31;             // 2 characters, decimal, left-aligned
constexpr std::size_t My = 33;
constexpr std::size_t MagnificationBytes = 2;
constexpr std::size_t WidthCode = 35;  // 0x0F, 0xFF or 0x1F; 0x00 until first saved
constexpr std::size_t PrintSide = 36;  // "S" or "N"
constexpr std::size_t Reserved = 37;
}  // namespace header_field

// Puts bytes 0..36 back to a fresh panel's values: the signature, no next panel, no
// configuration name, MX and MY "1 ", width code 0, print side "N". The reserved bytes stay.
void ResetHeaderFields(PanelHeader& header);

// A header for a new panel: fields as ResetHeaderFields leaves them, reserved bytes zero.
PanelHeader BlankPanelHeader();

// True when `bytes` starts with the five signature bytes.
bool HasPanelSignature(std::span<const std::uint8_t> bytes);

// The header's text fields as printed for people: trailing spaces dropped; bytes outside
// printable ASCII shown as \xNN.
struct PanelHeaderText {
  std::string next_panel;  // empty when the first character is a space or NUL
  std::string configuration;
  std::string mx;
  std::string my;
};

PanelHeaderText HeaderText(const PanelHeader& header);

}  // namespace formats
