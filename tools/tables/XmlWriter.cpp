#include "tools/tables/XmlWriter.h"

namespace packer {
namespace {

std::string escaped(std::string_view text) {
    std::string result;
    for (const char character : text) {
        switch (character) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            default: result += character;
        }
    }
    return result;
}

std::string enclosed(std::string_view element, const std::string& content) {
    const std::string name(element);
    return "<" + name + ">" + content + "</" + name + ">";
}

}  // namespace

void XmlWriter::add(std::string_view element, std::initializer_list<Field> fields) {
    add(element, fields, {});
}

void XmlWriter::add(std::string_view element, std::initializer_list<Field> fields, const XmlWriter& children) {
    std::string content;
    for (const auto& field : fields) {
        if (!field.value.empty())
            content += enclosed(field.name, escaped(field.value));
    }
    records_ += enclosed(element, content + children.records_) + "\n";
}

std::string XmlWriter::document() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + enclosed("Root", "\n" + records_) + "\n";
}

}  // namespace packer
