#include "capture/screen_capture.h"

#include <algorithm>

#include "capture/messages.h"
#include "platform/dos_console.h"
#include "platform/dos_files.h"
#include "platform/dos_records.h"
#include "platform/machine.h"
#include "platform/memory_map.h"
#include "platform/video_bios.h"

namespace capture {
namespace {

constexpr std::uint8_t CgaFourColourMode = 4;
constexpr std::uint8_t CgaTwoColourMode = 6;
constexpr std::uint8_t FcbDone = 0;

enum class WriteOutcome { Written, NotCreated, Failed };

void PrepareFcb(platform::RealMemory& memory, const CaptureState& state) {
  std::span<std::uint8_t> fcb = memory.Span(state.fcb, platform::fcb::Bytes);
  std::fill(fcb.begin(), fcb.end(), std::uint8_t{0});
  fcb[platform::fcb::Drive] = state.drive;
  const auto name = CaptureFcbName(state.letter);
  std::copy(name.begin(), name.end(), fcb.begin() + platform::fcb::Name);
}

WriteOutcome WriteCaptureFile(platform::Machine& machine, const CaptureState& state) {
  platform::DosFiles& files = machine.files();
  PrepareFcb(machine.memory(), state);
  if (files.FcbCreate(state.fcb) != FcbDone) return WriteOutcome::NotCreated;
  machine.memory().Write16(state.fcb.Linear() + platform::fcb::RecordSize, CaptureRecordBytes);
  bool whole = true;
  for (std::uint16_t record = 0; record < CaptureRecords; ++record) {
    // Each record goes straight from video memory: the transfer address walks over it.
    files.SetDiskTransferAddress(
        platform::SegOff{platform::memory_map::VideoSegment,
                         static_cast<std::uint16_t>(record * CaptureRecordBytes)});
    if (files.FcbSequentialWrite(state.fcb) != FcbDone) {
      whole = false;
      break;
    }
  }
  const bool closed = files.FcbClose(state.fcb) == FcbDone;
  return whole && closed ? WriteOutcome::Written : WriteOutcome::Failed;
}

}  // namespace

void CaptureScreen(platform::Machine& machine, CaptureState& state) {
  const std::uint8_t mode = machine.video().Mode();
  if (mode != CgaFourColourMode && mode != CgaTwoColourMode) return;
  platform::DosFiles& files = machine.files();
  const platform::SegOff saved_transfer_address = files.DiskTransferAddress();
  // A capture cut short by a full disk or a failing write is as lost as one that cannot be
  // closed, so both say so; a drive that is not ready just skips the capture.
  if (WriteCaptureFile(machine, state) == WriteOutcome::Failed) {
    machine.console().PrintString(messages::CaptureWriteError);
  }
  state.letter = NextCaptureLetter(state.letter);
  files.SetDiskTransferAddress(saved_transfer_address);
}

}  // namespace capture
