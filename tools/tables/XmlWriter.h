#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace packer {

/// Collects the records of a table file.
class XmlWriter {
public:
    struct Field {
        Field(std::string_view name, std::string value) : name(name), value(std::move(value)) {}
        Field(std::string_view name, int value) : name(name), value(std::to_string(value)) {}

        std::string_view name;
        std::string value;
    };

    /// Empty fields are left out. The children stand after the fields.
    void add(std::string_view element, std::initializer_list<Field> fields);
    void add(std::string_view element, std::initializer_list<Field> fields, const XmlWriter& children);

    std::string document() const;

private:
    std::string records_;
};

}  // namespace packer
