/*
 * Wraps POSIX calls and `std::filesystem` so that failures come back as values. Paths are screened
 * for zero bytes before they reach the system, and descriptors close themselves on every return.
 * Reading and writing both loop, since one call may move fewer bytes than asked; replacing a file
 * builds on the same write loop and adds a draft and a rename.
 */
#include "base/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {
namespace {

// The system would stop reading the name at the zero byte, and open some other file.
bool has_zero_byte(const Path& path) {
    return path.native().contains('\0');
}

// `O_CLOEXEC` keeps the descriptor from leaking into programs this process starts.
Result<Descriptor, IoError> open_file(const Path& path, int flags, mode_t mode = 0666) {
    if (has_zero_byte(path)) return fail(IoError{EINVAL});
    Descriptor file(open(path.c_str(), flags | O_CLOEXEC, mode));
    if (!file) return fail(IoError::last());
    return file;
}

// The process id separates processes and the atomic counter separates calls within one. Staying in
// the same folder matters because `rename` cannot cross file systems.
Path unique_sibling(const Path& path) {
    static std::atomic<unsigned> count = 0;
    return fmt::format("{}.{}-{}.part", path.native(), getpid(), count++);
}

}  // namespace

Result<Bytes, IoError> read_file(const Path& path) {
    const Descriptor file = TRY(open_file(path, O_RDONLY));
    struct stat status = {};
    if (fstat(file.get(), &status) != 0) return fail(IoError::last());

    // One byte to spare lets the read that finds the end do so without growing the buffer.
    Bytes content(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    // Zero means the end. An interrupted read gives -1, counts as no bytes and is tried again.
    while (const ssize_t count = read(file.get(), content.data() + filled, content.size() - filled)) {
        if (count < 0 && errno != EINTR) return fail(IoError::last());
        filled += std::max<ssize_t>(count, 0);
        // A full buffer must grow, or the next read would ask for zero bytes and its answer would
        // look like the end. A file of 10 bytes gets 11 and never grows; one that reports size 0
        // but has content starts at 1 and doubles.
        if (filled == content.size()) content.resize(filled * 2);
    }
    content.resize(filled);
    return content;
}

Result<void, IoError> write_file(const Path& path, ByteView content) {
    // Truncation happens on opening, so a failed write leaves the file cut short.
    const Descriptor file = TRY(open_file(path, O_WRONLY | O_CREAT | O_TRUNC));
    return write_all(file, content);
}

Result<void, IoError> replace_file(const Path& path, ByteView content, Readers readers) {
    const Path draft = unique_sibling(path);
    const Descriptor file =
        TRY(open_file(draft, O_WRONLY | O_CREAT | O_EXCL, readers == Readers::OwnerOnly ? 0600 : 0666));
    // The target is untouched until the rename. If either step fails the draft is removed, and the
    // error was stored before `unlink` could change `errno`.
    auto outcome = write_all(file, content);
    if (outcome && std::rename(draft.c_str(), path.c_str()) != 0) outcome = fail(IoError::last());
    if (!outcome) unlink(draft.c_str());
    return outcome;
}

Result<void, IoError> write_all(const Descriptor& file, ByteView content) {
    while (!content.empty()) {
        const ssize_t count = write(file.get(), content.data(), content.size());
        if (count < 0 && errno != EINTR) return fail(IoError::last());
        content = content.subspan(std::max<ssize_t>(count, 0));
    }
    return {};
}

Result<void, IoError> make_folders(const Path& path) {
    if (has_zero_byte(path)) return fail(IoError{EINVAL});
    std::error_code error;
    // An empty path counts as success, without asking the library to create it.
    if (!path.empty()) std::filesystem::create_directories(path, error);
    if (error) return fail(IoError{error.value()});
    return {};
}

bool is_file(const Path& path) {
    std::error_code ignored;
    return !has_zero_byte(path) && std::filesystem::is_regular_file(path, ignored);
}

bool is_folder(const Path& path) {
    std::error_code ignored;
    return !has_zero_byte(path) && std::filesystem::is_directory(path, ignored);
}

std::vector<Path> list_folder(const Path& path) {
    std::vector<Path> entries;
    if (has_zero_byte(path)) return entries;
    std::error_code error;
    // An error midway ends the loop, and the entries found so far are still returned.
    for (std::filesystem::directory_iterator at(path, error), end; !error && at != end; at.increment(error)) {
        entries.push_back(at->path());
    }
    std::ranges::sort(entries);
    return entries;
}

}  // namespace base
