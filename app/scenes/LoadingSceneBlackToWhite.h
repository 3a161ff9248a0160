#pragma once

#include "app/scenes/LoadingScene.h"

// The loading scene after the logo: an empty screen between the logo's black fade and the white one.
class LoadingSceneBlackToWhite final : public LoadingScene
{
public:
    /// A new scene holding the loading layer; takes the manager over.
    static engine::Scene* createScene(LoadingSceneManager* manager);

    explicit LoadingSceneBlackToWhite(LoadingSceneManager* manager) : LoadingScene(manager) {}
    ~LoadingSceneBlackToWhite() override;

    void loadScene() override;
    void finishLoadingResource() override;
};
