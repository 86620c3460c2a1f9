/*
 * Encodes a whole track in one call to LAME, flushes what the encoder still holds and then writes
 * the finished header over the start of the result. Each call has an encoder of its own, so tracks
 * can be encoded on several threads; only the starting of encoders is done one at a time.
 */
#include "mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace sound {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder openEncoder(Channels channels) {
    // LAME fills tables that all encoders share while it starts one.
    static std::mutex starting;
    // Held until the function returns, because lame_init_params belongs to the start as well.
    const std::scoped_lock lock(starting);
    Encoder encoder(lame_init(), lame_close);
    if (!encoder) throw std::runtime_error("cannot start the MP3 encoder");
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_mode(encoder.get(), channels == Channels::Stereo ? JOINT_STEREO : MONO);
    lame_set_brate(encoder.get(), channels == Channels::Stereo ? 128 : 96);
    lame_set_quality(encoder.get(), 7);
    if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("the MP3 encoder refuses its settings");
    return encoder;
}

}  // namespace

std::string encodeMp3(const Track& track, Channels channels) {
    constexpr int flushSize = 7200;
    const Encoder encoder = openEncoder(channels);
    const auto length = static_cast<int>(track.left.size());
    // LAME asks for 1.25 bytes a sample plus 7200 in the worst case, and the flush gets another
    // 7200. For 48000 samples that makes 74400 bytes, of which the body may fill 67200.
    std::vector<unsigned char> bytes(track.left.size() * 5 / 4 + 2 * flushSize);
    const int body = lame_encode_buffer_ieee_float(encoder.get(), track.left.data(), track.right.data(), length,
                                                   bytes.data(), static_cast<int>(bytes.size()) - flushSize);
    // A failed body is passed on as the tail, so that the one check below covers both calls.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, flushSize);
    if (tail < 0) throw std::runtime_error("the MP3 encoder failed");
    // The first frame was only a placeholder; the lengths it must state are known after the flush
    // and not before.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace sound
