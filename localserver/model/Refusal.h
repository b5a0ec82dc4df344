#pragma once

#include "localserver/protocol/Code.h"
#include "localserver/protocol/Message.h"

namespace localserver {

/// Thrown to refuse the running request: its changes are undone and its reply carries the code.
struct Refusal {
    Code code;
    Message details{};
};

inline void require(bool condition, Code otherwise) {
    if (!condition)
        throw Refusal{otherwise};
}

}  // namespace localserver
