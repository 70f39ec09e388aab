#include "platform/sdl/sdl_display.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/presenter_geometry.h"
#include "platform/screen_picture.h"
#include "platform/sdl/sdl_bell.h"
#include "platform/sdl/sdl_key_map.h"
#include "platform/sdl/sdl_wake.h"

namespace platform::sdl {
namespace {

// Room left for the title bar and panels when the window's size is chosen.
constexpr int DecorationAllowancePx = 64;

struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

// The 640 x 200 texture the screen is uploaded to, scaled up with nearest-neighbour sampling only.
SDL_Texture* CreateScreenTexture(SDL_Renderer* renderer) {
  SDL_Texture* texture = SDL_CreateTexture(
      renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, ScreenWidthPx, ScreenHeightPx);
  if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  return texture;
}

class SdlDisplay final : public DisplayBackend {
 public:
  // Takes the video subsystem, which the caller has initialised, and quits it when destroyed.
  SdlDisplay(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
      : window_(window),
        renderer_(renderer),
        texture_(texture),
        frame_(static_cast<std::size_t>(ScreenWidthPx) * ScreenHeightPx) {
    SDL_StartTextInput();
    InstallTerminationWaker();
    Redraw();
  }

  ~SdlDisplay() override {
    RemoveTerminationWaker();
    texture_.reset();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  void Present(const ScreenState& screen) override {
    if (shown_ && *shown_ == screen) return;
    shown_ = screen;
    // The cursor is shown steadily, so an unchanged screen never needs a new frame.
    RenderScreenRgb(screen, true, frame_);
    Upload();
    Redraw();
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

  void WarpPointer(int x, int y) override {
    const SDL_Rect place = WindowPlace();
    if (place.w <= 0 || place.h <= 0) return;
    SDL_WarpMouseInWindow(window_.get(), place.x + (2 * x + 1) * place.w / (2 * ScreenWidthPx),
                          place.y + (2 * y + 1) * place.h / (2 * ScreenHeightPx));
  }

 private:
  void Upload() {
    SDL_UpdateTexture(texture_.get(), nullptr, frame_.data(),
                      ScreenWidthPx * static_cast<int>(sizeof(std::uint32_t)));
  }

  void Redraw() {
    redraw_pending_ = false;
    int width_px = 0;
    int height_px = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width_px, &height_px);
    const PresenterRect place = PictureRect(width_px, height_px);
    const SDL_Rect target{place.x, place.y, place.width, place.height};
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    if (shown_) SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
    SDL_RenderPresent(renderer_.get());
  }

  // Where the picture lies in window coordinates, which mouse events use (they differ from the
  // renderer's pixels on a high-density display).
  SDL_Rect WindowPlace() {
    int out_w = 0;
    int out_h = 0;
    int window_w = 0;
    int window_h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &out_w, &out_h);
    SDL_GetWindowSize(window_.get(), &window_w, &window_h);
    if (out_w <= 0 || out_h <= 0) return {0, 0, 0, 0};
    const PresenterRect place = PictureRect(out_w, out_h);
    return {place.x * window_w / out_w, place.y * window_h / out_h, place.width * window_w / out_w,
            place.height * window_h / out_h};
  }

  bool HandleMouseMotion(int window_x, int window_y, InputSink& sink) {
    const SDL_Rect place = WindowPlace();
    if (place.w <= 0 || place.h <= 0) return false;
    const int x = std::clamp((window_x - place.x) * ScreenWidthPx / place.w, 0, ScreenWidthPx - 1);
    const int y =
        std::clamp((window_y - place.y) * ScreenHeightPx / place.h, 0, ScreenHeightPx - 1);
    sink.MouseMoved(x, y);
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
        const std::vector<KeyWord> typed = KeysForText(event.text.text);
        for (KeyWord key : typed) sink.KeyTyped(key);
        return !typed.empty();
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
      case SDL_RENDER_TARGETS_RESET:
        Upload();
        redraw_pending_ = true;
        return false;
      case SDL_RENDER_DEVICE_RESET:
        RecreateTexture();
        redraw_pending_ = true;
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
      case KeyPress::Kind::Text:
      case KeyPress::Kind::Ignored:
        return false;
    }
    return false;
  }

  void RecreateTexture() {
    texture_.reset(CreateScreenTexture(renderer_.get()));
    Upload();
  }

  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
  std::optional<ScreenState> shown_;  // what the window shows; none before the first Present
  std::vector<std::uint32_t> frame_;  // the texture's contents, 0xRRGGBB
  bool redraw_pending_ = false;
  bool text_is_typed_ = true;  // whether text input now comes from a key that types
  SdlBell bell_;
};

void Fail(const char* what) {
  std::fprintf(stderr, "Cannot open the window: %s: %s\n", what, SDL_GetError());
}

}  // namespace

std::unique_ptr<DisplayBackend> CreateSdlDisplay(std::string_view title) {
  // Ctrl-C in the terminal keeps its usual meaning, and closing the window is one event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // An editor waits for keys most of the time: let the screen saver run.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Fail("SDL video");
    return nullptr;
  }

  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
    usable = {0, 0, 1280, 1000 + DecorationAllowancePx};
  const WindowSize size = DefaultWindowSize(usable.w, usable.h - DecorationAllowancePx);

  const std::string window_title(title);
  SDL_Window* window =
      SDL_CreateWindow(window_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Fail("window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Presenting waits for the display's refresh, so frames never come faster than it shows them.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    Fail("renderer");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Texture* texture = CreateScreenTexture(renderer);
  if (!texture) {
    Fail("texture");
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::make_unique<SdlDisplay>(window, renderer, texture);
}

}  // namespace platform::sdl
