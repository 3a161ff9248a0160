#pragma once

#include "engine/nodes/Scene.h"

#include <memory>

namespace engine
{
class EventListenerKeyboard;
class Label;
}

class ResourceContent;

// The main menu's stand-in until the menu planet exists: a dark scene with the game's version
// text; Escape ends the game.
class PlaceholderMenuScene final : public engine::Scene
{
public:
    /// Takes the loaded content over (it may be null). Null when init fails.
    static PlaceholderMenuScene* create(ResourceContent* content);

    ~PlaceholderMenuScene() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    engine::Label* getVersionLabel() const { return _versionLabel; }
    /// The text shown: the settings' version text.
    static std::string versionText();

private:
    explicit PlaceholderMenuScene(ResourceContent* content);

    std::unique_ptr<ResourceContent> _content;
    engine::Label* _versionLabel = nullptr;
    engine::EventListenerKeyboard* _keyListener = nullptr;
};
