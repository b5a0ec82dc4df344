/*
 * Feeds a whole XML document to Expat and turns its C callbacks into SaxDelegate calls. Pieces of
 * text pile up in one Reading until the next tag, which delivers them before itself. An exception
 * from the delegate is parked there too and thrown again once Expat has returned.
 */
#include "engine/io/SaxParser.h"

#include <expat.h>

#include <exception>
#include <limits>
#include <memory>
#include <utility>

namespace engine {
namespace {

struct Reading {
    XML_Parser parser;
    SaxDelegate& delegate;
    std::string text{};
    std::exception_ptr failure{};
};

// Exceptions must not unwind through the C library.
template <class Event>
void deliverTag(void* context, Event event) {
    auto& reading = *static_cast<Reading*>(context);
    // Expat may still make a call after being stopped, and the delegate must not see it.
    if (reading.failure)
        return;
    try {
        if (!reading.text.empty())
            reading.delegate.textHandler(std::exchange(reading.text, {}));
        event(reading.delegate);
    } catch (...) {
        reading.failure = std::current_exception();
        XML_StopParser(reading.parser, XML_FALSE);
    }
}

void onStart(void* context, const XML_Char* name, const XML_Char** pairs) {
    deliverTag(context, [&](SaxDelegate& delegate) {
        XmlAttributes attributes;
        for (; *pairs; pairs += 2)
            attributes.emplace(pairs[0], pairs[1]);
        delegate.startElement(name, attributes);
    });
}

void onEnd(void* context, const XML_Char* name) {
    deliverTag(context, [&](SaxDelegate& delegate) { delegate.endElement(name); });
}

void onText(void* context, const XML_Char* text, int length) {
    // Expat may hand over one run of text in several calls, for instance around a line break or an
    // entity, so the pieces are only joined here.
    static_cast<Reading*>(context)->text.append(text, static_cast<std::size_t>(length));
}

}  // namespace

bool parseXml(std::string_view document, SaxDelegate& delegate) {
    document = document.substr(0, document.find('\0'));
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                              XML_ParserFree);
    if (!parser || document.size() > std::numeric_limits<int>::max())
        return false;

    Reading reading{parser.get(), delegate};
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(parser.get(), onText);
    // The final flag makes an unfinished document an error: one that ends with an element still
    // open yields false.
    const XML_Status status = XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE);
    if (reading.failure)
        std::rethrow_exception(reading.failure);
    return status == XML_STATUS_OK;
}

}  // namespace engine
