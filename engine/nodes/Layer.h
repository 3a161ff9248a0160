#pragma once

#include "engine/nodes/Node.h"

namespace engine {

/// A full-screen container node (its content size is the win size).
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

} // namespace engine
