#include "engine/core/Object.h"

#include <vector>

namespace eng {
namespace {

// Process-wide liveness table: generations[slot] is the generation of the
// object that holds the slot now. Slot 0 is never handed out, so a default
// ObjectId is always dead.
struct Registry {
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> freeSlots;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

void Object::publish() {
    const Registry& r = registry();
    _generations = r.generations.data();
    _generationCount = static_cast<uint32_t>(r.generations.size());
}

Object::Object() {
    Registry& r = registry();
    if (r.freeSlots.empty()) {
        r.generations.push_back(1);
        _id = {static_cast<uint32_t>(r.generations.size() - 1), 1};
        publish();
    } else {
        uint32_t slot = r.freeSlots.back();
        r.freeSlots.pop_back();
        _id = {slot, r.generations[slot]};
    }
}

Object::~Object() {
    Registry& r = registry();
    ++r.generations[_id.slot];
    r.freeSlots.push_back(_id.slot);
}

} // namespace eng
