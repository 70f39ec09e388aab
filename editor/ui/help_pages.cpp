/*
 * Builds the table of help texts at compile time and hands out one page by its number. Page turns
 * each list of lines into a HelpPage, and HelpPageText is the way in from outside, as the table
 * itself is local. A page's place in the table is its number, so the order must agree with the
 * constants in help_page: a page put in the middle would shift all the later ones to the wrong
 * activity. The help window takes its height from a page's line count, so one more line here makes
 * the window eight pixels taller.
 */
#include "editor/ui/help_pages.h"

#include <cassert>
#include <initializer_list>

namespace editor::ui {
namespace {

// Counts the lines and copies their views into the front of the page's array; the places behind
// them stay empty and are not shown, because readers stop at line_count. A blank line given as ""
// does count. The main loop's page has 16 lines and fills the array exactly. Being consteval, a
// seventeenth line would write past the array during compilation and so fail the build. The width
// is not checked here: the window cuts a line after HelpLineChars characters. The views point at
// string literals, which last as long as the program, so nothing needs to own the text.
consteval HelpPage Page(std::initializer_list<std::string_view> lines) {
  HelpPage page;
  page.line_count = static_cast<std::uint8_t>(lines.size());
  std::size_t i = 0;
  for (std::string_view line : lines) page.lines[i++] = line;
  return page;
}

// Each page lists the keys of the activity that shows it; "" is a blank line.
constexpr std::array<HelpPage, HelpPageCount> Pages = {
    // 0: main loop
    Page({
        " [F2]- Edicao em tela",
        " [F3]- Edicao em painel",
        " [F4]- Projetar simbolos",
        " [F5]- Operacoes em disco",
        " [F6]- Impressao",
        " [F7]- Utilitarios",
        "",
        " [F8]- Misturar/Sobrepor",
        " [F9]- Paginar",
        " [F10]- Alternar passo",
        " [ALT]+[F9]- Vista reduzida",
        " [ALT]+[F10]- Definir passo",
        "",
        " [ALT]+[C]- Altera COR",
        " [ALT]+[M]- Ativa MOUSE",
        " [ESC]- Sair do MIK2D",
    }),
    // 1: block selection, first corner
    Page({
        " [F8]- Misturar/Sobrepor",
        " [F9]- Paginar",
        " [F10]- Alternar Passo",
        " [ALT]+[F9]- Vista Reduzida",
        " [ALT]+[F10]- Definir Passo",
        "",
        " [ENTER]- Inicio/Fim Bloco",
        " [ESC]- Abandonar",
    }),
    // 2: screen line
    Page({
        " [F2]- Variar Tipo de Linha",
        "",
        " [F8]- Misturar/Sobrepor",
        " [F9]- Paginar",
        " [F10]- Alternar Passo",
        " [ALT]+[F9]- Vista Reduzida",
        " [ALT]+[F10]- Definir Passo",
        "",
        " [ENTER]- Inicio/Fim Linha",
        " [SETAS]- Tracar Linha",
        " [ESC]- Abandonar",
    }),
    // 3: symbol definition
    Page({
        " [F2]- Variar Suavidade",
        " [F3]- Testar Simbolo",
        " [F4]- Gravar Simb. Memoria",
        " [F5]- Segmentar Simbolo",
        " [F6]- Grade de Pontos",
        " [F10]- Alternar Passo",
        " [ALT]+[F9]- Vista Reduzida",
        " [ALT]+[F10]- Definir Passo",
        " [ENTER]- Marcar Ponto",
        " [ESC]- Abandonar",
    }),
    // 4: block selection, second corner
    Page({
        " [F8]- Misturar/Sobrepor",
        " [F10]- Alternar Passo",
        " [ALT]+[F9]- Vista Reduzida",
        " [ALT]+[F10]- Definir Passo",
        " [TAB]- Trocar Posicao Cursor",
        " [ENTER]- Inicio/Fim Bloco",
        " [ESC]- Abandonar",
    }),
    // 5: dimension text
    Page({
        " [F2]- Carregar Fontes",
        "",
        " [F8]- Misturar/Sobrepor",
        " [F9]- Paginar",
        " [F10]- Alternar Passo",
        " [ALT]+[F9]- Vista Reduzida",
        " [ALT]+[F10]- Definir Passo",
        "",
        " [SETAS]- Indicar Posicao",
        " [ESC]- Abandonar",
    }),
    // 6: dimension text position
    Page({
        " [F2]- Variar Alfabeto",
        " [F3]- Variar Direcao",
        "",
        " [F8]- Misturar/Sobrepor",
        " [F9]- Paginar",
        " [F10]- Alternar Passo",
        " [ALT]+[F9]- Vista Reduzida",
        " [ALT]+[F10]- Definir Passo",
        "",
        " [SETAS]- Indicar Posicao",
        " [ENTER]- Fixar Texto",
        " [ESC]- Abandonar",
    }),
    // 7: paste, obtaining the cut
    Page({
        " [F2]- Ler Corte de Disco",
        "",
        " [F8]- Misturar/Sobrepor",
        " [F9]- Paginar",
        " [F10]- Alternar Passo",
        " [ALT]+[F9]- Vista Reduzida",
        " [ALT]+[F10]- Definir Passo",
        "",
        " [SETAS]- Indicar Posicao",
        " [ENTER]- Obter Corte",
        " [ESC]- Abandonar",
    }),
    // 8: screen line, second phase
    Page({
        " [F8]- Misturar/Sobrepor",
        " [F10]- Alternar Passo",
        " [ALT]+[F9]- Vista Reduzida",
        " [ALT]+[F10]- Definir Passo",
        "",
        " [ENTER]- Inicio/Fim Linha",
        " [SETAS]- Tracar Linha",
        " [ESC]- Abandonar",
    }),
    // 9: paste, fixing the cut
    Page({
        " [F2]- Refletir Largura",
        " [F3]- Refletir Altura",
        " [F8]- Misturar/Sobrepor",
        " [F9]- Paginar",
        " [F10]- Alternar Passo",
        " [ALT]+[F9]- Vista Reduzida",
        " [ALT]+[F10]- Definir Passo",
        "",
        " [SETAS]- Indicar Posicao",
        " [ENTER]- Fixar Corte",
        " [ESC]- Abandonar",
    }),
    // 10: trail
    Page({
        " [F2]- Variar tipo de linha",
        " [F10]- Alternar Passo",
        " [ALT]+[F9]- Vista Reduzida",
        " [ALT]+[F10]- Definir Passo",
        "",
        " [ENTER]- Ativar Rastro",
        " [SETAS]- Indicar Posicao",
        " [ESC]- Abandonar",
    }),
    // 11: trail active
    Page({
        " [F10]- Alternar Passo",
        " [ALT]+[F9]- Vista Reduzida",
        " [ALT]+[F10]- Definir Passo",
        "",
        " [SETAS]- Direcionar Rastro",
        " [ESC]- Desativar Rastro",
    }),
    // 12: paint
    Page({
        " [F9]- Paginar",
        " [F10]- Alternar Passo",
        " [ALT]+[F9]- Vista Reduzida",
        " [ALT]+[F10]- Definir Passo",
        "",
        " [ENTER]- Ponto inicial",
        " [ESC]- Abandonar",
    }),
    // 13: move
    Page({
        " [F8]- Misturar/Sobrepor",
        " [F9]- Paginar",
        " [F10]- Alternar Passo",
        " [ALT]+[F9]- Vista Reduzida",
        " [ALT]+[F10]- Definir Passo",
        "",
        " [SETAS]- Indicar Posicao",
        " [ENTER]- Obter/Fixar Corte",
        " [ESC]- Abandonar",
    }),
    // 14: text editing
    Page({
        " [F2]- Carregar Fontes",
        " [F3]- Variar Alfabeto",
        " [F4]- Definir Paragrafo",
        " [F5]- Multiplica Largura",
        " [F6]- Multiplica Altura",
        " [F10]- Alternar Passo",
        " [ALT]+[F9]- Vista Reduzida",
        " [DEL]- Elimina Caracter",
        " [INS]- Ativa/Desativa \"INS\"",
        " [BACK-SPACE]- Retrocesso",
        " [SETAS]- Indicar Posicao",
        " [ENTER]- Inicio Paragrafo",
    }),
    // 15: zoom
    Page({
        " [F9]- Paginar",
        " [F10]- Alternar Passo",
        " [ALT]+[F9]- Vista Reduzida",
        "",
        " [SETAS]- Indicar Posicao",
        " [ENTER]- Executa Zoom",
        " [ESC]- Abandonar",
    }),
    // 16: panel line
    Page({
        " [F2]- Variar Estilo Linha",
        " [F10]- Alternar Passo",
        " [ALT]+[F10]- Definir Passo",
        "",
        " [ENTER]- Inicio/Fim Linha",
        " [ESC]- Abandonar",
    }),
    // 17: symbol tracing
    Page({
        " [F2]- Substituir Simbolo",
        " [F3]- Tracar Simbolo",
        " [F4]- Apagar Bloco",
        " [F5]- Estilo de linha",
        " [F6]- Modo de Tracado",
        " [F10]- Alternar Passo",
        " [ALT]+[F10]- Definir Passo",
        "",
        " [ENTER]- Inicio/Fim Bloco",
        " [ESC]- Abandonar",
    }),
    // 18: symbol tracing, panel rectangle
    Page({
        " [F2]- Variar Espessura Linha",
        " [F3]- Tracar Retangulo",
        " [F4]- Apagar Bloco",
        " [F10]- Alternar Passo",
        " [ALT]+[F10]- Definir Passo",
        "",
        " [ENTER]- Inicio/Fim Bloco",
        " [ESC]- Abandonar",
    }),
    // 19: block selection in panel mode
    Page({
        " [F10]- Alternar Passo",
        " [ALT]+[F10]- Definir Passo",
        " [TAB]- Trocar Posicao Cursor",
        " [ENTER]- Inicio/Fim Bloco",
        " [ESC]- Abandonar",
    }),
    // 20: move in panel mode
    Page({
        " [F10]- Alternar Passo",
        " [ALT]+[F10]- Definir Passo",
        "",
        " [SETAS]- Indicar Posicao",
        " [ENTER]- Obter/Fixar Corte",
        " [ESC]- Abandonar",
    }),
};

}  // namespace

// The number must lie in 0..20. The assert checks this only in builds that keep asserts, so
// callers should pass the help_page constants rather than bare numbers. For example,
// help_page::Zoom is 15 and gives the sixteenth entry, a page of seven lines, one of them blank.
// The sign is tested before the cast, since a negative number would become a huge index. The
// reference points into a constant table that lives as long as the program, so a caller may keep
// it while the window is open and has nothing to free.
const HelpPage& HelpPageText(int number) {
  assert(number >= 0 && number < static_cast<int>(HelpPageCount));
  return Pages[static_cast<std::size_t>(number)];
}

}  // namespace editor::ui
