/*
 * Decides by distance whether the listener hears a place. createView turns the radius from level
 * data into points, and each scheduled updatePlace compares it with the gap between the listener
 * and the main node. The result goes to the base class's runRoot, which drives the command tree.
 */
#include "media/soundplaces/RadialSoundPlace.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/state/GameSettings.h"
#include "engine/nodes/Node.h"
#include "media/soundplaces/SequenceSoundPlaceCommand.h"
#include "media/soundplaces/Sound2dPlaceCommand.h"

#include <cmath>
#include <cstdio>
#include <json/value.h>

bool RadialSoundPlace::createView()
{
    const bool result = SoundPlace::createView();
    const Json::Value& properties = getCustomProperties();
    // Without a numeric "Radius" the value is left alone, and its default of 0 means heard
    // everywhere.
    if (properties.isObject() && properties["Radius"].isNumeric())
        _radius = properties["Radius"].asFloat() * static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
    return result;
}

void RadialSoundPlace::updatePlace(float dt)
{
    // Runs before the distance test, so the node already has this frame's position, and also keeps
    // an inactive place's node in step.
    followMainBody();
    if (!_active)
        return;
    bool inside = _radius == 0.0f;
    if (!inside && _mainNode)
    {
        const engine::Vec2 position = _mainNode->getPosition();
        const float dx = _listenerPosition.x - position.x;
        const float dy = _listenerPosition.y - position.y;
        // The edge counts as inside: offsets of 30 and 40 give 50, which a radius of 50 still
        // accepts.
        inside = std::sqrt(dx * dx + dy * dy) <= _radius;
    }
    runRoot(inside, dt);
}

std::string RadialSoundPlace::getDebugText()
{
    const engine::Vec2 position = _mainNode ? _mainNode->getPosition() : engine::Vec2(0.0f, 0.0f);
    const engine::Vec2 source = pixelsToMeters(position.x, position.y);
    const engine::Vec2 listener = pixelsToMeters(_listenerPosition.x, _listenerPosition.y);
    // Uses the unconverted positions, so the printed distance is in points and compares directly
    // with getRadius, while the two positions are printed in metres.
    const float dx = _listenerPosition.x - position.x;
    const float dy = _listenerPosition.y - position.y;
    const int state = _root ? _root->getState() : BaseSoundPlaceCommand::STATE_FINISHED;
    char text[512];
    std::snprintf(text, sizeof(text),
                  "Source Position : (%.3f, %.3f)\nListener position: (%.3f, %.3f)\nDistance to Listener: (%.3f)\n"
                  "State: %s\n",
                  source.x, source.y, listener.x, listener.y, std::sqrt(dx * dx + dy * dy),
                  BaseSoundPlaceCommand::stateName(state));
    std::string result = text;
    if (auto* sequence = dynamic_cast<SequenceSoundPlaceCommand*>(_root))
        if (auto* sound = dynamic_cast<Sound2dPlaceCommand*>(sequence->getCurrentCommand()))
            result += "Current Sound : " + sound->getName() + "\n";
    return result;
}
