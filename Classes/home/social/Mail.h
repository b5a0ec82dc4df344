#pragma once

#include <cstdint>
#include <string>

#include "core/Engine.h"
#include "core/records/SocialRecords.h"

// What the list of mails and the reading screen share.

namespace kvor {

/// Null when `mailList` lacks it.
TMailList* findMail(std::int64_t id);

/// "(Attached: 100 Gold, 5000 Money)", or "" for a mail without attachments.
std::string describeAttachments(const TMailList& mail);

/// Gives the own player what is attached, and says so in a notice.
void creditAttachments(const TMailList& mail);

/// Gives a mail screen its frame and title, and returns its menu, which holds the back button.
Menu* addMailFrame(Node& screen, MenuCallback onBack);

}  // namespace kvor
