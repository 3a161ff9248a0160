/*
 * Reads a JSON description into a sequence of sound commands that the caller owns. create picks
 * the form of the description and createCommand checks and builds each element, returning null for
 * one it cannot use, which addCommand then drops.
 */
#include "media/soundplaces/SoundPlaceCommandJsonFactory.h"

#include "media/soundplaces/SequenceSoundPlaceCommand.h"
#include "media/soundplaces/Sound2dPlaceCommand.h"
#include "world/objects/BaseWorldObject.h"

SoundPlaceCommandJsonFactory::SoundPlaceCommandJsonFactory(const Json::Value& description, BaseWorldObject* owner,
                                                           b2Body* body)
    : _description(description), _owner(owner), _body(body)
{
}

BaseSoundPlaceCommand* SoundPlaceCommandJsonFactory::create()
{
    if (!_description.isObject())
        return nullptr;
    // "Commands" wins when both keys are present. If it is not an array, the result is an empty
    // sequence; null comes back only when neither key exists or the description is not an object.
    if (_description.isMember("Commands"))
    {
        auto* root = new SequenceSoundPlaceCommand(_owner);
        const Json::Value& commands = _description["Commands"];
        if (commands.isArray())
            for (const Json::Value& element : commands)
                root->addCommand(createCommand(element));
        return root;
    }
    if (_description.isMember("Sound"))
    {
        auto* root = new SequenceSoundPlaceCommand(_owner);
        root->addCommand(createCommand(_description["Sound"]));
        return root;
    }
    return nullptr;
}

BaseSoundPlaceCommand* SoundPlaceCommandJsonFactory::createCommand(const Json::Value& element)
{
    if (!element.isObject() || !_owner)
        return nullptr;
    const Json::Value& type = element["Type"];
    // "Type" may be left out, but if present it must be the string "Sound".
    if (!type.isNull() && (!type.isString() || type.asString() != "Sound"))
        return nullptr;
    const Json::Value& resource = element["Resource"];
    if (!resource.isString())
        return nullptr;
    const std::string id = resource.asString();
    BaseSound* sound = _body ? _owner->createSoundOnBody(_body, id, false)
                             : _owner->createSoundOnNode(_owner->getMainNode(), id, false);
    return new Sound2dPlaceCommand(_owner, id, sound);
}
