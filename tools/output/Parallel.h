#pragma once

#include <functional>

namespace packer {

/// Calls `work` with 0 to count - 1 on all cores. The errors of all calls are thrown together at the end.
void forEachInParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace packer
