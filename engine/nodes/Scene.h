#pragma once

#include "engine/nodes/Node.h"

namespace engine {

/// The root of what the director shows; its size is the win size.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    Scene* getScene() const override { return const_cast<Scene*>(this); }

protected:
    Scene() = default;
};

} // namespace engine
