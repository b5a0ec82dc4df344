// The byte-coded card records of the card list, with which the server overrides the card and skill tables.

#include "server/replies/CardRecords.h"

#include <cstdint>
#include <string>

#include "tests/fuzz/GameSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::prepareGame();
    const std::string source(reinterpret_cast<const char*>(data), size);
    for (const std::string_view body : kvor::analysisStr(source))
        kvor::analysisCard(body);
    fuzz::endInput();
    return 0;
}
