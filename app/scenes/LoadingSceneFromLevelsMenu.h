#pragma once

#include "app/scenes/LoadingScene.h"

namespace skeleton
{
class SkeletonAnimation;
}

// The loading scene between levels and to the menu: the lighthouse animation turns while the
// next level loads.
class LoadingSceneFromLevelsMenu final : public LoadingScene
{
public:
    /// A new scene holding the loading layer; takes the manager over.
    static engine::Scene* createScene(LoadingSceneManager* manager);

    explicit LoadingSceneFromLevelsMenu(LoadingSceneManager* manager) : LoadingScene(manager) {}
    ~LoadingSceneFromLevelsMenu() override;

    void loadScene() override;
    void finishLoadingResource() override;

    skeleton::SkeletonAnimation* getAnimation() const { return _animation; }

private:
    skeleton::SkeletonAnimation* _animation = nullptr;
};
