#include "engine/base/Object.h"

#include "engine/base/Immortal.h"

#include <vector>

namespace engine {
namespace {

struct Pool {
    std::vector<const Object*> objects;
};

/// The count of an object in its destructor: far enough from zero that passing holds cannot free it twice.
constexpr int dying = -1'000'000;

} // namespace

Object::~Object() = default;

void Object::release() const {
    if (--references_ != 0)
        return;
    references_ = dying;
    alive_.reset();
    delete this;
}

std::weak_ptr<const void> Object::lifetime() const {
    if (!alive_ && references_ > 0)
        alive_ = std::make_shared<char>();
    return alive_;
}

void autorelease::add(const Object* object) {
    immortal<Pool>().objects.push_back(object);
}

void autorelease::drain() {
    auto& objects = immortal<Pool>().objects;
    while (!objects.empty()) {
        for (const Object* object : std::exchange(objects, {}))
            object->release();
    }
}

} // namespace engine
