#pragma once

#include <string_view>

namespace editor {
struct Editor;
}

namespace editor::program {

constexpr std::string_view ModuleSizeError = "ERRO DE DEFINICAO NO TAMANHO DO MODULO";
constexpr std::string_view DrawingAreaError = "ERRO DE ALOCACAO NA AREA DE DESENHO";
constexpr std::string_view PointsAreaError = "ERRO DE ALOCACAO NA AREA DE PONTOS";

// Resizes the program block and claims the four panel blocks, the font area, the work area
// and the points area from DOS, in that order, zero-filling the panel. Returns the failure
// message of the first step that fails, or an empty view when all went well.
std::string_view ClaimMemory(Editor& editor);

}  // namespace editor::program
