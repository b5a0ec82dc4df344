/*
 * Empty bodies: these groups print no figure and simply return.
 */
#include "tests/bench/Bench.h"
namespace bench {


void measureFirstFrame() {}
void measureScreens() {}
}
