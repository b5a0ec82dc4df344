#pragma once

#include "core/Engine.h"

namespace kvor {

/// The league's front page, which shows the season's cards and sells the entry ticket.
class PvpStartLayer : public Layer {
public:
    static Ref<PvpStartLayer> create();
    PvpStartLayer();

private:
    void addLine(const std::string& line, float fontSize, float fromTop);
    static void openCatalogue();
    static void offerTicket();
};

}  // namespace kvor
