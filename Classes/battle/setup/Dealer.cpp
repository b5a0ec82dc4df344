/*
 * Keeps one generator for dealing, seeded from the system on first use; seedDealer makes its
 * sequence repeatable.
 */
#include "battle/setup/Dealer.h"

#include <random>

namespace kvor {
namespace {

std::mt19937& dealer() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace

card* pickAtRandom(const CardList& cards) {
    return cards.empty() ? nullptr : cards[dealer()() % cards.size()];
}

void seedDealer(unsigned seed) {
    dealer().seed(seed);
}

}  // namespace kvor
