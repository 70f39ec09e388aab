#pragma once

#include "editor/ui/mouse_device.h"

namespace platform {
class MouseDriver;
}

namespace editor::ui {

// The machine's mouse driver as the editor's mouse device: the window's mouse, or the mouse
// steps of a key script.
class MachineMouse final : public MouseDevice {
 public:
  explicit MachineMouse(platform::MouseDriver& driver) : driver_(driver) {}

  bool Reset() override;
  MouseReading Position() override;
  void SetPosition(std::int16_t x, std::int16_t y) override;
  std::uint16_t TakePresses(MouseButton button) override;
  void WaitForActivity() override;

 private:
  platform::MouseDriver& driver_;
};

}  // namespace editor::ui
