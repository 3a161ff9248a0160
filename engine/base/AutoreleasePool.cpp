#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

AutoreleasePool::AutoreleasePool()
{
    _objects.reserve(256);
    _releasing.reserve(256);
}

AutoreleasePool::~AutoreleasePool()
{
    clear();
}

void AutoreleasePool::addObject(Ref* object)
{
    _objects.push_back(object);
}

void AutoreleasePool::clear()
{
    // Releasing may autorelease more objects (a scene freeing its children); keep going
    // until the pool is empty so nothing lingers into the next frame.
    while (!_objects.empty()) {
        _releasing.swap(_objects);
        for (Ref* object : _releasing) {
            object->release();
        }
        _releasing.clear();
    }
}

bool AutoreleasePool::contains(Ref* object) const
{
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

PoolManager* PoolManager::getInstance()
{
    static PoolManager instance;
    return &instance;
}

PoolManager::PoolManager()
{
    _pools.push_back(new AutoreleasePool());
}

// The pools go at exit, the innermost first, releasing what they still hold: the director and
// the engine caches are never freed before this, so the objects' destructors still reach them.
PoolManager::~PoolManager()
{
    while (!_pools.empty()) {
        AutoreleasePool* pool = _pools.back();
        pool->clear();
        _pools.pop_back();
        delete pool;
    }
}

void PoolManager::push()
{
    _pools.push_back(new AutoreleasePool());
}

void PoolManager::pop()
{
    if (_pools.size() <= 1) {
        return;
    }
    AutoreleasePool* pool = _pools.back();
    _pools.pop_back();
    delete pool;
}

} // namespace engine
