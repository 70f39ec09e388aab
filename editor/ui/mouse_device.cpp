/*
 * Supplies a mouse driver that does nothing, one static object shared by all callers, so the
 * device can be called without a null test.
 */
#include "editor/ui/mouse_device.h"

namespace editor::ui {
namespace {

class AbsentMouse final : public MouseDevice {
 public:
  bool Reset() override { return false; }
  MouseReading Position() override { return {}; }
  void SetPosition(std::int16_t, std::int16_t) override {}
  std::uint16_t TakePresses(MouseButton) override { return 0; }
  void WaitForActivity() override {}
};

}  // namespace

MouseDevice& NoMouseDriver() {
  static AbsentMouse absent;
  return absent;
}

}  // namespace editor::ui
