#pragma once

#include <string>

#include "core/GlobalData.h"

namespace kvor {

/// The hook for a developer's on-screen warnings; shipped builds show none.
class Debug : public Node {
public:
    static Debug* getSingle() {
        static Debug single;
        return &single;
    }

    static void WarningMes(const std::string& /*message*/) {}

    /// Takes a warning off the root layer.
    static void WarningMesCallBack(Node* warning) {
        warning->setVisible(false);
        if (Node* root = game().getGlobalLayer())
            root->removeChild(warning);
    }
};

}  // namespace kvor
