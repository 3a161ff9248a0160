#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

/// Objects autoreleased during one frame; the director clears it at the end of each frame.
class AutoreleasePool final {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void addObject(Ref* object);
    /// Releases every object once; objects autoreleased while clearing land in the next round.
    void clear();
    bool contains(Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
    std::vector<Ref*> _releasing;
};

/// The stack of pools (one is always there).
class PoolManager final {
public:
    static PoolManager* getInstance();

    AutoreleasePool* getCurrentPool() const { return _pools.back(); }
    /// Pushes a pool for a scope that wants its own; pop clears and deletes it.
    void push();
    void pop();

    PoolManager(const PoolManager&) = delete;
    PoolManager& operator=(const PoolManager&) = delete;

private:
    PoolManager();
    ~PoolManager();

    std::vector<AutoreleasePool*> _pools;
};

} // namespace engine
