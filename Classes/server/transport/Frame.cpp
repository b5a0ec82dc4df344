/*
 * Packs request texts into length-prefixed frames and cuts the incoming byte stream back into
 * texts. `feed` keeps an unfinished frame in its buffer until later bytes complete it, so reads
 * may split or join frames anywhere. After a corrupt result, or when the stream changes, the
 * caller must start over with a new stream.
 */
#include "server/transport/Frame.h"

namespace kvor {
namespace {

constexpr std::size_t kLengthBytes = 2;
constexpr std::size_t kInboundHeader = 6;
// The size is given explicitly because the marker ends in a zero byte, which a plain C string
// would lose.
constexpr std::string_view kOutboundMarker{"\xFF\xFF\xFF\xFF\x00", 5};

// Needs at least two bytes. The unsigned casts keep bytes above 0x7F from turning negative: 2C 01
// gives 300.
std::size_t frameLength(std::string_view frame) {
    return static_cast<unsigned char>(frame[0]) | static_cast<unsigned char>(frame[1]) << 8;
}

}  // namespace

std::optional<std::string> enNetPack(std::string_view text) {
    // The length counts itself and the marker: "hi" gives 2 + 5 + 2 = 9, sent as 09 00. The
    // longest text is thus 32760 bytes.
    const std::size_t length = kLengthBytes + kOutboundMarker.size() + text.size();
    if (length > kMaxOutboundFrame)
        return std::nullopt;

    std::string frame{static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)};
    frame += kOutboundMarker;
    frame += text;
    return frame;
}

FrameReader::Result FrameReader::feed(std::string_view bytes) {
    buffer_ += bytes;

    Result result;
    std::string_view rest = buffer_;
    while (rest.size() >= kLengthBytes) {
        const std::size_t length = frameLength(rest);
        // A length below the header size would make the subtraction below wrap around, and 0 would
        // never advance the loop.
        if (length < kInboundHeader || length > kMaxInboundFrame) {
            clear();
            result.corrupt = true;
            return result;
        }
        if (length > rest.size())
            break;
        result.texts.emplace_back(rest.substr(kInboundHeader, length - kInboundHeader));
        rest.remove_prefix(length);
    }
    // Done after the loop because `rest` points into the buffer.
    buffer_.erase(0, buffer_.size() - rest.size());
    return result;
}

}  // namespace kvor
