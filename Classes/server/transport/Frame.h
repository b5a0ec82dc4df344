#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every message travels in a frame that begins with its own length, 16 bits, low byte first. The header is
// seven bytes long towards the server and six bytes long from it.

namespace kvor {

inline constexpr std::size_t kMaxOutboundFrame = 32767;
inline constexpr std::size_t kMaxInboundFrame = 30000;

/// The frame of a request text; nothing when the text is too long for one.
std::optional<std::string> enNetPack(std::string_view text);

/// Cuts the server's byte stream into message texts.
class FrameReader {
public:
    struct Result {
        std::vector<std::string> texts;
        /// An impossible length followed those texts. The reader is empty again, but this stream is lost.
        bool corrupt = false;
    };

    Result feed(std::string_view bytes);
    /// Forgets the start of an incomplete frame.
    void clear() { buffer_.clear(); }
    std::size_t bufferedBytes() const { return buffer_.size(); }

private:
    std::string buffer_;
};

}  // namespace kvor
