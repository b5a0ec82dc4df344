#pragma once

#include "core/records/SocialRecords.h"
#include "core/widgets/ModalLayer.h"

namespace kvor {

/// The popup with the server's announcements, laid out around its own position.
class CAnnouncement : public ModalLayer {
public:
    static Ref<CAnnouncement> create();
    CAnnouncement();
    bool init();

    /// Lists the announcements, the first on top, and pops the panel in.
    void InitData(const std::vector<TAnnouncement>& announcements);
    void onExit() override;

private:
    void buildPanel();
    void buildButtons();

    Node* content_ = nullptr;
};

}  // namespace kvor
