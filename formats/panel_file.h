#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "formats/panel_header.h"
#include "formats/panel_layout.h"
#include "formats/panel_row_record.h"

// The panel file: the 121-byte header, then records that cover the panel's 768 rows top to
// bottom. Files written here always hold row records; files without the signature, or with a
// width code none of 0x0F, 0x1F and 0xFF, hold plain records of a count and 120 row bytes.
namespace formats {

constexpr std::size_t PlainRecordBytes = 121;

// No panel file has more bytes that can be read: 768 records of at most 227 bytes cover all
// rows, so a reader may stop reading a file here.
constexpr std::size_t MaxPanelFileBytes = PanelHeaderBytes + PanelRows * MaxRowRecordBytes;

// Produces the row records of a panel, one at a time, so that a writer can send each to the
// file as it comes and stop at the first failed write. Runs of identical rows share a record
// of up to 249 rows.
class PanelRecordEncoder {
 public:
  PanelRecordEncoder(ConstPanelBlocks panel, PanelFormat format);

  // The next record in file order, valid until the next call; empty once row 767 is covered.
  std::span<const std::uint8_t> Next();

 private:
  ConstPanelBlocks panel_;
  std::size_t row_bytes_;
  int next_row_ = 0;
  std::array<std::uint8_t, MaxRowRecordBytes> record_{};
};

// `header` as a file of a panel in `format` stores it: its width code set from the format.
PanelHeader HeaderAsStored(PanelHeader header, PanelFormat format);

// The whole file for a panel in `format`: `header` as stored (HeaderAsStored), then the row
// records.
std::vector<std::uint8_t> EncodePanelFile(ConstPanelBlocks panel, PanelFormat format,
                                          PanelHeader header);

enum class PanelRecordKind { Row, Plain };

// Why reading stopped.
enum class PanelReadEnd {
  AllRows,    // the records reached row 767
  BadCount,   // a record's count was 0 or above 250
  FileEnded,  // the file ended at or inside a record before row 767
  NoHeader,   // the file is shorter than a header: nothing was read
};

struct PanelReadResult {
  std::optional<PanelHeader> header;  // the file's header, when it has the signature
  std::optional<PanelFormat> format;  // the format the file sets; empty when NoHeader
  PanelRecordKind records = PanelRecordKind::Plain;
  int rows_read = 0;  // rows 0 .. rows_read - 1 were combined
  PanelReadEnd end = PanelReadEnd::NoHeader;
  std::size_t bytes_read = 0;  // the header and the whole records read; the rest was not used
};

// Combines the rows of a panel file into `panel` by exclusive or: clear the panel first to
// load it, leave it as it is to mix the file into it. Each row record or plain record goes into
// the first bytes of its rows (120 or 200 of them). Any input is safe: the rows combined before
// a bad count, an early end of the file or row 767 stay, and nothing outside the rows' bytes is
// read or written. A record cut short by the end of the file is not combined.
PanelReadResult DecodePanelFile(std::span<const std::uint8_t> file, PanelBlocks panel);

}  // namespace formats
