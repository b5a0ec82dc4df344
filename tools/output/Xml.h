/*
 * Supplies the XML declaration and the escaping of text between tags. Quotes stay as they are, so
 * the escaping is for element content, not attribute values.
 */
#pragma once

#include <string>
#include <string_view>

namespace packer {

inline const std::string kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

inline std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace packer
