#include "core/platform/SDKDelegate.h"

namespace kvor {
namespace {

std::unique_ptr<SDKDelegate> instance;

}  // namespace

SDKDelegate* SDKDelegate::getInstance() {
    if (!instance)
        instance = std::make_unique<SDKDelegate>();
    return instance.get();
}

void SDKDelegate::setDelegate(std::unique_ptr<SDKDelegate> delegate) {
    if (!delegate)
        return;
    instance = std::move(delegate);
    instance->external = true;
}

void SDKDelegate::deleteInstance() {
    instance.reset();
}

}  // namespace kvor
