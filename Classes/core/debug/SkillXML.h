#pragma once

#include <memory>
#include <string>

class TiXmlDocument;
class TiXmlElement;

namespace kvor {

/// A developer's look into a plain skill file. The game's own skill table is `GlobalData::skillTable`.
class SkillXML {
public:
    static SkillXML* getInstance();

    SkillXML();
    ~SkillXML();

    /// Loads the file in place of the last one and gives its first record, or null.
    const TiXmlElement* initXML(const std::string& file);
    /// Logs the name and text of each child element.
    static void printAllNode(const TiXmlElement& element);

private:
    std::unique_ptr<TiXmlDocument> document_;
};

}  // namespace kvor
