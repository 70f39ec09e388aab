/*
 * Supplies the fixed texts for the start checks, the F1 and F2 prompt and a failed capture. The
 * closing "$" counts in each view's length and must survive any edit.
 */
#pragma once

#include <string_view>

// The texts MIKCOP prints, as DOS strings ended by "$".
namespace capture::messages {

constexpr std::string_view Format =
    "\r\n"
    "==> Formato valido para MIKCOP:  d> MIKCOP u\r\n"
    "    Onde \"u\" especifica unidade destino.\r\n"
    "\r\n$";

constexpr std::string_view AlreadyInstalled =
    "ERRO: MIKCOP ja instalado.\a\r\n"
    "      Para retira-lo digite EXIT e tecle ENTER\r\n$";

constexpr std::string_view Prompt =
    "ATENCAO: Digite [F1]-Instala MIKCOP\r\n"
    "                [F2]-Retira MIKCOP\r\n$";

constexpr std::string_view CaptureWriteError = "Erro. gravacao do mikkop_?.tel$";

}  // namespace capture::messages
