#include "platform/sdl/sdl_display.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/presenter_geometry.h"
#include "platform/screen_picture.h"
#include "platform/sdl/sdl_bell.h"
#include "platform/sdl/sdl_key_map.h"
#include "platform/sdl/sdl_wake.h"
#include "platform/typed_text.h"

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
  SdlDisplay(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture, ScaleMode scale)
      : scale_(scale),
        window_(window),
        renderer_(renderer),
        texture_(texture),
        frame_(static_cast<std::size_t>(ScreenWidthPx) * ScreenHeightPx) {
    SDL_StartTextInput();
    InstallTerminationWaker();
    Redraw();
  }

  ~SdlDisplay() override {
    RemoveTerminationWaker();
    magnified_.reset();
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

  void SetTitle(std::string_view title) override {
    SDL_SetWindowTitle(window_.get(), std::string(title).c_str());
  }

  void WarpPointer(int x, int y) override {
    const auto ratio = RendererPerWindow();
    const PresenterRect place = LayoutInRenderer().picture;
    if (!ratio || place.width <= 0 || place.height <= 0) return;
    const WindowPoint centre = ScreenPixelCentre(place, x, y);
    SDL_WarpMouseInWindow(window_.get(), static_cast<int>(centre.x / ratio->first),
                          static_cast<int>(centre.y / ratio->second));
  }

 private:
  void Upload() {
    SDL_UpdateTexture(texture_.get(), nullptr, frame_.data(),
                      ScreenWidthPx * static_cast<int>(sizeof(std::uint32_t)));
  }

  void Redraw() {
    redraw_pending_ = false;
    const PresenterLayout layout = LayoutInRenderer();
    // Magnified first: drawing into the texture changes what the window's target holds.
    const bool prescaled = shown_ && layout.method == DrawMethod::Prescaled && Magnify(layout);
    SDL_SetRenderDrawColor(renderer_.get(), (LetterboxColour >> 16) & 0xFF,
                           (LetterboxColour >> 8) & 0xFF, LetterboxColour & 0xFF, 255);
    SDL_RenderClear(renderer_.get());
    const PresenterRect& place = layout.picture;
    if (prescaled) {
      const SDL_Rect target{place.x, place.y, place.width, place.height};
      SDL_RenderCopy(renderer_.get(), magnified_.get(), nullptr, &target);
    } else if (shown_) {
      // Row by row, so each screen row gets exactly the window rows the geometry gives it.
      for (int row = 0; row < ScreenHeightPx; ++row) {
        const SDL_Rect source{0, row, ScreenWidthPx, 1};
        const int top = ScreenRowTop(place, row);
        const SDL_Rect target{place.x, top, place.width, ScreenRowTop(place, row + 1) - top};
        SDL_RenderCopy(renderer_.get(), texture_.get(), &source, &target);
      }
    }
    SDL_RenderPresent(renderer_.get());
  }

  // Draws the screen into magnified_ at the layout's whole-number magnification, making the
  // texture when its size changes; false when the renderer cannot (no render targets, too
  // large a texture), and the picture is then drawn by rows.
  bool Magnify(const PresenterLayout& layout) {
    const int width_px = ScreenWidthPx * layout.prescale_across;
    const int height_px = ScreenHeightPx * layout.prescale_down;
    int made_width = 0;
    int made_height = 0;
    if (magnified_) {
      SDL_QueryTexture(magnified_.get(), nullptr, nullptr, &made_width, &made_height);
    }
    if (!magnified_ || made_width != width_px || made_height != height_px) {
      magnified_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                         SDL_TEXTUREACCESS_TARGET, width_px, height_px));
      if (!magnified_) return false;
      // Scaled down by less than two, so linear filtering blends only neighbouring screen
      // pixels where they meet.
      SDL_SetTextureScaleMode(magnified_.get(), SDL_ScaleModeLinear);
    }
    if (SDL_SetRenderTarget(renderer_.get(), magnified_.get()) != 0) return false;
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return true;
  }

  // Where and how the picture is drawn in the renderer's pixels.
  PresenterLayout LayoutInRenderer() {
    int width_px = 0;
    int height_px = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width_px, &height_px);
    return PictureLayout(width_px, height_px, scale_);
  }

  // The renderer's pixels per window coordinate, which mouse events use (they differ on a
  // high-density display); nullopt while the window has no size.
  std::optional<std::pair<double, double>> RendererPerWindow() {
    int out_w = 0;
    int out_h = 0;
    int window_w = 0;
    int window_h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &out_w, &out_h);
    SDL_GetWindowSize(window_.get(), &window_w, &window_h);
    if (out_w <= 0 || out_h <= 0 || window_w <= 0 || window_h <= 0) return std::nullopt;
    return std::pair{static_cast<double>(out_w) / window_w, static_cast<double>(out_h) / window_h};
  }

  bool HandleMouseMotion(int window_x, int window_y, InputSink& sink) {
    const auto ratio = RendererPerWindow();
    const PresenterRect place = LayoutInRenderer().picture;
    if (!ratio || place.width <= 0 || place.height <= 0) return false;
    const int renderer_x = static_cast<int>(window_x * ratio->first);
    const int renderer_y = static_cast<int>(window_y * ratio->second);
    sink.MouseMoved(ScreenColumnAt(place, renderer_x), ScreenRowAt(place, renderer_y));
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
      case SDL_RENDER_TARGETS_RESET:
        Upload();
        redraw_pending_ = true;
        return false;
      case SDL_RENDER_DEVICE_RESET:
        // Every texture is gone; the magnified one is made again as it is drawn.
        magnified_.reset();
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

  ScaleMode scale_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
  // The screen magnified by whole numbers for the Prescaled method; none until it is first used.
  std::unique_ptr<SDL_Texture, TextureDeleter> magnified_;
  std::optional<ScreenState> shown_;  // what the window shows; none before the first Present
  std::vector<std::uint32_t> frame_;  // the texture's contents, 0xRRGGBB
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
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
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
  return std::make_unique<SdlDisplay>(window, renderer, texture, scale);
}

}  // namespace platform::sdl
