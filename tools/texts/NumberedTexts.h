#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/source/Problems.h"
#include "tools/source/SourceFile.h"

namespace packer {

/// The interface's texts by number, gathered from lines such as `31001 Notice`.
class NumberedTexts {
public:
    void add(const std::vector<SourceLine>& file, Problems& problems);
    std::string xml() const;

private:
    std::map<int, std::string> texts_;
    UniqueNames numbers_;
};

}  // namespace packer
