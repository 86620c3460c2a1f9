#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The frames of the push channel: "qing", the bytes 2 and 13, the payload's length plus 4, the command id, and the
/// payload. Numbers take four bytes, most significant first.
namespace push_connect {

struct Frame {
    int commandId = 0;
    std::string payload;
};

enum class ByteOrder { littleEndian, bigEndian };

std::string int_to_bytes(std::uint32_t number, ByteOrder order = ByteOrder::bigEndian);
std::uint32_t bytes_to_int(std::string_view fourBytes, ByteOrder order = ByteOrder::bigEndian);

std::string pack(std::string_view payload, int commandId);

/// Gathers bytes as they arrive and gives out whole frames.
class FrameReader {
public:
    void append(std::string_view bytes) { buffer_ += bytes; }
    std::optional<Frame> next();

    /// True once a header has named a length that cannot be: the stream is then lost.
    bool isBroken() const { return isBroken_; }

private:
    std::string buffer_;
    bool isBroken_ = false;
};

}  // namespace push_connect
