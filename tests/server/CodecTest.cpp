/*
 * Checks the two layers of the wire format apart from any socket: binary frames, and the
 * comma-separated text inside them. Requests go through enNetPack, while replies are cut into
 * pieces and fed to a FrameReader, which holds an unfinished frame from one feed to the next. The
 * message tests then build text from keys and values, parse it back and read single fields, lists
 * and records from it.
 */
#include <gtest/gtest.h>

#include "server/ServiceMessage.h"
#include "server/transport/Frame.h"

namespace kvor {
namespace {

using namespace std::string_literals;
using Texts = std::vector<std::string>;
using Items = std::map<std::string, std::string>;

TEST(Frame, RequestsCarrySevenHeaderBytes) {
    // The length counts the header too and has its low byte first: 7 + 6 characters = 13, or 0D
    // 00.
    EXPECT_EQ(enNetPack("n:menu"), "\x0D\x00\xFF\xFF\xFF\xFF\x00n:menu"s);
    // 32760 + 7 = 32767, the largest signed 16-bit number; one character more gives no frame.
    EXPECT_EQ(enNetPack(std::string(32760, 'x'))->substr(0, 2), "\xFF\x7F");
    EXPECT_FALSE(enNetPack(std::string(32761, 'x')));
}

TEST(Frame, AStreamGivesTheSameTextsHoweverItIsCut) {
    const std::string longText(200, 'x');
    // Frames from the server have six header bytes: 9 = 6 + 3, 6 = 6 + 0 and CE = 206 = 6 + 200.
    const std::string stream = "\x09\x00....n:a"s + "\x06\x00...."s + "\xCE\x00...."s + longText;
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameReader reader;
        Texts texts;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            for (const std::string& text : reader.feed(stream.substr(at, piece)).texts)
                texts.push_back(text);
        }
        EXPECT_EQ(texts, (Texts{"n:a", "", longText})) << piece;
        EXPECT_EQ(reader.bufferedBytes(), 0u);
    }
}

TEST(Frame, AnImpossibleLengthEndsTheStreamAfterTheGoodFrames) {
    // 0 and 5 are less than the header itself, and 0x7531 = 30001 is one above the largest length
    // accepted.
    for (const std::string& length : {"\x00\x00"s, "\x05\x00"s, "\x31\x75"s, "\xFF\xFF"s}) {
        FrameReader reader;
        const auto result = reader.feed("\x09\x00....n:a"s + length + "rest");
        EXPECT_TRUE(result.corrupt);
        EXPECT_EQ(result.texts, Texts{"n:a"});
        EXPECT_EQ(reader.bufferedBytes(), 0u);
    }
    EXPECT_EQ(FrameReader().feed("\x30\x75" + std::string(29998, 'x')).texts.size(), 1u);
}

TEST(MessageText, IsWrittenInByteOrderOfTheKeys) {
    EXPECT_EQ(buildMessageText({{"n", "sign"}, {"bind", -1}, {"Uin", 5'000'000'000}, {"cards", ""}}),
              "Uin:5000000000,bind:-1,cards:,n:sign");
    EXPECT_EQ(buildMessageText({}), "");
}

TEST(MessageText, KeepsOnlyItemsOfAKeyAndAValue) {
    const std::vector<std::pair<std::string, Items>> cases{
        {"n:a,,result:0,", {{"n", "a"}, {"result", "0"}}},
        {"time:12:30,empty:,bare,:x", {}},
        {"k:1,k:2", {{"k", "2"}}},
        {R"(a\,b:c\:d)", {{R"(a\,b)", R"(c\:d)"}}},
        {"bytes:a\0b"s, {{"bytes", "a\0b"s}}},
    };
    for (const auto& [text, items] : cases)
        EXPECT_EQ(parseMessageText(text).items(), items) << text;
    // The piece with two colons is skipped, and the first n wins here, whereas the parsed map
    // keeps the last of a repeated key.
    EXPECT_EQ(getFunctionName("n:a:b,content:x,n:chat,n:sign"), "chat");
}

TEST(MessageText, WhatIsMissingReadsAsEmptyOrZero) {
    const ServiceMessage reply = parseMessageText("list:7|9000000000|1$2;8,result:ok");
    const auto records = reply.records("list", ";", "|");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].number64(1), 9'000'000'000);
    EXPECT_EQ(records[0].list(2, "$").numbers(), (std::vector{1, 2}));
    EXPECT_EQ(records[1].text(1), "");
    EXPECT_EQ(records[1].number(5), 0);
    EXPECT_TRUE(reply.list("absent", "|").empty());
    // A result that is no number reads as 0, so the code alone does not tell success.
    EXPECT_EQ(reply.resultCode(), 0);
    EXPECT_FALSE(reply.succeeded());
}

}  // namespace
}  // namespace kvor
