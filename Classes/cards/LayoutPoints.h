#pragma once

#include "core/GlobalData.h"

namespace kvor {

/// A named point of a layout table; a missing one is a defect of the table.
inline Point layoutPoint(const xmlPos& table, const std::string& name) {
    if (const xmlPosData* point = table.find(name))
        return {point->positionX, point->positionY};
    logError("The layout has no point %s", name.c_str());
    return {};
}

}  // namespace kvor
