#include "net/stream.h"

#include <cerrno>

#include "base/io_error.h"

namespace net {

IoError IoError::from_errno(int code) {
    // ETIMEDOUT is the system giving the connection up, so it must not pass for an idle read.
    const Kind kind = code == EAGAIN ? Kind::WouldBlock : code == EPIPE ? Kind::BrokenPipe : Kind::Other;
    return {kind, base::IoError{code}.text()};
}

IoResult<void> Stream::read_exact(std::span<std::uint8_t> into) {
    while (!into.empty()) {
        const std::size_t count = TRY(read(into));
        if (count == 0) return base::fail(unexpected_eof());
        into = into.subspan(count);
    }
    return {};
}

IoError unexpected_eof() {
    return {IoError::Kind::UnexpectedEof, "unexpected end of file"};
}

IoError would_block() {
    return {IoError::Kind::WouldBlock, "nothing to read"};
}

IoError went_quiet(IoError::Kind kind) {
    return {kind, "the other end went quiet"};
}

}  // namespace net
