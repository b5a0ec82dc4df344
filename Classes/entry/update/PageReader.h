#pragma once

#include "engine/io/SaxParser.h"
#include "entry/update/CurlHttp.h"

namespace kvor {

/// Base of the update thread's readers of XML pages. A malformed page gives what came before the fault.
class PageReader : public CurlHttp::Delegate, public engine::SaxDelegate {
public:
    void OnReceiveData(const std::string& bytes) override { engine::parseXml(bytes, *this); }

protected:
    /// Whether the transfer succeeded, whatever the page held.
    bool read(const std::string& url) { return CurlHttp::getInstance()->Start(url, *this); }
};

/// "" for an attribute that is missing.
inline std::string GetProperty(const engine::XmlAttributes& attributes, std::string_view name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
}

}  // namespace kvor
