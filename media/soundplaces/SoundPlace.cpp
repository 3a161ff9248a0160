/*
 * Gives a level place a node that follows its physics body and a command tree that plays its
 * sounds. init finds the body, then createView makes the node, schedules the frame step and builds
 * the tree. Subclasses override updatePlace to work out whether the listener is inside and pass
 * the answer to runRoot. The place owns the tree and holds a reference to the node.
 */
#include "media/soundplaces/SoundPlace.h"

#include "app/helpers/GeometryHelpers.h"
#include "engine/nodes/Node.h"
#include "media/soundplaces/BaseSoundPlaceCommand.h"
#include "media/soundplaces/SoundPlaceCommandJsonFactory.h"
#include "app/state/ObjectState.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>

SoundPlace::SoundPlace() = default;

SoundPlace::~SoundPlace()
{
    // The tree goes first, while this object and its node still exist, because sound commands call
    // the owner's removeSound as they are deleted.
    delete _root;
    _root = nullptr;
    if (_mainNode)
    {
        // The scheduled callback captures this, so it must be removed before the object goes.
        _mainNode->unschedule("SoundPlaceUpdate");
        _mainNode->removeFromParent();
        _mainNode->release();
        _mainNode = nullptr;
    }
}

bool SoundPlace::init()
{
    const bool result = BaseWorldObject::init();
    _mainBody = getBodyInfo("MainBody").first;
    return result;
}

bool SoundPlace::createView()
{
    if (!_mainNode)
    {
        _mainNode = engine::Node::create();
        // Balanced by the release in the destructor.
        _mainNode->retain();
        _mainNode->schedule([this](float dt) { updatePlace(dt); }, "SoundPlaceUpdate");
    }
    const Json::Value& properties = getCustomProperties();
    if (properties.isObject() && properties["Active"].isBool())
        _active = properties["Active"].asBool();
    if (!_root)
    {
        // Needs the node made above: with a null body the factory creates sounds on getMainNode.
        SoundPlaceCommandJsonFactory factory(properties, this, nullptr);
        _root = factory.create();
    }
    return true;
}

void SoundPlace::setRootCommand(BaseSoundPlaceCommand* root)
{
    // Without this check, passing the current tree would delete it and keep a dangling pointer.
    if (root == _root)
        return;
    if (_root && _root->getState() == BaseSoundPlaceCommand::STATE_EXECUTING)
        _root->stop();
    delete _root;
    _root = root;
}

void SoundPlace::followMainBody()
{
    if (!_mainNode || !_mainBody)
        return;
    const BodyUserData* data = BodyUserData::of(_mainBody);
    if (!data)
        return;
    _mainNode->setPosition(metersToPixels(data->renderedX, data->renderedY));
    // The sign flips between the physics angle and the node's: 0.5 radians becomes about -28.6
    // degrees.
    _mainNode->setRotation(-data->renderedAngle * kRadiansToDegrees);
}

// The base step only moves the node; the area and radial places also call runRoot.
void SoundPlace::updatePlace(float)
{
    followMainBody();
}

void SoundPlace::runRoot(bool inside, float dt)
{
    if (!_root)
        return;
    const int state = _root->getState();
    if (!inside)
    {
        if (state == BaseSoundPlaceCommand::STATE_EXECUTING)
            _root->stop();
        return;
    }
    // A tree that finished while the listener stays inside starts again on the next frame, so a
    // finished sequence loops. The frame that starts it does not update it.
    if (state == BaseSoundPlaceCommand::STATE_EXECUTING)
        _root->update(dt);
    else
        _root->start();
}

ObjectState* SoundPlace::save()
{
    Json::Value state(Json::objectValue);
    state["_active"] = _active;
    return new ObjectState(state, &getStateKey());
}

// A place made inactive keeps quiet; one made (or kept) active starts its tree afresh, and the
// next frame stops it again when the listener is outside.
bool SoundPlace::load(ObjectState* state)
{
    if (!state)
        return false;
    const Json::Value value = state->getState();
    // A missing or non-boolean "_active" counts as inactive, whereas a null state returns early
    // and changes nothing.
    const bool saved = value.isObject() && value["_active"].isBool() ? value["_active"].asBool() : false;
    if (_root)
    {
        if (!saved)
        {
            if (_root->getState() == BaseSoundPlaceCommand::STATE_EXECUTING)
                _root->stop();
        }
        else
        {
            _root->start();
        }
    }
    _active = saved;
    return true;
}

void SoundPlace::enableProcessing(std::string, float)
{
    if (_root && _root->isPaused())
        _root->setPaused(false);
}

void SoundPlace::disableProcessing(std::string, float)
{
    if (_root && _root->getState() == BaseSoundPlaceCommand::STATE_EXECUTING)
        _root->setPaused(true);
}
