#pragma once

#include "core/Engine.h"
#include "core/records/SocialRecords.h"

namespace kvor {

/// One line of the chat strip: the speaker's name, then the text, wrapped.
class ChatMessage : public Node {
public:
    static Ref<ChatMessage> create(const TChatMessage& line);
    explicit ChatMessage(const TChatMessage& line);
};

}  // namespace kvor
