#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The file name the user types after the program's name.
namespace curveconv {

// Only this many characters of the command tail are looked at.
constexpr std::size_t TailCharactersRead = 24;

// The name in a command tail (PSP:80h: the length byte, then the text): the first 24 characters
// of the text, up to a carriage return or line feed, with every blank and NUL left out. No
// extension is added.
std::string FileNameFromTail(std::span<const std::uint8_t> tail);

}  // namespace curveconv
