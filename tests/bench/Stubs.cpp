#include "tests/bench/Bench.h"
namespace bench {
void measureFrames() {}
void measureSprites() {}
void measureFirstFrame() {}
void measureScreens() {}
}
