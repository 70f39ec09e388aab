/*
 * Serves the DOS file calls made by handle, by directory search and by FCB on top of host files. A
 * DOS name is parsed and resolved to a host path, a host helper does the work, and WithRetries
 * passes critical failures to the program's handler. The host side lives in fixed tables of
 * handles, searches and FCB files. Searches and FCBs leave a slot and serial number in the
 * machine's memory, which later calls check against the tables. Files made by CreateReplacement or
 * FcbCreate take their place when closed. The disk transfer address must be set before searches
 * and FCB writes.
 */
#include "platform/dos_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/dos_names.h"
#include "platform/dos_records.h"
#include "platform/dos_search.h"
#include "platform/file_replacement.h"
#include "platform/host_errors.h"
#include "platform/host_io.h"
#include "platform/host_paths.h"

namespace platform {
namespace {

// DOS returns transfer counts in 16 bits, so Read and Write cut longer buffers to 65535 bytes and
// the caller sees from the count how far they got.
constexpr std::size_t MaxTransfer = std::numeric_limits<std::uint16_t>::max();
// Searches are never closed by DOS programs: the oldest slot is taken over when all are busy.
constexpr std::size_t SearchSlots = 16;
// Unlike a search slot, a busy FCB slot is not taken over, because it holds a file still being
// written; FcbCreate fails when all eight are open.
constexpr std::size_t FcbSlots = 8;
// Lies beyond the search table, so the bounds check in FindNext turns it into "no more files".
constexpr std::uint16_t NoSlot = 0xFFFF;
constexpr std::uint32_t SegmentBytes = 0x10000;
constexpr std::uint8_t FcbDone = 0x00;
constexpr std::uint8_t FcbDiskFull = 0x01;
constexpr std::uint8_t FcbSegmentWrap = 0x02;
constexpr std::uint8_t FcbFailed = 0xFF;
// Host folders get drive letters from Z: down to D:, never the floppy drives or C:.
constexpr std::size_t FirstHostFolderDrive = 3;

// Leaves the critical kind empty, so WithRetries hands the error straight to the program without
// asking the handler. DosError::None passes through it as success.
HostFailure Refused(DosError error) { return {error, std::nullopt}; }

// Checks that a structure at this address ends inside the machine's memory; one that ends exactly
// at the last byte still fits.
bool Fits(SegOff address, std::size_t bytes) {
  return address.Linear() + bytes <= MachineMemoryBytes;
}

// One entry of the handle table, free exactly while `fd` is negative. With a replacement set, `fd`
// is borrowed from it and must not be closed here.
struct OpenFile {
  int fd = -1;
  OpenMode mode = OpenMode::Read;
  // Set for a handle of CreateReplacement: the new version that Close puts in place.
  std::unique_ptr<FileReplacement> replacement;
  // A write to the replacement failed or came short: it must never replace the old file.
  bool spoiled = false;
};

// The matches of one search, listed in full by FindFirst so that FindNext hands out entries
// without reading the host directory again.
struct Search {
  bool live = false;
  // Must equal the serial in the transfer area; a difference means that the slot has since gone to
  // another search.
  std::uint32_t serial = 0;
  SegOff dta;
  // The value of `use_clock` when the search last gave an entry; the smallest one loses its slot
  // when the table is full.
  std::uint64_t last_use = 0;
  std::vector<FoundEntry> entries;
};

// A file created through an FCB is a new version of the file, put in place by FcbClose, as
// every whole-file save is.
struct FcbFile {
  int fd = -1;
  // Copied into the FCB's reserved bytes and compared on later calls; 0 marks a file that was
  // closed.
  std::uint32_t serial = 0;
  // Where the FCB stood when the file was created. FcbCreate compares it, so that leftover or
  // copied bytes in a different FCB do not throw this file away.
  SegOff fcb;
  std::unique_ptr<FileReplacement> replacement;
  bool spoiled = false;  // a write failed or came short: the old file stays
};

}  // namespace

// Holds the state behind DosFiles and the helpers its calls share.
struct DosFiles::Impl {
  Impl(RealMemory& memory_in, DriveMap drives_in)
      : memory(memory_in), drives(std::move(drives_in)), paths(drives) {}

  // Replacements still open are abandoned by their own destructors.
  ~Impl() {
    // Descriptors without a replacement belong to the table and are closed here; closing a
    // borrowed one too would close it twice.
    for (OpenFile& file : handles) {
      if (file.fd >= 0 && !file.replacement) close(file.fd);
    }
    for (FcbFile& file : fcbs) {
      if (file.fd >= 0 && !file.replacement) close(file.fd);
    }
  }

  // Runs an attempt until it succeeds, fails plainly, or the handler answers Fail to its
  // critical error.
  template <typename T, typename F>
  DosResult<T> WithRetries(F attempt) {
    // The attempt runs again from its start after Retry, so whatever must survive from one attempt
    // to the next, such as a byte count, has to live outside the lambda.
    for (;;) {
      HostOutcome<T> result = attempt();
      // Success and plain errors both leave here, and the value goes along even with an error.
      if (!result.failure.critical) return {result.failure.error, std::move(result.value)};
      // Without a handler a critical error counts as Fail. The value is then an empty T, so a
      // partly finished transfer reports a count of 0.
      if (!handler ||
          handler(*result.failure.critical, CriticalDevice::Disk) != CriticalAnswer::Retry) {
        return {ErrorForCritical(*result.failure.critical), T{}};
      }
    }
  }

  // A create, write or delete on a write-protected drive fails as a protected disk does.
  bool WriteProtected(const DosPath& path) const {
    // A name without a drive letter is judged by the current drive.
    const std::uint8_t drive = path.drive.value_or(CurrentDriveIndex);
    return drive < drives.write_protected.size() && drives.write_protected[drive];
  }

  // The host path of a name that a create, a write or a delete will change.
  HostOutcome<std::string> ResolveNameToChange(std::string_view dos_name) const {
    // Checked before the path is resolved, so a protected drive gives its critical error even for
    // a name that does not exist. The handler can then answer Retry.
    if (WriteProtected(ParseDosPath(dos_name))) {
      return {{DosError::WriteProtected, CriticalKind::WriteProtected}};
    }
    return ResolveFileName(dos_name);
  }

  // The host path of a name that must name a file, not only a drive or directory prefix.
  HostOutcome<std::string> ResolveFileName(std::string_view dos_name) const {
    DosPath path = ParseDosPath(dos_name);
    HostLookup lookup = paths.Resolve(path);
    if (!lookup.ok()) return {lookup.failure};
    // Comes after Resolve, so a bad drive reports its own error first; a bare "C:" or "C:\" on a
    // good drive gives FileNotFound.
    if (path.components.empty()) return {Refused(DosError::FileNotFound)};
    return {{}, std::move(lookup.value)};
  }

  // Maps a DOS handle to its table entry, or null when it is out of range or not open. Handles
  // below FirstHandle have no entry here.
  OpenFile* FileOf(std::uint16_t handle) {
    if (handle < FirstHandle || handle >= FirstHandle + MaxOpenHandles) return nullptr;
    OpenFile& file = handles[handle - FirstHandle];
    return file.fd >= 0 ? &file : nullptr;
  }

  // Finds the lowest free handle but does not reserve it: the entry stays free until the caller
  // stores a descriptor in it.
  std::optional<std::uint16_t> FreeHandle() const {
    for (std::size_t i = 0; i < handles.size(); ++i) {
      if (handles[i].fd < 0) return static_cast<std::uint16_t>(FirstHandle + i);
    }
    return std::nullopt;
  }

  // Skips 0 when the counter wraps: after FFFFFFFFh comes 1. Empty searches and closed FCB files
  // carry 0, so a live serial must differ from it.
  std::uint32_t NextSerial() {
    if (next_serial == 0) ++next_serial;
    return next_serial++;
  }

  // Prefers the slot already used for this transfer address, so that a program repeating FindFirst
  // at one address does not fill the table. Next comes a free slot, then the one unused for
  // longest.
  std::size_t SearchSlotFor(SegOff address) const {
    for (std::size_t i = 0; i < searches.size(); ++i) {
      if (searches[i].live && searches[i].dta == address) return i;
    }
    for (std::size_t i = 0; i < searches.size(); ++i) {
      if (!searches[i].live) return i;
    }
    auto oldest =
        std::min_element(searches.begin(), searches.end(),
                         [](const Search& a, const Search& b) { return a.last_use < b.last_use; });
    return static_cast<std::size_t>(oldest - searches.begin());
  }

  // Fills in the part of the transfer area that the program reads. The name is padded with zero
  // bytes to its full field, which wipes the rest of a longer name from the entry before.
  void WriteFoundEntry(const FoundEntry& entry) {
    std::uint32_t at = dta.Linear();
    memory.Write8(at + find_result::Attribute, entry.attribute);
    memory.Write16(at + find_result::Time, entry.stamp.time);
    memory.Write16(at + find_result::Date, entry.stamp.date);
    memory.Write32(at + find_result::Size, entry.size);
    for (std::size_t i = 0; i < find_result::NameBytes; ++i) {
      char c = i < entry.name.size() ? entry.name[i] : '\0';
      memory.Write8(at + find_result::Name + i, static_cast<std::uint8_t>(c));
    }
  }

  // The open FCB file that the FCB's reserved bytes name, checked against the table.
  FcbFile* FcbFileOf(SegOff fcb_address) {
    if (!Fits(fcb_address, fcb::Bytes)) return nullptr;
    std::uint32_t at = fcb_address.Linear();
    std::uint16_t slot = memory.Read16(at + fcb::Slot);
    std::uint32_t serial = memory.Read32(at + fcb::Serial);
    // The reserved bytes are ordinary program memory and may hold anything, so the slot's range,
    // its open state and its serial are tested in that order before the entry is used.
    if (slot >= fcbs.size() || fcbs[slot].fd < 0 || fcbs[slot].serial != serial) return nullptr;
    return &fcbs[slot];
  }

  RealMemory& memory;
  // Declared before `paths`, which keeps a reference to it: members are built in this order and
  // destroyed in reverse. DosFolderName changes it in place.
  DriveMap drives;
  HostPaths paths;  // refers to `drives`
  CriticalErrorHandler handler;
  SegOff dta;
  std::array<OpenFile, MaxOpenHandles> handles;
  std::array<Search, SearchSlots> searches;
  std::array<FcbFile, FcbSlots> fcbs;
  std::uint32_t next_serial = 1;
  std::uint64_t use_clock = 0;
};

DosFiles::DosFiles(RealMemory& memory, DriveMap drives)
    : impl_(std::make_unique<Impl>(memory, std::move(drives))) {}

DosFiles::~DosFiles() = default;

void DosFiles::SetCriticalErrorHandler(CriticalErrorHandler handler) {
  impl_->handler = std::move(handler);
}

DosResult<std::uint16_t> DosFiles::Open(std::string_view dos_name, OpenMode mode) {
  return impl_->WithRetries<std::uint16_t>([&]() -> HostOutcome<std::uint16_t> {
    // Looked up before the name, so a full table gives TooManyOpenFiles even when the name is bad,
    // and no host file is opened or created that would have no handle.
    std::optional<std::uint16_t> handle = impl_->FreeHandle();
    if (!handle) return {Refused(DosError::TooManyOpenFiles)};
    // Reading skips the write-protection test; the other modes fail on a protected drive before
    // the file is opened.
    HostOutcome<std::string> path = mode == OpenMode::Read ? impl_->ResolveFileName(dos_name)
                                                           : impl_->ResolveNameToChange(dos_name);
    if (!path.ok()) return {path.failure};
    HostOutcome<int> fd = OpenHostFile(path.value, mode);
    if (!fd.ok()) return {fd.failure};
    // Assigns the whole entry, which also clears a `spoiled` mark left by the handle's previous
    // file.
    impl_->handles[*handle - FirstHandle] = {fd.value, mode, nullptr, false};
    return {{}, *handle};
  });
}

DosResult<std::uint16_t> DosFiles::Create(std::string_view dos_name, std::uint8_t attributes) {
  return impl_->WithRetries<std::uint16_t>([&]() -> HostOutcome<std::uint16_t> {
    std::optional<std::uint16_t> handle = impl_->FreeHandle();
    if (!handle) return {Refused(DosError::TooManyOpenFiles)};
    HostOutcome<std::string> path = impl_->ResolveNameToChange(dos_name);
    if (!path.ok()) return {path.failure};
    HostOutcome<int> fd = CreateHostFile(path.value, attributes);
    if (!fd.ok()) return {fd.failure};
    impl_->handles[*handle - FirstHandle] = {fd.value, OpenMode::ReadWrite, nullptr, false};
    return {{}, *handle};
  });
}

DosResult<std::uint16_t> DosFiles::CreateReplacement(std::string_view dos_name,
                                                     std::uint8_t attributes) {
  return impl_->WithRetries<std::uint16_t>([&]() -> HostOutcome<std::uint16_t> {
    std::optional<std::uint16_t> handle = impl_->FreeHandle();
    if (!handle) return {Refused(DosError::TooManyOpenFiles)};
    HostOutcome<std::string> path = impl_->ResolveNameToChange(dos_name);
    if (!path.ok()) return {path.failure};
    HostOutcome<std::unique_ptr<FileReplacement>> created =
        CreateHostReplacement(path.value, attributes);
    if (!created.ok()) return {created.failure};
    // Taken before the replacement is moved into the table. The replacement keeps ownership of
    // this descriptor.
    const int fd = created.value->fd();
    impl_->handles[*handle - FirstHandle] = {fd, OpenMode::ReadWrite, std::move(created.value), false};
    return {{}, *handle};
  });
}

DosResult<std::uint16_t> DosFiles::Read(std::uint16_t handle, std::span<std::uint8_t> buffer) {
  OpenFile* file = impl_->FileOf(handle);
  if (file == nullptr) return {DosError::InvalidHandle, 0};
  if (file->mode == OpenMode::Write) return {DosError::AccessDenied, 0};
  std::span<std::uint8_t> wanted = buffer.first(std::min(buffer.size(), MaxTransfer));
  // Kept outside the attempt, so that bytes read before a critical error still count after Retry.
  std::size_t done = 0;
  return impl_->WithRetries<std::uint16_t>([&]() -> HostOutcome<std::uint16_t> {
    // Braced initialisers run from left to right, so `done` is converted after ReadFromHost has
    // updated it.
    return {ReadFromHost(file->fd, wanted, done), static_cast<std::uint16_t>(done)};
  });
}

DosResult<std::uint16_t> DosFiles::Write(std::uint16_t handle,
                                         std::span<const std::uint8_t> bytes) {
  OpenFile* file = impl_->FileOf(handle);
  if (file == nullptr) return {DosError::InvalidHandle, 0};
  if (file->mode == OpenMode::Read) return {DosError::AccessDenied, 0};
  std::span<const std::uint8_t> wanted = bytes.first(std::min(bytes.size(), MaxTransfer));
  std::size_t done = 0;
  DosResult<std::uint16_t> written =
      impl_->WithRetries<std::uint16_t>([&]() -> HostOutcome<std::uint16_t> {
        return {WriteToHost(file->fd, wanted, std::nullopt, done),
                static_cast<std::uint16_t>(done)};
      });
  // Compares with the cut length, so a request over 65535 bytes is not short in itself. The mark
  // matters to replacements alone; Close ignores it for plain files.
  if (!written.ok() || written.value < wanted.size()) file->spoiled = true;
  return written;
}

DosError DosFiles::Close(std::uint16_t handle) {
  OpenFile* file = impl_->FileOf(handle);
  if (file == nullptr) return DosError::InvalidHandle;
  if (file->replacement) {
    // Moved out of the table first, so the handle is free and the replacement is destroyed on
    // return whether or not the commit succeeds. A failed Close therefore cannot be repeated on
    // the same handle.
    std::unique_ptr<FileReplacement> replacement = std::move(file->replacement);
    file->fd = -1;
    // Leaving without Commit abandons the new version, and the old file stays as it was.
    if (std::exchange(file->spoiled, false)) return DosError::WriteFault;
    // Runs outside WithRetries, so a failure here comes back as a DOS error without the handler
    // being asked.
    const int error = replacement->Commit(true);
    return error == 0 ? DosError::None : FailureForErrno(error, Transfer::Write).error;
  }
  int fd = std::exchange(file->fd, -1);
  // Linux releases the descriptor even when close reports an error, so there is nothing to
  // retry; EINTR leaves the data written.
  if (close(fd) != 0 && errno != EINTR) return FailureForErrno(errno, Transfer::Write).error;
  return DosError::None;
}

void DosFiles::Abandon(std::uint16_t handle) {
  OpenFile* file = impl_->FileOf(handle);
  if (file == nullptr) return;
  // A plain file has nothing to discard: it is closed, and what was written to it stays.
  if (!file->replacement) {
    Close(handle);
    return;
  }
  file->replacement.reset();
  file->fd = -1;
  file->spoiled = false;
}

DosError DosFiles::Delete(std::string_view dos_name) {
  return impl_
      ->WithRetries<bool>([&]() -> HostOutcome<bool> {
        // Resolved inside the attempt, so after Retry the drive and path are looked up afresh.
        HostOutcome<std::string> path = impl_->ResolveNameToChange(dos_name);
        if (!path.ok()) return {path.failure};
        return {DeleteHostFile(path.value), true};
      })
      .error;
}

void DosFiles::SetDiskTransferAddress(SegOff address) { impl_->dta = address; }

SegOff DosFiles::DiskTransferAddress() const { return impl_->dta; }

DosError DosFiles::FindFirst(std::string_view dos_pattern, std::uint8_t attributes) {
  assert(!impl_->dta.IsNull());
  if (!Fits(impl_->dta, find_result::Bytes)) return DosError::InvalidFunction;
  // The last component becomes the pattern and the rest the directory: "C:\DOCS\*.TXT" searches
  // DOCS on C: for "*.TXT".
  DosPath directory = ParseDosPath(dos_pattern);
  std::string pattern;
  if (!directory.components.empty()) {
    pattern = std::move(directory.components.back());
    directory.components.pop_back();
  }
  std::uint32_t at = impl_->dta.Linear();
  DosResult<std::vector<FoundEntry>> found =
      impl_->WithRetries<std::vector<FoundEntry>>([&]() -> HostOutcome<std::vector<FoundEntry>> {
        HostLookup lookup = impl_->paths.ResolveDirectory(directory);
        if (!lookup.ok()) return {lookup.failure};
        // Tested after the directory, so a missing directory is reported as such rather than as
        // FileNotFound.
        if (pattern.empty() || pattern == "." || pattern == "..") {
          return {Refused(DosError::FileNotFound)};
        }
        Listing listing = ListMatches(lookup.value, pattern, attributes);
        return {Refused(listing.error), std::move(listing.entries)};
      });
  if (!found.ok()) {
    // Without this, a FindNext after the failed search could carry on with an earlier one whose
    // slot and serial still stand in the transfer area.
    impl_->memory.Write16(at + find_result::Slot, NoSlot);
    return found.error;
  }

  std::size_t slot = impl_->SearchSlotFor(impl_->dta);
  Search& search = impl_->searches[slot];
  search = {true, impl_->NextSerial(), impl_->dta, ++impl_->use_clock, std::move(found.value)};

  std::uint8_t drive = directory.drive.value_or(CurrentDriveIndex);
  // Stored counting from 1, so drive C:, index 2, is written as 3.
  impl_->memory.Write8(at + find_result::Drive, static_cast<std::uint8_t>(drive + 1));
  FcbForm form = PatternToFcbForm(pattern).value_or(FcbForm{});
  for (std::size_t i = 0; i < form.size(); ++i) {
    impl_->memory.Write8(at + find_result::Template + i, static_cast<std::uint8_t>(form[i]));
  }
  impl_->memory.Write8(at + find_result::SearchAttribute, attributes);
  // Entry 0 is delivered below, so FindNext starts with entry 1.
  impl_->memory.Write16(at + find_result::NextEntry, 1);
  impl_->memory.Write16(at + find_result::Slot, static_cast<std::uint16_t>(slot));
  impl_->memory.Write32(at + find_result::Serial, search.serial);
  // Needs at least one entry: a listing without matches has to arrive as an error above.
  impl_->WriteFoundEntry(search.entries.front());
  return DosError::None;
}

DosError DosFiles::FindNext() {
  assert(!impl_->dta.IsNull());
  if (!Fits(impl_->dta, find_result::Bytes)) return DosError::NoMoreFiles;
  std::uint32_t at = impl_->dta.Linear();
  // The position is read from the transfer area, not from the table, so a program can save those
  // bytes, search elsewhere and resume after putting them back, as long as the slot has not been
  // reused.
  std::uint16_t slot = impl_->memory.Read16(at + find_result::Slot);
  std::uint32_t serial = impl_->memory.Read32(at + find_result::Serial);
  std::uint16_t next = impl_->memory.Read16(at + find_result::NextEntry);
  if (slot >= impl_->searches.size()) return DosError::NoMoreFiles;
  Search& search = impl_->searches[slot];
  if (!search.live || search.serial != serial) return DosError::NoMoreFiles;
  if (next >= search.entries.size()) {
    // Frees the slot as soon as the entries run out; its serial becomes 0, so further calls also
    // end with NoMoreFiles.
    search = {};
    return DosError::NoMoreFiles;
  }
  search.last_use = ++impl_->use_clock;
  impl_->WriteFoundEntry(search.entries[next]);
  impl_->memory.Write16(at + find_result::NextEntry, static_cast<std::uint16_t>(next + 1));
  return DosError::None;
}

std::uint8_t DosFiles::FcbCreate(SegOff fcb_address) {
  if (!Fits(fcb_address, fcb::Bytes)) return FcbFailed;
  RealMemory& memory = impl_->memory;
  std::uint32_t at = fcb_address.Linear();
  std::uint8_t drive_byte = memory.Read8(at + fcb::Drive);
  // 0 means the current drive and 1 means A:, so with 26 roots the highest valid byte is 26, for
  // Z:.
  if (drive_byte > impl_->drives.roots.size()) return FcbFailed;
  std::span<const std::uint8_t, fcb::NameBytes> name_field(memory.Bytes() + at + fcb::Name,
                                                           fcb::NameBytes);
  std::optional<std::string> name = NameFromFcbField(name_field);
  if (!name) return FcbFailed;

  // Creating again on an FCB that is still open starts its file over.
  if (FcbFile* open_file = impl_->FcbFileOf(fcb_address);
      open_file != nullptr && open_file->fcb == fcb_address) {
    // The unfinished version is dropped before the new one is created, which also frees its slot
    // for the search below. It stays dropped even if the creation then fails.
    open_file->fd = -1;
    open_file->replacement.reset();
  }
  auto free_slot = std::find_if(impl_->fcbs.begin(), impl_->fcbs.end(),
                                [](const FcbFile& file) { return file.fd < 0; });
  if (free_slot == impl_->fcbs.end()) return FcbFailed;

  DosPath path;
  path.drive = drive_byte == 0 ? CurrentDriveIndex : static_cast<std::uint8_t>(drive_byte - 1);
  // An FCB has no room for a directory, so the path is a drive and one name.
  path.components.push_back(*name);
  DosResult<std::unique_ptr<FileReplacement>> created =
      impl_->WithRetries<std::unique_ptr<FileReplacement>>(
          [&]() -> HostOutcome<std::unique_ptr<FileReplacement>> {
            if (impl_->WriteProtected(path)) {
              return {{DosError::WriteProtected, CriticalKind::WriteProtected}};
            }
            HostLookup lookup = impl_->paths.Resolve(path);
            if (!lookup.ok()) return {lookup.failure};
            return CreateHostReplacement(lookup.value, 0);
          });
  if (!created.ok()) return FcbFailed;

  const int fd = created.value->fd();
  *free_slot = {fd, impl_->NextSerial(), fcb_address, std::move(created.value), false};
  struct stat info {};
  DosStamp stamp = fstat(fd, &info) == 0 ? DosStampOf(info.st_mtime) : DosStamp{};
  // The FCB is filled in after the file exists; on the failures above, its bytes stay as the
  // program left them.
  memory.Write16(at + fcb::CurrentBlock, 0);
  memory.Write16(at + fcb::RecordSize, fcb::DefaultRecordSize);
  memory.Write32(at + fcb::FileSize, 0);
  memory.Write16(at + fcb::Date, stamp.date);
  memory.Write16(at + fcb::Time, stamp.time);
  memory.Write16(at + fcb::Slot, static_cast<std::uint16_t>(free_slot - impl_->fcbs.begin()));
  memory.Write32(at + fcb::Serial, free_slot->serial);
  memory.Write8(at + fcb::CurrentRecord, 0);
  return FcbDone;
}

std::uint8_t DosFiles::FcbSequentialWrite(SegOff fcb_address) {
  assert(!impl_->dta.IsNull());
  FcbFile* file = impl_->FcbFileOf(fcb_address);
  if (file == nullptr) return FcbFailed;
  RealMemory& memory = impl_->memory;
  std::uint32_t at = fcb_address.Linear();
  std::uint16_t record_size = memory.Read16(at + fcb::RecordSize);
  // A program may leave the record size at 0; the default is written back so that later calls
  // compute positions with the same size.
  if (record_size == 0) {
    record_size = fcb::DefaultRecordSize;
    memory.Write16(at + fcb::RecordSize, record_size);
  }
  // A record must end within the transfer segment: 128 bytes at offset FF80h end exactly at 10000h
  // and pass, while at FF81h they would wrap.
  if (std::uint32_t{impl_->dta.offset} + record_size > SegmentBytes) return FcbSegmentWrap;

  std::uint16_t block = memory.Read16(at + fcb::CurrentBlock);
  std::uint8_t record = memory.Read8(at + fcb::CurrentRecord);
  // The FCB's block and record decide where the data goes, so a program can move by changing them.
  // With 128 records to a block, block 1, record 2 and 128-byte records give (128 + 2) * 128 =
  // 16640.
  off_t position =
      (static_cast<off_t>(block) * fcb::RecordsPerBlock + record) * static_cast<off_t>(record_size);
  std::span<const std::uint8_t> bytes = memory.Span(impl_->dta, record_size);
  std::size_t done = 0;
  DosResult<bool> written = impl_->WithRetries<bool>([&]() -> HostOutcome<bool> {
    return {WriteToHost(file->fd, bytes, position, done), true};
  });
  // Even one incomplete record keeps the new version from replacing the old file, whatever is
  // written afterwards.
  if (!written.ok() || done < record_size) file->spoiled = true;
  if (!written.ok()) return FcbFailed;
  // A short write without an error means a full disk. The record position and size in the FCB have
  // not moved yet.
  if (done < record_size) return FcbDiskFull;

  if (++record >= fcb::RecordsPerBlock) {
    record = 0;
    ++block;
  }
  memory.Write8(at + fcb::CurrentRecord, record);
  memory.Write16(at + fcb::CurrentBlock, block);
  std::uint64_t end = static_cast<std::uint64_t>(position) + record_size;
  // Rewriting an earlier record must not shrink the size, so the larger value stays. The field has
  // 32 bits, and a larger size is held at FFFFFFFFh.
  std::uint64_t size = std::max<std::uint64_t>(memory.Read32(at + fcb::FileSize), end);
  memory.Write32(at + fcb::FileSize,
                 static_cast<std::uint32_t>(std::min<std::uint64_t>(size, 0xFFFFFFFFu)));
  return FcbDone;
}

std::uint8_t DosFiles::FcbClose(SegOff fcb_address) {
  FcbFile* file = impl_->FcbFileOf(fcb_address);
  if (file == nullptr) return FcbFailed;
  int fd = std::exchange(file->fd, -1);
  // The FCB still holds the old serial, so closing it again or writing through it fails even after
  // the slot is reused.
  file->serial = 0;
  if (file->replacement) {
    std::unique_ptr<FileReplacement> replacement = std::move(file->replacement);
    // As in Close, returning without Commit drops the new version and keeps the old file.
    if (std::exchange(file->spoiled, false)) return FcbFailed;
    return replacement->Commit(true) == 0 ? FcbDone : FcbFailed;
  }
  return (close(fd) == 0 || errno == EINTR) ? FcbDone : FcbFailed;
}

std::uint8_t DosFiles::CurrentDrive() const { return CurrentDriveIndex; }

DosResult<std::string> DosFiles::CurrentDirectory(std::uint8_t drive) const {
  // Follows the DOS numbering, where 0 is the current drive and 1 is A:.
  std::uint8_t index = drive == 0 ? CurrentDriveIndex : static_cast<std::uint8_t>(drive - 1);
  std::optional<std::string> directory = impl_->paths.CurrentDirectory(index);
  if (!directory) return {DosError::InvalidDrive, {}};
  return {DosError::None, std::move(*directory)};
}

std::optional<std::string> DosFiles::DosFolderName(const std::string& host_folder,
                                                   FolderKind kind) {
  std::error_code error;
  // Both the folder and the roots are made canonical, so links and ".." cannot hide that one lies
  // inside the other.
  const std::string folder = std::filesystem::canonical(host_folder, error).string();
  if (error || !std::filesystem::is_directory(folder, error)) return std::nullopt;
  std::array<std::string, 26>& roots = impl_->drives.roots;
  // The drive whose directory holds the folder most closely, so each folder keeps one name.
  std::optional<std::string> best;
  std::size_t best_depth = 0;
  for (std::size_t drive = 0; drive < roots.size(); ++drive) {
    if (roots[drive].empty()) continue;
    const std::string root = std::filesystem::canonical(roots[drive], error).string();
    if (error) continue;
    std::optional<std::vector<std::string>> parts = PartsBelow(root, folder);
    // A folder with a part that DOS cannot spell has no name on this drive; a drive rooted deeper
    // may still reach it.
    if (!parts || !std::all_of(parts->begin(), parts->end(), IsDosComponent)) continue;
    // Roots that contain the same folder lie on one path, so the longer string is the deeper root.
    // With C: at /a and D: at /a/WORK, the folder /a/WORK/SRC becomes "D:\SRC". Equal roots keep
    // the first letter.
    if (best && root.size() <= best_depth) continue;
    std::string name = std::string(1, static_cast<char>('A' + drive)) + ":";
    for (const std::string& part : *parts) name += "\\" + part;
    // The drive's own root needs the backslash, since "D:" alone means the current directory of
    // D:.
    best = parts->empty() ? name + "\\" : name;
    best_depth = root.size();
  }
  if (best) return best;
  for (std::size_t drive = roots.size() - 1; drive >= FirstHostFolderDrive; --drive) {
    if (!roots[drive].empty()) continue;
    // `paths` refers to this same map, so names on the new drive resolve from now on. Asking again
    // for the folder finds this drive in the loop above and uses up no further letter.
    roots[drive] = folder;
    impl_->drives.write_protected[drive] = kind == FolderKind::Programs;
    return std::string(1, static_cast<char>('A' + drive)) + ":\\";
  }
  return std::nullopt;
}

// Lifts the protection of the whole drive, not just of the named folder. A name without a drive
// letter changes nothing.
void DosFiles::AllowWrites(std::string_view dos_folder) {
  const std::optional<std::uint8_t> drive = ParseDosPath(dos_folder).drive;
  if (drive && *drive < impl_->drives.write_protected.size()) {
    impl_->drives.write_protected[*drive] = false;
  }
}

const DriveMap& DosFiles::Drives() const { return impl_->drives; }

// Resolves the name without asking the critical-error handler or testing write protection, and
// accepts a bare drive or directory as well.
std::optional<std::string> DosFiles::HostPath(std::string_view dos_name) const {
  HostLookup lookup = impl_->paths.Resolve(ParseDosPath(dos_name));
  if (!lookup.ok()) return std::nullopt;
  return std::move(lookup.value);
}

}  // namespace platform
