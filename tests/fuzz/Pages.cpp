// The pages read before the login: the version page, the server-list page and the update's manifest. The
// first byte chooses the reader, the rest is the page.

#include <atomic>
#include <cstdint>
#include <stop_token>
#include <string>

#include "entry/update/GameServerList.h"
#include "entry/update/GameUpate.h"
#include "entry/update/ServerManager.h"
#include "tests/fuzz/GameSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    fuzz::prepareGame();
    const std::string page(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: kvor::ServerManager().OnReceiveData(page); break;
        case 1: kvor::GameServerList().OnReceiveData(page); break;
        default: {
            std::atomic<bool> waiting = false;
            kvor::GameUpate(std::stop_token(), waiting).OnReceiveData(page);
        }
    }
    fuzz::endInput();
    return 0;
}
