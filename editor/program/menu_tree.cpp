#include "editor/program/menu_tree.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "editor/editor.h"
#include "editor/files/clear_panel.h"
#include "editor/files/panel_file_commands.h"
#include "editor/files/parameters_command.h"
#include "editor/files/route_command.h"
#include "editor/files/screen_file_commands.h"
#include "editor/history/undo_keys.h"
#include "editor/navigation/indicators.h"
#include "editor/navigation/reduced_view.h"
#include "editor/navigation/reduced_view_panel_mode.h"
#include "editor/printing/batch_lister_command.h"
#include "editor/printing/batch_print.h"
#include "editor/printing/configuration_commands.h"
#include "editor/printing/page_format.h"
#include "editor/printing/panel_printing.h"
#include "editor/program/dos_shell.h"
#include "editor/program/state_reset.h"
#include "editor/surface/cursor.h"
#include "editor/surface/panel_format.h"
#include "editor/symbols/definition_editor.h"
#include "editor/symbols/panel_rectangle.h"
#include "editor/symbols/symbol_commands.h"
#include "editor/symbols/symbol_file_commands.h"
#include "editor/symbols/symbol_tracing.h"
#include "editor/text/dimension_text.h"
#include "editor/text/text_editor.h"
#include "editor/text/text_import.h"
#include "editor/tools/copy_tool.h"
#include "editor/tools/cut_file.h"
#include "editor/tools/cut_tool.h"
#include "editor/tools/ellipse_tool.h"
#include "editor/tools/invert_tool.h"
#include "editor/tools/line_tool.h"
#include "editor/tools/move_tool.h"
#include "editor/tools/paint_tool.h"
#include "editor/tools/panel_erase_tool.h"
#include "editor/tools/paste_tool.h"
#include "editor/tools/rectangle_tool.h"
#include "editor/tools/screen_erase_tool.h"
#include "editor/tools/trail_tool.h"
#include "editor/tools/zoom.h"
#include "editor/ui/list_window.h"
#include "editor/ui/popup_menu.h"
#include "editor/ui/popup_menu_keys.h"
#include "editor/ui/status_line.h"

namespace editor::program {
namespace {

constexpr surface::ScreenPoint CursorHome{320, 96};

using ItemAction = void (*)(Editor& editor);

// What a menu does once an item's action has returned: shows itself again, or closes.
enum class AfterItem : std::uint8_t { ShowAgain, Close };

// One item of a menu: its text as the menu shows it (checked against the descriptor), what it
// starts, and what the menu does after.
struct MenuItem {
  std::string_view text;
  ItemAction action;
  AfterItem after;
};

// A menu of the tree: its descriptor and hot letters, its items in order, and what runs each
// time before it is shown (nothing when null).
struct MenuNode {
  const ui::MenuDescriptor& descriptor;
  std::string_view hot_letters;
  std::span<const MenuItem> items;
  ItemAction before_each_turn = nullptr;
};

// True when the node has an item for each of its descriptor's, in the descriptor's order.
consteval bool MatchesItsDescriptor(const MenuNode& node) {
  if (node.items.size() != node.descriptor.item_count) return false;
  for (std::size_t i = 0; i < node.items.size(); ++i) {
    const ui::MenuText& shown = node.descriptor.items[i];
    if (node.items[i].text != std::string_view(shown.data(), shown.size())) return false;
  }
  return true;
}

// What every menu of the tree shows on the status line while it is open.
std::uint8_t ShowMenu(Editor& editor, const ui::MenuDescriptor& menu,
                      std::string_view hot_letters) {
  ui::ClearStatusLine(editor);
  ui::Print(editor, editor.files.panel_name_display);
  return ui::PopUpMenu(editor, menu, hot_letters);
}

// Shows `node` until Esc, or until an item that closes it has run.
void RunMenu(Editor& editor, const MenuNode& node) {
  for (;;) {
    if (node.before_each_turn != nullptr) node.before_each_turn(editor);
    const std::uint8_t choice = ShowMenu(editor, node.descriptor, node.hot_letters);
    if (choice == ui::MenuEscChoice) return;
    if (choice < 1 || choice > node.items.size()) continue;
    const MenuItem& item = node.items[choice - 1];
    item.action(editor);
    // Every item of every menu comes back here, and only here, when its action has returned:
    // each operation is a step of its own, and a close at any menu keeps it.
    history::NoteChange(editor);
    if (item.after == AfterItem::Close) return;
  }
}

// An item's action as a command with its fixed arguments; a result the command gives is
// for its own callers, not for the menu.
template <auto Command, auto... Arguments>
void Run(Editor& editor) {
  static_cast<void>(Command(editor, Arguments...));
}

template <const MenuNode& Node>
void Open(Editor& editor) {
  RunMenu(editor, Node);
}

// The top menu and the symbols menu run with the mixing indicator "S" and put the one they
// found back when they are left with Esc. A restart skips that: the state reset sets "M".
template <const MenuNode& Node>
void OpenWithMixingOverlay(Editor& editor) {
  const char saved = editor.surface.cursor.mixing;
  editor.surface.cursor.mixing = 'S';
  RunMenu(editor, Node);
  editor.surface.cursor.mixing = saved;
  navigation::ShowMixingIndicator(editor);
}

void TraceInRememberedMode(Editor& editor) {
  symbols::TraceSymbolsCommand(editor, editor.symbols.remembered_fit_mode);
}

void ClearWholePanel(Editor& editor) {
  files::ClearPanel(editor);
  navigation::ClearReducedView(editor);
  surface::DrawCursor(editor);
  std::fill_n(editor.files.panel_name.begin(), files::PanelNameUsedChars, ' ');
}

template <formats::PanelFormat Format>
void ChangePanelFormat(Editor& editor) {
  surface::DrawCursor(editor);
  surface::SetPanelFormat(editor, Format);
  editor.surface.cursor.target = CursorHome;
  editor.surface.cursor.drawn = CursorHome;
  navigation::DrawReducedView(editor);
  navigation::ShowMixingIndicator(editor);
  navigation::DrawPositionMap(editor);
  surface::DrawCursor(editor);
}

void ReadCutAndPaste(Editor& editor) {
  if (tools::ReadCutFile(editor)) tools::PasteTool(editor);
}

// Each PAINEL operation runs on the reduced view.
void StartPanelTurn(Editor& editor) { navigation::ClipToReducedView(editor); }

constexpr AfterItem Again = AfterItem::ShowAgain;
constexpr AfterItem Close = AfterItem::Close;

constexpr MenuItem EscreverItems[] = {
    {" Editorar    ", text::TextEditorTool, Close},
    {" Cotar       ", text::DimensionTextTool, Close},
};
constexpr MenuNode Escrever{ui::menus::Escrever, ui::hot_letters::Escrever, EscreverItems};

constexpr MenuItem TelaItems[] = {
    {" Apagar      ", tools::ScreenEraseTool, Again},
    {" Mover       ", tools::ScreenMoveTool, Again},
    {" Pintar      ", tools::PaintTool, Again},
    {" Zoom        ", tools::Zoom, Again},
    {" corTar      ", Run<tools::CutTool>, Again},
    {" Colar       ", tools::PasteTool, Again},
    {" Inverter    ", tools::InvertTool, Again},
    {" rastrO      ", tools::TrailTool, Again},
    {" Linha       ", tools::ScreenLineTool, Again},
    {" Retangulo   ", tools::RectangleTool, Again},
    {" circUlo     ", tools::CircleTool, Again},
    {" Simbolos    ", TraceInRememberedMode, Again},
    {" Escrever    ", Open<Escrever>, Again},
};
constexpr MenuNode Tela{ui::menus::Tela, ui::hot_letters::Tela, TelaItems};

constexpr MenuItem ApagarItems[] = {
    {" Bloco       ", tools::PanelEraseTool, Close},
    {" Painel      ", ClearWholePanel, Close},
};
constexpr MenuNode Apagar{ui::menus::Apagar, ui::hot_letters::Apagar, ApagarItems};

constexpr MenuItem FormularioItems[] = {
    {" 80  Colunas ", ChangePanelFormat<formats::PanelFormat::Columns80>, Close},
    {" 132 Colunas ", ChangePanelFormat<formats::PanelFormat::Columns132>, Close},
    {" LTR - Laser ", ChangePanelFormat<formats::PanelFormat::Laser>, Close},
};
constexpr MenuNode Formulario{ui::menus::Formulario, ui::hot_letters::Formulario, FormularioItems};

constexpr MenuItem PainelItems[] = {
    {" Apagar      ", Open<Apagar>, Again},
    {" Mover       ", tools::PanelMoveTool, Again},
    {" Copiar      ", tools::PanelCopyTool, Again},
    {" Retangulo   ", symbols::PanelRectangleCommand, Again},
    {" Linha       ", tools::PanelLineTool, Again},
    {" Simbolos    ", symbols::TraceSymbolsOnPanelCommand, Again},
    {" Formulario  ", Open<Formulario>, Again},
};
constexpr MenuNode Painel{ui::menus::Painel, ui::hot_letters::Painel, PainelItems, StartPanelTurn};

// PAINEL runs in panel mode, left when the menu is left with Esc.
void OpenPainel(Editor& editor) {
  const navigation::PanelModeEntry entry = navigation::EnterPanelMode(editor);
  RunMenu(editor, Painel);
  navigation::LeavePanelMode(editor, entry);
}

constexpr MenuItem SimbolosItems[] = {
    {" Definir     ", symbols::DefineSymbolCommand, Again},
    {" Tracar      ", Run<symbols::TraceSymbolsCommand, symbols::FitMode::Natural>, Again},
    {" Apagar      ", symbols::DeleteSymbolCommand, Again},
    {" Listar      ", symbols::ListSymbols, Again},
};
constexpr MenuNode Simbolos{ui::menus::Simbolos, ui::hot_letters::Simbolos, SimbolosItems};

// Reading a panel first asks how to lay it on the drawing; Esc there reads nothing.
constexpr MenuItem LerPainelItems[] = {
    {" Sobrepor    ", Run<files::PanelLoadCommand, files::PanelReadMode::Overlay>, Close},
    {" Misturar    ", Run<files::PanelLoadCommand, files::PanelReadMode::Mix>, Close},
};
constexpr MenuNode LerPainel{ui::menus::LerPainel, ui::hot_letters::LerPainel, LerPainelItems};

// DISCO's first four items open ARQUIVOS for their kind of file.
constexpr MenuItem PanelFileItems[] = {
    {" Ler         ", Open<LerPainel>, Close},
    {" Gravar      ", Run<files::PanelSaveCommand>, Close},
};
constexpr MenuItem CutFileItems[] = {
    {" Ler         ", ReadCutAndPaste, Close},
    {" Gravar      ", tools::WriteCutFile, Close},
};
constexpr MenuItem ScreenFileItems[] = {
    {" Ler         ", files::ScreenReadCommand, Close},
    {" Gravar      ", files::ScreenWriteCommand, Close},
};
constexpr MenuItem SymbolFileItems[] = {
    {" Ler         ", symbols::SymbolFileReadCommand, Close},
    {" Gravar      ", Run<symbols::SymbolFileWriteCommand>, Close},
};
constexpr MenuNode PanelFiles{ui::menus::Arquivos, ui::hot_letters::Arquivos, PanelFileItems};
constexpr MenuNode CutFiles{ui::menus::Arquivos, ui::hot_letters::Arquivos, CutFileItems};
constexpr MenuNode ScreenFiles{ui::menus::Arquivos, ui::hot_letters::Arquivos, ScreenFileItems};
constexpr MenuNode SymbolFiles{ui::menus::Arquivos, ui::hot_letters::Arquivos, SymbolFileItems};

constexpr MenuItem DiscoItems[] = {
    {" Paineis     ", Open<PanelFiles>, Close},    {" Cortes      ", Open<CutFiles>, Close},
    {" Telas       ", Open<ScreenFiles>, Close},   {" Simbolos    ", Open<SymbolFiles>, Close},
    {" Diretorio   ", ui::BrowseDirectory, Again}, {" Rota        ", files::RouteCommand, Again},
};
constexpr MenuNode Disco{ui::menus::Disco, ui::hot_letters::Disco, DiscoItems,
                         UpdatePanelNameDisplay};

// A panel print closes the menu; after a batch it stays, for the next batch.
constexpr MenuItem ImprimirItems[] = {
    {" Painel      ", printing::PanelPrintCommand, Close},
    {" Lote        ", printing::BatchPrintCommand, Again},
};
constexpr MenuNode Imprimir{ui::menus::Imprimir, ui::hot_letters::Imprimir, ImprimirItems};

constexpr MenuItem ConfigurarItems[] = {
    {" Criar       ", printing::CreateConfiguration, Again},
    {" Alterar     ", printing::AlterConfiguration, Again},
    {" Eliminar    ", printing::DeleteConfigurationCommand, Again},
    {" Listar      ", printing::ListConfigurations, Again},
};
constexpr MenuNode Configurar{ui::menus::Configurar, ui::hot_letters::Configurar, ConfigurarItems};

constexpr MenuItem ImpressaoItems[] = {
    {" Imprimir    ", Open<Imprimir>, Again},
    {" Formatar    ", printing::FormattingCommand, Again},
    {" Configurar  ", Open<Configurar>, Again},
};
constexpr MenuNode Impressao{ui::menus::Impressao, ui::hot_letters::Impressao, ImpressaoItems};

constexpr MenuItem MiktextoItems[] = {
    {" Ler Texto   ", text::ReadTextCommand, Again},
    {" Continuar   ", text::ContinueTextCommand, Again},
    {" Trocar Fonte", text::ChangeImportFont, Again},
    {" Parametros  ", files::ParametersCommand, Again},
};
constexpr MenuNode Miktexto{ui::menus::Miktexto, ui::hot_letters::Miktexto, MiktextoItems};

constexpr MenuItem UtilitariosItems[] = {
    {" Miktexto    ", Open<Miktexto>, Close},
    {" mikLote     ", printing::BatchListerCommand, Close},
    {" Dos         ", RunDosShell, Close},
};
constexpr MenuNode Utilitarios{ui::menus::Utilitarios, ui::hot_letters::Utilitarios,
                               UtilitariosItems};

// The six main menus, as the top menu lists them and F2..F7 open them.
constexpr MenuItem TopItems[] = {
    {" Ed. Tela    ", Open<Tela>, Again},
    {" Ed. Painel  ", OpenPainel, Again},
    {" Ed. Simbolos", OpenWithMixingOverlay<Simbolos>, Again},
    {" Op. Disco   ", Open<Disco>, Again},
    {" Impressao   ", Open<Impressao>, Again},
    {" Utilitarios ", Open<Utilitarios>, Again},
};
constexpr MenuNode Top{ui::menus::Top, ui::hot_letters::Top, TopItems};
constexpr std::array<platform::KeyWord, std::size(TopItems)> MainMenuKeys = {
    platform::keys::F2, platform::keys::F3, platform::keys::F4,
    platform::keys::F5, platform::keys::F6, platform::keys::F7};

static_assert(MatchesItsDescriptor(Escrever) && MatchesItsDescriptor(Tela) &&
              MatchesItsDescriptor(Apagar) && MatchesItsDescriptor(Formulario) &&
              MatchesItsDescriptor(Painel) && MatchesItsDescriptor(Simbolos) &&
              MatchesItsDescriptor(LerPainel) && MatchesItsDescriptor(PanelFiles) &&
              MatchesItsDescriptor(CutFiles) && MatchesItsDescriptor(ScreenFiles) &&
              MatchesItsDescriptor(SymbolFiles) && MatchesItsDescriptor(Disco) &&
              MatchesItsDescriptor(Imprimir) && MatchesItsDescriptor(Configurar) &&
              MatchesItsDescriptor(Impressao) && MatchesItsDescriptor(Miktexto) &&
              MatchesItsDescriptor(Utilitarios) && MatchesItsDescriptor(Top));

}  // namespace

void OpenMainMenu(Editor& editor, platform::KeyWord function_key) {
  const auto* key = std::find(MainMenuKeys.begin(), MainMenuKeys.end(), function_key);
  if (key != MainMenuKeys.end()) TopItems[key - MainMenuKeys.begin()].action(editor);
}

void TopMenu(Editor& editor) { OpenWithMixingOverlay<Top>(editor); }

}  // namespace editor::program
