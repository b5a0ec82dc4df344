#include "entry/update/CurlHttp.h"

namespace kvor {

void CurlHttp::deleteInstance() {
    // TODO: not built yet
}

}  // namespace kvor
