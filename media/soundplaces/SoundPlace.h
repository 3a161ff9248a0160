#pragma once

#include "engine/math/Vec2.h"
#include "world/objects/BaseWorldObject.h"

class BaseSoundPlaceCommand;

// A place of a level with its own sounds, which play while the listener is inside it. The level
// tells it every step where the listener (the camera) is and how far it zooms.
class SoundPlace : public BaseWorldObject
{
public:
    SoundPlace();
    ~SoundPlace() override;

    /// Finds the main body.
    bool init() override;
    engine::Node* getMainNode() override { return _mainNode; }
    /// Makes the main node, schedules the per-frame step ("SoundPlaceUpdate") and builds the
    /// command tree from the place's properties.
    bool createView() override;
    int getType() override { return 0; }
    b2Body* getMainBody() override { return _mainBody; }

    /// Every frame: follows the main body and runs the tree while the listener is inside.
    virtual void updatePlace(float dt);

    // IStateble: {"_active": bool}.
    ObjectState* save() override;
    bool load(ObjectState* state) override;
    bool isStateSaved() override { return true; }
    bool hasPhysicsState() override { return false; }

    // ProcessingSwitchable
    void enableProcessing(std::string group, float value) override;
    void disableProcessing(std::string group, float value) override;

    /// Engine points.
    void setListenerPosition(const engine::Vec2& position) { _listenerPosition = position; }
    void setListenerScale(float scale) { _listenerScale = scale; }
    const engine::Vec2& getListenerPosition() const { return _listenerPosition; }
    float getListenerScale() const { return _listenerScale; }
    bool isActive() const { return _active; }
    void setActive(bool active) { _active = active; }
    BaseSoundPlaceCommand* getRootCommand() const { return _root; }
    /// Replaces the command tree (the debug editor rebuilds it); takes the new one.
    void setRootCommand(BaseSoundPlaceCommand* root);

protected:
    /// Copies the main body's drawn pose onto the main node.
    void followMainBody();
    /// Starts, runs or stops the tree for a listener inside or outside.
    void runRoot(bool inside, float dt);

    BaseSoundPlaceCommand* _root = nullptr;
    engine::Vec2 _listenerPosition;
    float _listenerScale = 1.0f;
    bool _active = true;
    b2Body* _mainBody = nullptr;
    engine::Node* _mainNode = nullptr;
};
