#include "base/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <new>

namespace gzip {
namespace {

constexpr int gzipWindowBits = MAX_WBITS + 16;
constexpr int memoryLevel = 8;

z_stream streamOver(std::string_view input) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

constexpr std::size_t minimumOutput = 32 << 10;

/// The length of the last member's content, as its trailer gives it.
std::size_t sizeHint(std::string_view compressed) {
    if (compressed.size() < 4) return 0;
    std::size_t size = 0;
    for (std::size_t index = compressed.size(); index-- > compressed.size() - 4;) {
        size = size << 8 | static_cast<unsigned char>(compressed[index]);
    }
    return size;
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
    auto stream = streamOver(compressed);
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK) return std::nullopt;
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);

    // Inflated straight into the output, sized at first by the length that the stream's trailer gives (a hint: it
    // is of the last member, and taken modulo 4 GB), so that a long text is not copied chunk by chunk as it grows.
    std::string output(std::min(std::max(sizeHint(compressed), minimumOutput), outputLimit + 1), '\0');
    for (int status = Z_OK; status != Z_STREAM_END;) {
        if (stream.total_out == output.size()) {
            if (output.size() > outputLimit) return std::nullopt;
            output.resize(std::min(output.size() * 2, outputLimit + 1));
        }
        stream.next_out = reinterpret_cast<Bytef*>(output.data() + stream.total_out);
        stream.avail_out = static_cast<uInt>(output.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
        if ((status != Z_OK && status != Z_STREAM_END) || stream.total_out > outputLimit) return std::nullopt;
    }
    output.resize(stream.total_out);
    return output;
}

}  // namespace gzip
