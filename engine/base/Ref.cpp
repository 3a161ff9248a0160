/*
 * Counts owners in an integer that starts at one for the creator, and deletes the object when
 * release() brings it to zero.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

Ref::Ref() : _referenceCount(1) {}

Ref::~Ref() = default;

void Ref::retain()
{
    // A plain increment, not atomic, so one object's count must stay on one thread.
    ++_referenceCount;
}

void Ref::release()
{
    if (_referenceCount == 0) {
        log("Ref::release: object %p released too many times", static_cast<void*>(this));
        return;
    }
    --_referenceCount;
    if (_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    PoolManager::getInstance()->getCurrentPool()->addObject(this);
    return this;
}

} // namespace engine
