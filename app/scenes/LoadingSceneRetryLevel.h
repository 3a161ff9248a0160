#pragma once

#include "app/scenes/LoadingScene.h"

// The loading scene of a restart: an empty screen while the level loads again.
class LoadingSceneRetryLevel final : public LoadingScene
{
public:
    /// A new scene holding the loading layer; takes the manager over.
    static engine::Scene* createScene(LoadingSceneManager* manager);

    explicit LoadingSceneRetryLevel(LoadingSceneManager* manager) : LoadingScene(manager) {}
    ~LoadingSceneRetryLevel() override;

    void loadScene() override;
    void finishLoadingResource() override;
};
