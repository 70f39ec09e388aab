#include "platform/sdl/sdl_display.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/presenter_geometry.h"
#include "platform/screen_picture.h"
#include "platform/sdl/sdl_bell.h"
#include "platform/sdl/sdl_key_map.h"
#include "platform/sdl/sdl_wake.h"
#include "platform/sdl/sdl_x11_errors.h"
#include "platform/typed_text.h"
#include "platform/window_composer.h"

namespace platform::sdl {
namespace {

// Room left for the title bar and panels when the window's size is chosen.
constexpr int DecorationAllowancePx = 64;
// The smallest window the user can make: the picture at one pixel across, 4:3.
constexpr int MinimumWidthPx = 640;
constexpr int MinimumHeightPx = 480;

struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

class SdlDisplay final : public DisplayBackend {
 public:
  // Takes the video subsystem, which the caller has initialised, and quits it when destroyed.
  SdlDisplay(SDL_Window* window, ScaleMode scale)
      : scale_(scale),
        window_(window),
        frame_(static_cast<std::size_t>(ScreenWidthPx) * ScreenHeightPx),
        previous_frame_(frame_.size()) {
    SDL_StartTextInput();
    InstallTerminationWaker();
    Redraw();
  }

  ~SdlDisplay() override {
    RemoveTerminationWaker();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  void Present(const ScreenState& screen) override {
    if (shown_ && *shown_ == screen) return;
    const bool first = !shown_;
    shown_ = screen;
    // The cursor is shown steadily, so an unchanged screen never needs a new frame. The new
    // frame is made in the older buffer, which then holds the frame before it.
    RenderScreenRgb(screen, true, previous_frame_);
    std::swap(frame_, previous_frame_);
    if (first || !composer_) {
      Redraw();
      return;
    }
    // Only the window rows of the screen rows that changed are composed and sent.
    std::vector<SDL_Rect> bands;
    for (int row = 0; row < ScreenHeightPx;) {
      if (RowEqual(row)) {
        ++row;
        continue;
      }
      const int first_changed = row;
      while (row < ScreenHeightPx && !RowEqual(row)) ++row;
      const WindowRows rows = composer_->ComposeScreenRows(frame_, first_changed, row);
      if (!rows.empty())
        bands.push_back({0, rows.first, composer_->width_px(), rows.end - rows.first});
    }
    Show(bands);
  }

  void WaitForInput(InputSink& sink, int timeout_ms) override {
    const Uint64 start_ms = SDL_GetTicks64();
    for (;;) {
      SDL_Event event;
      int got = 0;
      if (timeout_ms < 0) {
        got = SDL_WaitEvent(&event);
        // An error from SDL_WaitEvent would return at once for ever; do not spin on it.
        if (!got) return;
      } else {
        const Uint64 elapsed_ms = SDL_GetTicks64() - start_ms;
        const Uint64 left_ms =
            elapsed_ms >= static_cast<Uint64>(timeout_ms) ? 0 : timeout_ms - elapsed_ms;
        got = SDL_WaitEventTimeout(&event, static_cast<int>(left_ms));
      }
      bool delivered = false;
      if (got) {
        delivered = Handle(event, sink);
        while (SDL_PollEvent(&event)) delivered |= Handle(event, sink);
      }
      if (redraw_pending_) Redraw();
      if (delivered) return;
      if (timeout_ms >= 0 && SDL_GetTicks64() - start_ms >= static_cast<Uint64>(timeout_ms)) {
        return;
      }
    }
  }

  void Bell() override { bell_.Ring(); }

  void HidePointer(bool hidden) override { SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE); }

  void SetTitle(std::string_view title) override {
    SDL_SetWindowTitle(window_.get(), std::string(title).c_str());
  }

  void WarpPointer(int x, int y) override {
    const auto ratio = PixelsPerCoordinate();
    const PresenterRect place = PictureInWindow();
    if (!ratio || place.width <= 0 || place.height <= 0) return;
    const WindowPoint centre = ScreenPixelCentre(place, x, y);
    SDL_WarpMouseInWindow(window_.get(), static_cast<int>(centre.x / ratio->first),
                          static_cast<int>(centre.y / ratio->second));
  }

 private:
  bool RowEqual(int row) const {
    const auto at = static_cast<std::ptrdiff_t>(row) * ScreenWidthPx;
    return std::equal(frame_.begin() + at, frame_.begin() + at + ScreenWidthPx,
                      previous_frame_.begin() + at);
  }

  // Composes the whole window again, at the size it has now, and shows it.
  void Redraw() {
    redraw_pending_ = false;
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr) return;
    if (!composer_ || composer_->width_px() != surface->w || composer_->height_px() != surface->h) {
      composer_.emplace(surface->w, surface->h, PictureLayout(surface->w, surface->h, scale_));
    }
    // Before the first screen a new composer holds the bars alone.
    if (shown_) composer_->ComposeAll(frame_);
    Show({SDL_Rect{0, 0, surface->w, surface->h}});
  }

  // Copies the composed bands into the window's surface and sends them to the display.
  void Show(const std::vector<SDL_Rect>& bands) {
    if (bands.empty()) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr || surface->w != composer_->width_px() ||
        surface->h != composer_->height_px()) {
      redraw_pending_ = true;  // resized meanwhile: the size-changed event redraws it all
      return;
    }
    const std::span<const std::uint32_t> pixels = composer_->pixels();
    const int pitch = composer_->width_px() * static_cast<int>(sizeof(std::uint32_t));
    for (const SDL_Rect& band : bands) {
      auto* target = static_cast<std::uint8_t*>(surface->pixels) +
                     static_cast<std::ptrdiff_t>(band.y) * surface->pitch;
      SDL_ConvertPixels(band.w, band.h, SDL_PIXELFORMAT_RGB888,
                        &pixels[static_cast<std::size_t>(band.y) *
                                static_cast<std::size_t>(composer_->width_px())],
                        pitch, surface->format->format, target, surface->pitch);
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), bands.data(), static_cast<int>(bands.size()));
  }

  // Full screen at the desktop's resolution, or back to the window it was; the size-changed
  // event that follows draws the picture at its new size.
  void ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  // Where the picture lies in the window's pixels; empty before the window is drawn.
  PresenterRect PictureInWindow() const {
    return composer_ ? composer_->layout().picture : PresenterRect{};
  }

  // The window's pixels per window coordinate, which mouse events use (they differ on a
  // high-density display); nullopt while the window has no size.
  std::optional<std::pair<double, double>> PixelsPerCoordinate() {
    int window_w = 0;
    int window_h = 0;
    SDL_GetWindowSize(window_.get(), &window_w, &window_h);
    if (!composer_ || window_w <= 0 || window_h <= 0) return std::nullopt;
    return std::pair{static_cast<double>(composer_->width_px()) / window_w,
                     static_cast<double>(composer_->height_px()) / window_h};
  }

  bool HandleMouseMotion(int window_x, int window_y, InputSink& sink) {
    const auto ratio = PixelsPerCoordinate();
    const PresenterRect place = PictureInWindow();
    if (!ratio || place.width <= 0 || place.height <= 0) return false;
    const int pixel_x = static_cast<int>(window_x * ratio->first);
    const int pixel_y = static_cast<int>(window_y * ratio->second);
    sink.MouseMoved(ScreenColumnAt(place, pixel_x), ScreenRowAt(place, pixel_y));
    return true;
  }

  static int DriverButton(Uint8 sdl_button) {
    switch (sdl_button) {
      case SDL_BUTTON_LEFT:
        return 0;
      case SDL_BUTTON_RIGHT:
        return 1;
      case SDL_BUTTON_MIDDLE:
        return 2;
      default:
        return -1;
    }
  }

  // Returns whether something reached the sink.
  bool Handle(const SDL_Event& event, InputSink& sink) {
    switch (event.type) {
      case SDL_MOUSEMOTION:
        return HandleMouseMotion(event.motion.x, event.motion.y, sink);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const int button = DriverButton(event.button.button);
        if (button < 0) return false;
        HandleMouseMotion(event.button.x, event.button.y, sink);
        sink.MouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
        return true;
      }
      case SDL_KEYDOWN:
        return HandleKeyDown(event.key.keysym, sink);
      case SDL_KEYUP:
        // A key's text arrives while it is down; text after it (composed characters, input
        // methods) is typed text again.
        text_is_typed_ = true;
        return false;
      case SDL_TEXTINPUT: {
        // X11 also sends the text of Alt+C and the like: the key was already delivered.
        if (!text_is_typed_) return false;
        return sink.TextTyped(event.text.text);
      }
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
          sink.CloseRequested();
          return true;
        }
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          redraw_pending_ = true;
        }
        return false;
      case SDL_QUIT:
        sink.CloseRequested();
        return true;
      default:
        // A termination signal's wake: the program looks at the request as it waits again.
        return event.type == WakeEventType();
    }
  }

  bool HandleKeyDown(const SDL_Keysym& keysym, InputSink& sink) {
    const KeyPress press = MapKeyPress(keysym.scancode, keysym.mod);
    text_is_typed_ = press.kind == KeyPress::Kind::Text;
    switch (press.kind) {
      case KeyPress::Kind::Key:
        sink.KeyTyped(press.key);
        return true;
      case KeyPress::Kind::PrintScreen:
        sink.PrintScreenPressed();
        return true;
      case KeyPress::Kind::FullScreen:
        ToggleFullScreen();
        return false;
      case KeyPress::Kind::Text:
      case KeyPress::Kind::Ignored:
        return false;
    }
    return false;
  }

  ScaleMode scale_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::optional<ScreenState> shown_;  // what the window shows; none before the first Present
  std::vector<std::uint32_t> frame_;  // the screen shown, 0xRRGGBB
  std::vector<std::uint32_t> previous_frame_;  // the screen shown before it
  // The window's picture at the window's size; none before the window is first drawn.
  std::optional<WindowComposer> composer_;
  bool redraw_pending_ = false;
  bool text_is_typed_ = true;  // whether text input now comes from a key that types
  SdlBell bell_;
};

void Fail(const char* what) {
  std::fprintf(stderr, "Nao foi possivel abrir a janela: %s: %s\n", what, SDL_GetError());
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

std::unique_ptr<DisplayBackend> CreateSdlDisplay(std::string_view title, ScaleMode scale) {
  // Ctrl-C in the terminal keeps its usual meaning, and closing the window is one event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // An editor waits for keys most of the time: let the screen saver run.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Only a display server shows a window: without one SDL would fall back to drivers that show
  // nothing, and the program would wait for keys nobody can type. SDL_VIDEODRIVER, when set,
  // still chooses any driver.
  const bool x11 = IsSet("DISPLAY");
  const bool wayland = IsSet("WAYLAND_DISPLAY");
  if (!IsSet("SDL_VIDEODRIVER") && !x11 && !wayland) {
    std::fprintf(stderr, "Nao ha tela grafica: DISPLAY e WAYLAND_DISPLAY nao estao definidas.\n");
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Fail("SDL video");
    return nullptr;
  }
  // The picture is composed on the CPU and only the rows that change are sent: on X11 straight
  // to the server through shared memory. SDL's default would send the whole window through an
  // OpenGL texture for every frame, which without a GPU is Mesa's software renderer on all cores.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::string_view(driver) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    TolerateEventsToGoneWindows();
  }

  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
    usable = {0, 0, 1280, 960 + DecorationAllowancePx};
  const WindowSize size = DefaultWindowSize(usable.w, usable.h - DecorationAllowancePx, scale);

  const std::string window_title(title);
  SDL_Window* window =
      SDL_CreateWindow(window_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Fail("window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, MinimumWidthPx, MinimumHeightPx);
  if (SDL_GetWindowSurface(window) == nullptr) {
    Fail("surface");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::make_unique<SdlDisplay>(window, scale);
}

}  // namespace platform::sdl
