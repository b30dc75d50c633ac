// Object identity and lifetime.
#include "engine/core/object.h"

namespace eng {
namespace {
uint64_t NextId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object() : id_(NextId()), life_(std::make_shared<Lifetime>()) {}

Object::~Object() {
    life_->alive = false;
}

}  // namespace eng
