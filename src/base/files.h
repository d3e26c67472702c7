#pragma once

#include <filesystem>
#include <vector>

#include "base/bytes.h"
#include "base/descriptor.h"
#include "base/io_error.h"
#include "base/result.h"

/// File operations that never throw. A path with a zero byte in it names no file.
namespace base {

using Path = std::filesystem::path;

/// Who may read a file that we make.
enum class Readers { Anyone, OwnerOnly };

/// The whole content of a file.
Result<Bytes, IoError> read_file(const Path& path);

/// Makes or overwrites a file in place.
Result<void, IoError> write_file(const Path& path, ByteView content);

/// Writes beside the file and renames, so that a reader, or the next run after a crash, finds the old
/// content or the new and never a mixture.
Result<void, IoError> replace_file(const Path& path, ByteView content, Readers readers = Readers::Anyone);

/// Writes every byte, carrying on after short and interrupted writes.
Result<void, IoError> write_all(const Descriptor& file, ByteView content);

/// Makes a folder and those above it. One that exists is no error.
Result<void, IoError> make_folders(const Path& path);

/// Whether the path leads, through any links, to a regular file.
bool is_file(const Path& path);

/// Whether the path leads, through any links, to a folder.
bool is_folder(const Path& path);

/// The entries of a folder in name order; none when it cannot be read.
std::vector<Path> list_folder(const Path& path);

}  // namespace base
