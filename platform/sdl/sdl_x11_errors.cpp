#include "platform/sdl/sdl_x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace platform::sdl {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
ErrorHandler previous_handler = nullptr;

// SDL wakes its own event wait by sending an event to the window over a second connection to
// the server, at every key it takes. When that key ends the program, the window is destroyed
// over the first connection, and the server, which takes the two connections in either order,
// may find the window gone when the event comes: its BadWindow reached Xlib's default handler,
// which ends the program with status 1 instead of the status it chose. An event sent to a
// window that is gone has nobody to miss it.
int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

}  // namespace

void TolerateEventsToGoneWindows() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  previous_handler = XSetErrorHandler(OnXError);
}

}  // namespace platform::sdl
