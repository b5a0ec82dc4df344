#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

using XmlAttributes = std::map<std::string, std::string, std::less<>>;

/// Receives the pieces of an XML document in order.
class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;

    virtual void startElement(const std::string& name, const XmlAttributes& attributes) = 0;
    virtual void endElement(const std::string& /*name*/) {}
    /// All the text between two tags, in one piece.
    virtual void textHandler(const std::string& /*text*/) {}
};

/// Reads UTF-8 XML on any thread. False when the document is malformed; what came before the fault
/// has been delivered. An exception from the delegate ends the reading and reaches the caller.
bool parseXml(std::string_view document, SaxDelegate& delegate);

}  // namespace engine
