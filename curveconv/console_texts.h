#pragma once

#include <string_view>

// What the converter prints on the DOS console. Every line ends with a line feed followed by a
// carriage return.
namespace curveconv {

constexpr std::string_view LineEnd = "\n\r";

constexpr std::string_view BannerText =
    "\n\n\r"
    "Utilitario de conversao de arquivos de\n\r"
    "CURVAS  (.PTO), para ser utilizado  na\n\r"
    "versao 3.00 do MIK2D.\n\r"
    "\n\r";

constexpr std::string_view MemoryErrorText = "Erro de alocacao de memoria.";
constexpr std::string_view NotFoundText = "Arquivo nao encontrado.";
constexpr std::string_view ConvertingText = "Convertendo arquivo:  ";
constexpr std::string_view AlreadyConvertedText = "O arquivo ja esta no formato  MIK2D 3.00.";
constexpr std::string_view GeneratorMissingText = "ERRO. Nao encontrado MIK21.OVL.\a";
constexpr std::string_view WriteErrorText = "Erro na gravacao do arquivo.";
constexpr std::string_view ConvertedText = "Arquivo Convertido.";

// Ours: a file the areas cannot hold, one that is not a symbol file, one that cannot be read to
// its end, and a record whose entry count claims more bytes than it has.
constexpr std::string_view TooLargeText = "Arquivo grande demais para a conversao.";
constexpr std::string_view NotRecognisedText = "Arquivo nao reconhecido como arquivo de CURVAS.";
constexpr std::string_view ReadErrorText = "Erro na leitura do arquivo.";
constexpr std::string_view DamagedRecordText = "Registro danificado no arquivo.";

}  // namespace curveconv
