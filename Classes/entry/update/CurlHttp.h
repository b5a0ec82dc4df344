#pragma once

#include "core/Engine.h"

namespace kvor {

/// Blocking HTTP transfers for the update worker.
class CurlHttp {
public:
    static void deleteInstance();
};

}  // namespace kvor
