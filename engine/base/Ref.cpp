#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed: a static `Ref` may let go during exit, after this file's statics are gone.
std::vector<const RefCounted*>& abandonedObjects() {
    static auto* objects = new std::vector<const RefCounted*>;
    return *objects;
}

}  // namespace

RefCounted::~RefCounted() {
    if (watchCell_)
        *watchCell_ = nullptr;
}

void RefCounted::abandon() const {
    if (!std::exchange(queued_, true))
        abandonedObjects().push_back(this);
}

const std::shared_ptr<const RefCounted*>& RefCounted::watchCell() const {
    if (!watchCell_)
        watchCell_ = std::make_shared<const RefCounted*>(this);
    return watchCell_;
}

void collectUnreferenced() {
    auto& objects = abandonedObjects();
    // Indexed: a destructor abandons what it owned, which joins the end of the list.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const RefCounted* object = objects[i];
        if (object->references_ == 0)
            delete object;
        else
            object->queued_ = false;
    }
    objects.clear();
}

}  // namespace engine
