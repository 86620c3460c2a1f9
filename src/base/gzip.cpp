#include "base/gzip.h"

#define ZLIB_CONST
#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <new>

namespace gzip {
namespace {

constexpr int gzipWindowBits = MAX_WBITS + 16;
constexpr int memoryLevel = 8;

constexpr std::size_t minimumOutput = 32 << 10;
/// The most that `inflate` holds at a time: small enough to stay in the cache while the taker reads it.
constexpr std::size_t pieceSize = 256 << 10;

/// The length of the last member's content, as its trailer gives it.
std::size_t sizeHint(std::string_view compressed) {
    if (compressed.size() < 4) return 0;
    std::size_t size = 0;
    for (std::size_t index = compressed.size(); index-- > compressed.size() - 4;) {
        size = size << 8 | static_cast<unsigned char>(compressed[index]);
    }
    return size;
}

/// The first member of a gzip stream, inflated into whatever space it is given; its checksum is verified at its end.
class Inflater {
public:
    explicit Inflater(std::string_view compressed) : state_(std::make_unique<inflate_state>()) {
        isal_inflate_init(state_.get());
        state_->crc_flag = ISAL_GZIP;
        state_->next_in = reinterpret_cast<std::uint8_t*>(const_cast<char*>(compressed.data()));
        state_->avail_in = static_cast<std::uint32_t>(compressed.size());
    }

    /// The bytes written into `space`, or nothing when the stream is damaged or ends before the member does.
    std::optional<std::size_t> into(char* space, std::size_t size) {
        state_->next_out = reinterpret_cast<std::uint8_t*>(space);
        state_->avail_out = static_cast<std::uint32_t>(size);
        if (isal_inflate(state_.get()) != ISAL_DECOMP_OK) return std::nullopt;
        // It stops short of filling the space only at the member's end, or when the input has run out.
        if (!finished() && state_->avail_out > 0) return std::nullopt;
        return size - state_->avail_out;
    }

    bool finished() const { return state_->block_state == ISAL_BLOCK_FINISH; }

private:
    std::unique_ptr<inflate_state> state_;
};

z_stream streamOver(std::string_view input) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

}  // namespace

std::string compress(std::string_view data) {
    auto stream = streamOver(data);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);

    std::string output(deflateBound(&stream, data.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    return output;
}

std::optional<std::string> decompress(std::string_view compressed, std::size_t outputLimit) {
    Inflater inflater(compressed);
    // Inflated straight into the output, which grows only as the stream really fills it: the length that the trailer
    // claims is a hint that anyone may forge (and it is of the last member, modulo 4 GB), so it is trusted only to end
    // a growth that the inflated bytes already call for, where it saves the slack of doubling.
    const std::size_t hint = sizeHint(compressed);
    std::string output(std::min(minimumOutput, outputLimit + 1), '\0');
    std::size_t length = 0;
    while (!inflater.finished()) {
        if (length == output.size()) {
            if (output.size() > outputLimit) return std::nullopt;
            const std::size_t doubled = std::min(output.size() * 2, outputLimit + 1);
            output.resize(hint > output.size() && hint < doubled ? hint : doubled);
        }
        const auto written = inflater.into(output.data() + length, output.size() - length);
        if (!written) return std::nullopt;
        length += *written;
    }
    if (length > outputLimit) return std::nullopt;
    output.resize(length);
    return output;
}

bool inflate(std::string_view compressed, const std::function<void(std::string_view)>& take, std::size_t outputLimit) {
    Inflater inflater(compressed);
    // The first piece is small, as the trailer's length may be forged; it grows as the stream fills it.
    std::string piece(minimumOutput, '\0');
    for (std::size_t length = 0; !inflater.finished();) {
        const auto written = inflater.into(piece.data(), piece.size());
        if (!written) return false;
        length += *written;
        if (length > outputLimit) return false;
        take(std::string_view(piece).substr(0, *written));
        if (*written == piece.size() && piece.size() < pieceSize) piece.resize(std::min(piece.size() * 2, pieceSize));
    }
    return true;
}

}  // namespace gzip
