#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The pop-up menus' data: every menu descriptor and the hot-letter table.
namespace editor::ui {

constexpr std::size_t MenuTextChars = 13;
constexpr std::size_t MenuMaxItems = 13;
// The list window fills a menu's work copy with up to 18 names a page.
constexpr std::size_t MenuWorkItems = 18;

using MenuText = std::array<char, MenuTextChars>;

// A menu: its item count, its title and its items, each exactly 13 characters. The printing
// dialogs keep their field values in the item texts of their own copies.
struct MenuDescriptor {
  std::uint8_t item_count = 0;
  MenuText title{};
  std::array<MenuText, MenuWorkItems> items{};

  std::string_view Title() const { return {title.data(), title.size()}; }
  // Item 1..item_count.
  std::string_view Item(std::size_t number) const {
    return {items[number - 1].data(), MenuTextChars};
  }
};

namespace menu_detail {

consteval MenuText Text(const char (&text)[MenuTextChars + 1]) {
  MenuText result{};
  for (std::size_t i = 0; i < MenuTextChars; ++i) result[i] = text[i];
  return result;
}

template <typename... Items>
consteval MenuDescriptor Menu(const char (&title)[MenuTextChars + 1], const Items&... items) {
  static_assert(sizeof...(Items) >= 1 && sizeof...(Items) <= MenuMaxItems);
  MenuDescriptor menu;
  menu.item_count = sizeof...(Items);
  menu.title = Text(title);
  std::size_t i = 0;
  ((menu.items[i++] = Text(items)), ...);
  for (; i < MenuWorkItems; ++i) menu.items[i] = Text("             ");
  return menu;
}

}  // namespace menu_detail

namespace menus {
using menu_detail::Menu;

constexpr MenuDescriptor Tela =
    Menu("    TELA     ", " Apagar      ", " Mover       ", " Pintar      ", " Zoom        ",
         " corTar      ", " Colar       ", " Inverter    ", " rastrO      ", " Linha       ",
         " Retangulo   ", " circUlo     ", " Simbolos    ", " Escrever    ");
constexpr MenuDescriptor Formulario =
    Menu(" FORMULARIO  ", " 80  Colunas ", " 132 Colunas ", " LTR - Laser ");
constexpr MenuDescriptor Mouse = Menu("   MOUSE     ", " Ativar      ", " Desativar   ");
constexpr MenuDescriptor Disco =
    Menu("    DISCO    ", " Paineis     ", " Cortes      ", " Telas       ", " Simbolos    ",
         " Diretorio   ", " Rota        ");
constexpr MenuDescriptor Top =
    Menu("    MIK2D    ", " Ed. Tela    ", " Ed. Painel  ", " Ed. Simbolos", " Op. Disco   ",
         " Impressao   ", " Utilitarios ");
constexpr MenuDescriptor Arquivos = Menu("  ARQUIVOS   ", " Ler         ", " Gravar      ");
constexpr MenuDescriptor Simbolos =
    Menu("  SIMBOLOS   ", " Definir     ", " Tracar      ", " Apagar      ", " Listar      ");
constexpr MenuDescriptor Apagar = Menu("   APAGAR    ", " Bloco       ", " Painel      ");
constexpr MenuDescriptor Escrever = Menu("  ESCREVER   ", " Editorar    ", " Cotar       ");
constexpr MenuDescriptor Painel =
    Menu("   PAINEL    ", " Apagar      ", " Mover       ", " Copiar      ", " Retangulo   ",
         " Linha       ", " Simbolos    ", " Formulario  ");
constexpr MenuDescriptor Miktexto =
    Menu("  MIKTEXTO   ", " Ler Texto   ", " Continuar   ", " Trocar Fonte", " Parametros  ");
constexpr MenuDescriptor LerPainel = Menu(" LER PAINEL  ", " Sobrepor    ", " Misturar    ");
constexpr MenuDescriptor Modo = Menu("    MODO     ", " Proporcional", " Elastico    ");
constexpr MenuDescriptor Imprimir = Menu("  IMPRIMIR   ", " Painel      ", " Lote        ");
constexpr MenuDescriptor Impressao =
    Menu("  IMPRESSAO  ", " Imprimir    ", " Formatar    ", " Configurar  ");
constexpr MenuDescriptor Utilitarios =
    Menu(" UTILITARIOS ", " Miktexto    ", " mikLote     ", " Dos         ");
// The item count is what the line, trail and tracing tools show: 8 with the two arrows.
constexpr MenuDescriptor Estilo =
    Menu("   ESTILO    ", " Fina        ", " Media       ", " Grossa      ", " Pontilhada  ",
         " Tracejada   ", " tRaco ponto ", " seta Unica  ", " seta Dupla  ");
// The printing dialogs: the item texts hold the fields' values.
constexpr MenuDescriptor ConfigurationFields =
    Menu(" CONFIGURAR  ", " DH=27,76    ", " DV=27,65,8  ", " NP=960      ", " NR=27,65,12 ",
         " HP=120      ", " VP=72       ");
constexpr MenuDescriptor Lote =
    Menu("    LOTE     ", " PNL inicial:", "             ", " PNL final:  ", "             ",
         " N.copias:1  ", " Negrito: N  ", " Lin/Pag: 66 ");
constexpr MenuDescriptor PanelPrinting =
    Menu("   PAINEL    ", " Salta Pg: N ", " Negrito:  N ", " Lin/Pag: 66 ");
constexpr MenuDescriptor Formatar =
    Menu("  FORMATAR   ", " Nome Config:", "             ", " Imp. Lado:N ", " MX=1        ",
         " MY=1        ", " Proximo PNL:", "             ");
constexpr MenuDescriptor Configurar =
    Menu(" CONFIGURAR  ", " Criar       ", " Alterar     ", " Eliminar    ", " Listar      ");
}  // namespace menus

// The hot letters of all menus, one string per menu in item order, each ended by a blank, one
// after another. A menu is given the start of its own string.
constexpr std::string_view HotLetterTable =
    "AMPZTCIOLRUSE AMCRLSF PCTSDR LG DTAL PE PE FMGPTRUD IFC EC LCTP TLD PL BP CAEL SM AD 81L "
    "TPSDIU ";

namespace menu_detail {
// The `index`-th string of the hot-letter table, without its closing blank.
consteval std::string_view HotString(int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) start = HotLetterTable.find(' ', start) + 1;
  return HotLetterTable.substr(start, HotLetterTable.find(' ', start) - start);
}
}  // namespace menu_detail

namespace hot_letters {
constexpr std::string_view Tela = menu_detail::HotString(0);
constexpr std::string_view Painel = menu_detail::HotString(1);
constexpr std::string_view Disco = menu_detail::HotString(2);
constexpr std::string_view Arquivos = menu_detail::HotString(3);
constexpr std::string_view Simbolos = menu_detail::HotString(4);
constexpr std::string_view Modo = menu_detail::HotString(5);
// String 6 repeats MODO's and belongs to no menu.
constexpr std::string_view Estilo = menu_detail::HotString(7);
constexpr std::string_view Impressao = menu_detail::HotString(8);
constexpr std::string_view Escrever = menu_detail::HotString(9);
constexpr std::string_view Miktexto = menu_detail::HotString(10);
constexpr std::string_view Utilitarios = menu_detail::HotString(11);
constexpr std::string_view Imprimir = menu_detail::HotString(12);
constexpr std::string_view Apagar = menu_detail::HotString(13);
constexpr std::string_view Configurar = menu_detail::HotString(14);
constexpr std::string_view LerPainel = menu_detail::HotString(15);
constexpr std::string_view Mouse = menu_detail::HotString(16);
constexpr std::string_view Formulario = menu_detail::HotString(17);
constexpr std::string_view Top = menu_detail::HotString(18);
}  // namespace hot_letters

}  // namespace editor::ui
