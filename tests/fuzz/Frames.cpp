// The game connection's reading of the server's byte stream: frames, then the message text in each.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "server/ServiceMessage.h"
#include "server/transport/Frame.h"

namespace {

using namespace kvor;

void readMessage(const std::string& text) {
    const ServiceMessage message = parseMessageText(text);
    (void)getFunctionName(text);
    (void)parseMessageText(buildMessageText(message));
    (void)message.resultCode();
    for (const auto& [key, value] : message.items()) {
        (void)message.number64(key);
        (void)message.records(key, ";", "|");
        (void)message.list(key, "$").numbers();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    FrameReader whole;
    const FrameReader::Result atOnce = whole.feed(bytes);

    // However the stream arrives in pieces, the same texts come out of it. The first byte sets their size.
    const std::size_t piece = size == 0 ? 1 : 1 + data[0] % 23;
    FrameReader pieces;
    FrameReader::Result inPieces;
    for (std::size_t at = 0; at < size && !inPieces.corrupt; at += piece) {
        FrameReader::Result result = pieces.feed(bytes.substr(at, piece));
        inPieces.texts.insert(inPieces.texts.end(), result.texts.begin(), result.texts.end());
        inPieces.corrupt = result.corrupt;
    }
    if (inPieces.texts != atOnce.texts || inPieces.corrupt != atOnce.corrupt ||
        pieces.bufferedBytes() != whole.bufferedBytes())
        std::abort();

    for (const std::string& text : atOnce.texts) {
        if (text.size() + 6 > kMaxInboundFrame)
            std::abort();
        readMessage(text);
    }
    return 0;
}
