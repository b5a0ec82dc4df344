#include "entry/account/WendaroServer.h"

#include <memory>

namespace kvor {
namespace {

std::unique_ptr<WendaroServer> instance;

}  // namespace

WendaroServer* WendaroServer::GetInstance() {
    if (!instance)
        instance = std::make_unique<WendaroServer>();
    return instance.get();
}

void WendaroServer::DeleteInstance() {
    instance.reset();
}

}  // namespace kvor
