#pragma once

namespace editor {
struct Editor;
}

namespace editor::files {

// DISCO "Rota": asks for the route with the current one to start with. An entry that ends with
// "\" becomes the route; any other, an empty one included, is refused with "Rota devera
// terminar com "\". Tecle [ENTER]." and offered again as typed. Esc keeps the route in force.
// The route is not tested against the disk.
void RouteCommand(Editor& editor);

}  // namespace editor::files
