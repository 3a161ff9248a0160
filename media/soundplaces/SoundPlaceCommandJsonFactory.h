#pragma once

#include "media/soundplaces/SoundPlaceCommandFactory.h"

#include <json/value.h>

class b2Body;
class BaseWorldObject;

// Builds a command tree from level data: "Commands" (elements of "Type" "Sound" with a
// "Resource"), or one "Sound" object. The sounds follow the body when one is given, else the
// owner's main node.
class SoundPlaceCommandJsonFactory final : public SoundPlaceCommandFactory
{
public:
    SoundPlaceCommandJsonFactory(const Json::Value& description, BaseWorldObject* owner, b2Body* body);

    BaseSoundPlaceCommand* create() override;

private:
    BaseSoundPlaceCommand* createCommand(const Json::Value& element);

    Json::Value _description;
    BaseWorldObject* _owner;
    b2Body* _body;
};
