#include "editor/program/menu_tree.h"

#include <array>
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
#include "editor/program/state_reset.h"
#include "editor/surface/cursor.h"
#include "editor/surface/panel_format.h"
#include "editor/surface/screen_window.h"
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
#include "platform/machine.h"
#include "platform/program_start.h"
#include "platform/video_bios.h"

namespace editor::program {
namespace {

constexpr std::string_view DosShellMessage =
    "Para retornar ao PALVO-EDITOR digite EXIT e tecle [ENTER].";
constexpr std::uint8_t TextMode = 2;
constexpr std::uint8_t GraphicsMode = 6;
constexpr surface::ScreenPoint CursorHome{320, 96};
constexpr std::size_t PanelNameUsedChars = 24;
constexpr std::uint8_t FirstArrowStyle = 7;

// What every menu of the tree shows on the status line while it is open. A menu gets control
// back here after each operation, so each one is a step of its own (and a close keeps it).
std::uint8_t ShowMenu(Editor& editor, const ui::MenuDescriptor& menu,
                      std::string_view hot_letters) {
  history::NoteChange(editor);
  ui::ClearStatusLine(editor);
  ui::Print(editor, editor.shell.panel_name_display);
  return ui::PopUpMenu(editor, menu, hot_letters);
}

// The top menu and the symbols menu run with the mixing indicator "S" and put the one they
// found back when they are left with Esc. A restart skips that: the state reset sets "M".
char OverlayMixing(Editor& editor) {
  const char saved = editor.surface.cursor.mixing;
  editor.surface.cursor.mixing = 'S';
  return saved;
}

void RestoreMixing(Editor& editor, char saved) {
  editor.surface.cursor.mixing = saved;
  navigation::ShowMixingIndicator(editor);
}

// Before a tool that draws in the remembered general style but has no arrowheads.
void DropArrowStyle(Editor& editor) {
  if (editor.tools.general_style >= FirstArrowStyle) editor.tools.general_style = 2;
}

void EscreverMenu(Editor& editor) {
  enum Item : std::uint8_t { Editorar = 1, Cotar };
  const std::uint8_t choice = ShowMenu(editor, ui::menus::Escrever, ui::hot_letters::Escrever);
  if (choice == Editorar) text::TextEditorTool(editor);
  if (choice == Cotar) text::DimensionTextTool(editor);
}

void TelaMenu(Editor& editor) {
  enum Item : std::uint8_t {
    Apagar = 1,
    Mover,
    Pintar,
    Zoom,
    Cortar,
    Colar,
    Inverter,
    Rastro,
    Linha,
    Retangulo,
    Circulo,
    Simbolos,
    Escrever
  };
  for (;;) {
    const std::uint8_t choice = ShowMenu(editor, ui::menus::Tela, ui::hot_letters::Tela);
    switch (choice) {
      case ui::MenuEscChoice:
        return;
      case Apagar:
        tools::ScreenEraseTool(editor);
        break;
      case Mover:
        tools::ScreenMoveTool(editor);
        break;
      case Pintar:
        tools::PaintTool(editor);
        break;
      case Zoom:
        tools::Zoom(editor);
        break;
      case Cortar:
        tools::CutTool(editor);
        break;
      case Colar:
        tools::PasteTool(editor);
        break;
      case Inverter:
        tools::InvertTool(editor);
        break;
      case Retangulo:
        tools::RectangleTool(editor);
        break;
      case Circulo:
        tools::CircleTool(editor);
        break;
      case Rastro:
        editor.menu.estilo_items = 6;
        DropArrowStyle(editor);
        tools::TrailTool(editor);
        break;
      case Linha:
        editor.menu.estilo_items = 8;
        tools::ScreenLineTool(editor);
        break;
      case Simbolos:
        editor.menu.estilo_items = 6;
        DropArrowStyle(editor);
        symbols::TraceSymbolsCommand(editor, editor.symbols.remembered_fit_mode);
        break;
      case Escrever:
        EscreverMenu(editor);
        break;
      default:
        break;
    }
  }
}

void ApagarMenu(Editor& editor) {
  enum Item : std::uint8_t { Bloco = 1, Painel };
  const std::uint8_t choice = ShowMenu(editor, ui::menus::Apagar, ui::hot_letters::Apagar);
  if (choice == Bloco) tools::PanelEraseTool(editor);
  if (choice != Painel) return;
  files::ClearPanel(editor);
  navigation::ClearReducedView(editor);
  surface::DrawCursor(editor);
  std::fill_n(editor.shell.panel_name.begin(), PanelNameUsedChars, ' ');
}

void FormularioMenu(Editor& editor) {
  constexpr std::array<formats::PanelFormat, 3> Formats = {formats::PanelFormat::Columns80,
                                                           formats::PanelFormat::Columns132,
                                                           formats::PanelFormat::Laser};
  const std::uint8_t choice = ShowMenu(editor, ui::menus::Formulario, ui::hot_letters::Formulario);
  if (choice < 1 || choice > Formats.size()) return;
  surface::DrawCursor(editor);
  surface::SetPanelFormat(editor, Formats[choice - 1]);
  editor.surface.cursor.target = CursorHome;
  editor.surface.cursor.drawn = CursorHome;
  navigation::DrawReducedView(editor);
  navigation::ShowMixingIndicator(editor);
  navigation::DrawPositionMap(editor);
  surface::DrawCursor(editor);
}

void PainelMenu(Editor& editor) {
  enum Item : std::uint8_t { Apagar = 1, Mover, Copiar, Retangulo, Linha, Simbolos, Formulario };
  const navigation::PanelModeEntry entry = navigation::EnterPanelMode(editor);
  for (;;) {
    navigation::ClipToReducedView(editor);
    const std::uint8_t choice = ShowMenu(editor, ui::menus::Painel, ui::hot_letters::Painel);
    switch (choice) {
      case ui::MenuEscChoice:
        navigation::LeavePanelMode(editor, entry);
        return;
      case Apagar:
        ApagarMenu(editor);
        break;
      case Mover:
        tools::PanelMoveTool(editor);
        break;
      case Copiar:
        tools::PanelCopyTool(editor);
        break;
      case Retangulo:
        symbols::PanelRectangleCommand(editor);
        break;
      case Linha:
        editor.menu.estilo_items = 8;
        tools::PanelLineTool(editor);
        break;
      case Simbolos:
        editor.menu.estilo_items = 6;
        DropArrowStyle(editor);
        symbols::TraceSymbolsOnPanelCommand(editor);
        break;
      case Formulario:
        FormularioMenu(editor);
        break;
      default:
        break;
    }
  }
}

void SimbolosMenu(Editor& editor) {
  enum Item : std::uint8_t { Definir = 1, Tracar, Apagar, Listar };
  const char saved_mixing = OverlayMixing(editor);
  for (;;) {
    const std::uint8_t choice = ShowMenu(editor, ui::menus::Simbolos, ui::hot_letters::Simbolos);
    if (choice == ui::MenuEscChoice) break;
    if (choice == Definir) symbols::DefineSymbolCommand(editor);
    if (choice == Tracar) {
      DropArrowStyle(editor);
      symbols::TraceSymbolsCommand(editor, symbols::FitMode::Natural);
    }
    if (choice == Apagar) symbols::DeleteSymbolCommand(editor);
    if (choice == Listar) symbols::ListSymbols(editor);
  }
  RestoreMixing(editor, saved_mixing);
}

// The file kinds of DISCO's first four items.
enum class FileKind : std::uint8_t { Panels = 1, Cuts, Screens, Symbols };

void ArquivosMenu(Editor& editor, FileKind kind) {
  enum Item : std::uint8_t { Ler = 1, Gravar };
  const std::uint8_t choice = ShowMenu(editor, ui::menus::Arquivos, ui::hot_letters::Arquivos);
  if (choice != Ler && choice != Gravar) return;
  switch (kind) {
    case FileKind::Cuts:
      if (choice == Ler && tools::ReadCutFile(editor)) tools::PasteTool(editor);
      if (choice == Gravar) tools::WriteCutFile(editor);
      break;
    case FileKind::Panels:
      if (choice == Gravar) {
        files::PanelSaveCommand(editor);
        break;
      }
      // Reading a panel first asks how to lay it on the drawing; Esc there reads nothing.
      if (const std::uint8_t mode =
              ShowMenu(editor, ui::menus::LerPainel, ui::hot_letters::LerPainel);
          mode == 1 || mode == 2) {
        files::PanelLoadCommand(editor, static_cast<files::PanelReadMode>(mode));
      }
      break;
    case FileKind::Screens:
      if (choice == Ler) files::ScreenReadCommand(editor);
      if (choice == Gravar) files::ScreenWriteCommand(editor);
      break;
    case FileKind::Symbols:
      if (choice == Ler) symbols::SymbolFileReadCommand(editor);
      if (choice == Gravar) symbols::SymbolFileWriteCommand(editor);
      break;
    default:
      break;
  }
}

void DiscoMenu(Editor& editor) {
  enum Item : std::uint8_t { Paineis = 1, Cortes, Telas, Simbolos, Diretorio, Rota };
  for (;;) {
    UpdatePanelNameDisplay(editor);
    const std::uint8_t choice = ShowMenu(editor, ui::menus::Disco, ui::hot_letters::Disco);
    if (choice == ui::MenuEscChoice) return;
    if (choice >= Paineis && choice <= Simbolos) {
      ArquivosMenu(editor, static_cast<FileKind>(choice));
      return;
    }
    if (choice == Diretorio) ui::BrowseDirectory(editor);
    if (choice == Rota) files::RouteCommand(editor);
  }
}

// A panel print closes the menu; after a batch it stays, for the next batch.
void ImprimirMenu(Editor& editor) {
  enum Item : std::uint8_t { Painel = 1, Lote };
  for (;;) {
    switch (ShowMenu(editor, ui::menus::Imprimir, ui::hot_letters::Imprimir)) {
      case Painel:
        printing::PanelPrintCommand(editor);
        return;
      case Lote:
        printing::BatchPrintCommand(editor);
        break;
      case ui::MenuEscChoice:
        return;
      default:
        break;
    }
  }
}

void ConfigurarMenu(Editor& editor) {
  enum Item : std::uint8_t { Criar = 1, Alterar, Eliminar, Listar };
  for (;;) {
    switch (ShowMenu(editor, ui::menus::Configurar, ui::hot_letters::Configurar)) {
      case ui::MenuEscChoice:
        return;
      case Criar:
        printing::CreateConfiguration(editor);
        break;
      case Alterar:
        printing::AlterConfiguration(editor);
        break;
      case Eliminar:
        printing::DeleteConfigurationCommand(editor);
        break;
      case Listar:
        printing::ListConfigurations(editor);
        break;
      default:
        break;
    }
  }
}

void ImpressaoMenu(Editor& editor) {
  enum Item : std::uint8_t { Imprimir = 1, Formatar, Configurar };
  for (;;) {
    const std::uint8_t choice = ShowMenu(editor, ui::menus::Impressao, ui::hot_letters::Impressao);
    switch (choice) {
      case ui::MenuEscChoice:
        return;
      case Imprimir:
        ImprimirMenu(editor);
        break;
      case Formatar:
        printing::FormattingCommand(editor);
        break;
      case Configurar:
        ConfigurarMenu(editor);
        break;
      default:
        break;
    }
  }
}

void MiktextoMenu(Editor& editor) {
  enum Item : std::uint8_t { LerTexto = 1, Continuar, TrocarFonte, Parametros };
  for (;;) {
    const std::uint8_t choice = ShowMenu(editor, ui::menus::Miktexto, ui::hot_letters::Miktexto);
    if (choice == ui::MenuEscChoice) return;
    if (choice == LerTexto) text::ReadTextCommand(editor);
    if (choice == Continuar) text::ContinueTextCommand(editor);
    if (choice == TrocarFonte) text::ChangeImportFont(editor);
    if (choice == Parametros) files::ParametersCommand(editor);
  }
}

void UtilitariosMenu(Editor& editor) {
  enum Item : std::uint8_t { Miktexto = 1, MikLote, Dos };
  switch (ShowMenu(editor, ui::menus::Utilitarios, ui::hot_letters::Utilitarios)) {
    case Miktexto:
      MiktextoMenu(editor);
      break;
    case MikLote:
      printing::BatchListerCommand(editor);
      break;
    case Dos:
      RunDosShell(editor);
      break;
    default:
      break;
  }
}

}  // namespace

void OpenMainMenu(Editor& editor, platform::KeyWord function_key) {
  switch (function_key) {
    case platform::keys::F2:
      TelaMenu(editor);
      break;
    case platform::keys::F3:
      PainelMenu(editor);
      break;
    case platform::keys::F4:
      SimbolosMenu(editor);
      break;
    case platform::keys::F5:
      DiscoMenu(editor);
      break;
    case platform::keys::F6:
      ImpressaoMenu(editor);
      break;
    case platform::keys::F7:
      UtilitariosMenu(editor);
      break;
    default:
      break;
  }
}

void TopMenu(Editor& editor) {
  constexpr std::array<platform::KeyWord, 6> MenuKeys = {platform::keys::F2, platform::keys::F3,
                                                         platform::keys::F4, platform::keys::F5,
                                                         platform::keys::F6, platform::keys::F7};
  const char saved_mixing = OverlayMixing(editor);
  for (;;) {
    const std::uint8_t choice = ShowMenu(editor, ui::menus::Top, ui::hot_letters::Top);
    if (choice == ui::MenuEscChoice) return RestoreMixing(editor, saved_mixing);
    if (choice >= 1 && choice <= MenuKeys.size()) OpenMainMenu(editor, MenuKeys[choice - 1]);
  }
}

void RunDosShell(Editor& editor) {
  platform::Machine& machine = editor.machine;
  surface::DrawCursor(editor);
  surface::StoreScreen(editor);
  machine.video().SetMode(TextMode);
  ui::Print(editor, DosShellMessage);
  constexpr std::array<std::uint8_t, 2> EmptyTail = {0, '\r'};
  // A shell that cannot be started is not reported: the editor just comes back.
  platform::LoadAndExecute(machine, editor.shell.shell_path, EmptyTail,
                           platform::ProgramKind::Shell);
  machine.video().SetMode(GraphicsMode);
  surface::LoadScreen(editor);
  navigation::ShowMixingIndicator(editor);
  navigation::DrawPositionMap(editor);
  surface::DrawCursor(editor);
}

}  // namespace editor::program
