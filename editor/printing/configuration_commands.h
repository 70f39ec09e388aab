#pragma once

#include <optional>
#include <string>

namespace editor {
struct Editor;
}

// The CONFIGURAR commands: the printer configurations created, altered, deleted and listed.
namespace editor::printing {

// "Criar": a new configuration named by the user, its fields edited from those of the active
// configuration. Refused when 15 exist or the name is taken.
void CreateConfiguration(Editor& editor);

// "Alterar": edits the fields of a configuration; "HP-LASERJET..." and unknown names are refused.
void AlterConfiguration(Editor& editor);

// "Eliminar": removes a configuration, never the last one nor a LaserJet one.
void DeleteConfigurationCommand(Editor& editor);

// "Listar": the configuration names in record order in the list window.
void ListConfigurations(Editor& editor);

// F1 in a configuration-name field: the list window over the names, to pick one; the chosen
// name (trailing blanks dropped), or nullopt when none was chosen.
std::optional<std::string> PickConfigurationName(Editor& editor);

// Edits the six field texts of the field box in place, DH to VP, each until it parses; the
// parameters follow each accepted field at once.
void EditConfigurationFields(Editor& editor);

}  // namespace editor::printing
