/*
 * Parses one XML file at a time into a document that it keeps. Elements from `initXML` point into
 * that document, so they are valid only until the next call clears it.
 */
#include "core/debug/SkillXML.h"

#include <tinyxml.h>

#include "core/Engine.h"
#include "engine/io/Files.h"

namespace kvor {

SkillXML* SkillXML::getInstance() {
    static SkillXML instance;
    return &instance;
}

SkillXML::SkillXML() : document_(std::make_unique<TiXmlDocument>()) {}

// Defined here because `unique_ptr` needs the complete `TiXmlDocument` to delete it.
SkillXML::~SkillXML() = default;

const TiXmlElement* SkillXML::initXML(const std::string& file) {
    document_->Clear();
    if (!document_->LoadFile(files::fullPath(file).c_str()) || !document_->RootElement())
        return nullptr;
    return document_->RootElement()->FirstChildElement();
}

void SkillXML::printAllNode(const TiXmlElement& element) {
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        logInfo("%s : %s", child->Value(), child->GetText() ? child->GetText() : "");
}

}  // namespace kvor
