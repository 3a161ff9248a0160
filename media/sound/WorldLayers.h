#pragma once

#include <string>

namespace engine {
class Node;
}

/// The level world's named layers, as its sounds and vibrations find the main layer.
class WorldLayers
{
public:
    /// The layer of that name; null when the world has none.
    virtual engine::Node* getLayer(const std::string& name) = 0;

protected:
    ~WorldLayers() = default;
};
