/*
 * Feeds short XML documents to the parser and compares the events its delegate receives. The
 * delegate writes elements as nested brackets with their attributes and text inside, so one string
 * shows content and order.
 */
#include <gtest/gtest.h>

#include "engine/io/SaxParser.h"

namespace engine {
namespace {

struct Transcript : SaxDelegate {
    void startElement(const std::string& name, const XmlAttributes& attributes) override {
        // Lets a test throw from inside the parser's callback.
        if (name == "bomb")
            throw std::runtime_error(name);
        seen += "(" + name;
        for (const auto& [key, value] : attributes)
            seen += " " + key + "=" + value;
    }
    void endElement(const std::string&) override { seen += ")"; }
    void textHandler(const std::string& text) override { seen += "[" + text + "]"; }

    std::string seen;
};

TEST(SaxParserTest, ReadsOnlyItsBufferAndJoinsText) {
    const std::string_view buffer = "<a id='1'><b>x &amp; y</b></a>beyond";
    Transcript transcript;
    // The view ends before "beyond" with no terminating zero there, so the parser has to respect
    // its length.
    EXPECT_TRUE(parseXml(buffer.substr(0, buffer.find("beyond")), transcript));
    // The entity in the middle must not split the text into several pieces.
    EXPECT_EQ(transcript.seen, "(a id=1(b[x & y]))");
}

TEST(SaxParserTest, ReportsMalformedDocumentsAndPassesExceptionsOn) {
    Transcript transcript;
    for (const char* document : {"", "<a><b>", "<a></b>", "not xml"})
        EXPECT_FALSE(parseXml(document, transcript)) << document;
    // An exception from the delegate must come out as it is, not turn into a false result.
    EXPECT_THROW(parseXml("<a><bomb/></a>", transcript), std::runtime_error);
}

}  // namespace
}  // namespace engine
