#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/source/SourceError.h"

namespace packer {

/// Runs the work and puts the place in front of its errors; nested uses yield the trail through templates.
template <class Work>
auto atLine(const Location& where, Work work) {
    try {
        return work();
    } catch (const std::runtime_error& error) {
        throw SourceError(where, error.what());
    }
}

/// Gathers the errors of many statements, so that one run reports them all.
class Problems {
public:
    template <class Work>
    void attempt(Work work) {
        try {
            work();
        } catch (const std::runtime_error& error) {
            report_ += (report_.empty() ? "" : "\n") + std::string(error.what());
        }
    }

    template <class Work>
    void attempt(const Location& where, Work work) {
        attempt([&] { atLine(where, work); });
    }

    void throwIfAny() const {
        if (!report_.empty())
            throw std::runtime_error(report_);
    }

private:
    std::string report_;
};

/// Names that may be defined only once.
class UniqueNames {
public:
    void claim(const std::string& name, const Location& where) {
        if (const auto [first, isNew] = places_.emplace(name, where); !isNew)
            throw std::runtime_error("'" + name + "' is already defined at " + first->second.text());
    }

private:
    std::map<std::string, Location> places_;
};

}  // namespace packer
