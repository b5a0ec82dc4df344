#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/records/CampaignRecords.h"

namespace kvor {

/// The winnings of one run of a sweep, as a row anchored at its centre.
class SweepCell : public Node {
public:
    static Ref<SweepCell> create(const TSweepInfo& info, Size size);
    SweepCell(const TSweepInfo& info, Size size);

    /// Pops the parts in one after another, then posts `Notification::SweepNext`.
    void OnShow();
    /// Opens the details of the card or fragment at a point of the row.
    void OnTouched(Point point) const;

private:
    struct Prize {
        Node* picture;
        int cardId;
    };

    void addTitle(int run);
    void addWinnings(const TSweepInfo& info);
    void addAmount(const char* icon, int amount, float x);
    static void NextSweep();

    Node* title_ = nullptr;
    /// Also when the card table knows none of them.
    bool wonCards_ = false;
    std::vector<Node*> amounts_;
    std::vector<Prize> cards_;
    std::vector<Prize> fragments_;
};

}  // namespace kvor
