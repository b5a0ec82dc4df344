/*
 * Describes a picture as a size, a state and layers, and declares the composer that draws it.
 * compose() is the way in; the private methods call one another down through nested layers and
 * pictures.
 */
#pragma once

#include "tools/pictures/BasicLayers.h"
#include "tools/source/Script.h"

namespace packer {

/// A picture as its source describes it.
struct Design {
    Extent size;
    // "pressed" makes the picture shrink; layers can also read the state as a variable.
    std::string state;
    std::vector<Step> layers;
    Values variables;
};

/// Turns the layers of one picture into SVG. It borrows what it is constructed with.
class Composer {
public:
    using Designs = std::map<std::string, Design>;

    Composer(const Script& script, const ArtSupplies& supplies, const Designs& designs)
        : script_(script), supplies_(supplies), designs_(designs) {}

    std::string compose(const Design& design);

private:
    Scope scopeFor(Extent box, Values variables = {}) const;
    std::string drawLayers(const std::vector<Step>& layers, const Scope& scope);
    std::string drawLayer(const Step& layer, const Scope& scope);
    std::string drawContent(const std::string& name, Call call, Extent box, const Location& where);
    std::string drawPicture(const std::string& name, Extent box);
    std::string drawScatter(Call call, Extent box, const Location& where);
    std::string clipped(const std::string& content, double radius, Extent box);
    std::string filtered(const std::string& content, const std::string& effects, double reach, Extent box);
    std::string newId() { return "layer" + std::to_string(++idCount_); }

    // These are references, so the script, supplies and designs must outlive the composer.
    const Script& script_;
    const ArtSupplies& supplies_;
    const Designs& designs_;
    // Set by compose() and kept for the pictures nested in that design.
    std::string state_;
    // Not reset between designs, so ids depend on what the object composed before.
    int idCount_ = 0;
    int depth_ = 0;
};

}  // namespace packer
