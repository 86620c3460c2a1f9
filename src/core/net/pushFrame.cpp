/*
 * Writes and reads the push channel's frames. `pack` builds one whole; `FrameReader` collects
 * bytes until the header and then the payload are there, and cuts the frame off the front of its
 * buffer.
 */
#include "core/net/pushFrame.h"

#include <algorithm>

namespace push_connect {
namespace {

constexpr std::string_view magic = "qing\x02\x0d";
constexpr std::size_t numberSize = 4;
constexpr std::size_t headerSize = magic.size() + 2 * numberSize;
// Bounds what the reader would gather for one frame: 16 MiB, the 4 of the length field included.
constexpr std::int64_t maxLengthField = 16 << 20;

std::int64_t getLength(std::string_view header) {
    // The field counts the command id too: 7 means a payload of 3 bytes in a frame of 17. Signed
    // 64-bit arithmetic lets a field below 4 come out negative instead of wrapping round.
    return std::int64_t{bytes_to_int(header.substr(magic.size()))} - std::int64_t{numberSize};
}

int getCommandId(std::string_view header) {
    return static_cast<int>(bytes_to_int(header.substr(magic.size() + numberSize)));
}

}  // namespace

std::string int_to_bytes(std::uint32_t number, ByteOrder order) {
    std::string bytes;
    for (std::size_t i = 0; i < numberSize; ++i) bytes += static_cast<char>(number >> (8 * i));
    if (order == ByteOrder::bigEndian) std::ranges::reverse(bytes);
    return bytes;
}

std::uint32_t bytes_to_int(std::string_view fourBytes, ByteOrder order) {
    std::string bytes(fourBytes.substr(0, numberSize));
    // The loop below takes the most significant byte first, so here the little-endian order is the
    // one turned round.
    if (order == ByteOrder::littleEndian) std::ranges::reverse(bytes);
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

std::string pack(std::string_view payload, int commandId) {
    std::string frame(magic);
    frame += int_to_bytes(payload.size() + numberSize);
    frame += int_to_bytes(commandId);
    frame += payload;
    return frame;
}

std::optional<Frame> FrameReader::next() {
    if (buffer_.size() < headerSize) return std::nullopt;
    const auto length = getLength(buffer_);
    isBroken_ = length < 0 || length + std::int64_t{numberSize} > maxLengthField;
    // Nothing is removed yet, so the next call reads the same header again, and a broken stream
    // stays broken.
    if (isBroken_ || buffer_.size() < headerSize + length) return std::nullopt;

    Frame frame{getCommandId(buffer_), buffer_.substr(headerSize, length)};
    buffer_.erase(0, headerSize + length);
    return frame;
}

}  // namespace push_connect
