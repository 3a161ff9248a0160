/*
 * Converts between a live radial sound place and the editor's record of it, and turns that record
 * into JSON text. Reading flattens the root sequence into a list of sound records; applying builds
 * a new root command from that list and stores the JSON as the place's custom property. Only sound
 * commands take part, in list order, and the radius crosses between points and metres on the way.
 */
#include "debug/editor/soundplaces/RadialSoundPlaceEditing.h"

#include "app/state/GameSettings.h"
#include "debug/editor/soundplaces/RadialSoundPlaceValues.h"
#include "debug/editor/soundplaces/SoundCommandValues.h"
#include "media/soundplaces/RadialSoundPlace.h"
#include "media/soundplaces/SequenceSoundPlaceCommand.h"
#include "media/soundplaces/Sound2dPlaceCommand.h"
#include "media/soundplaces/SoundPlaceCommandEditValuesFactory.h"
#include "world/properties/WorldObjectProperties.h"

#include <json/value.h>
#include <json/writer.h>

namespace
{
float pixelsPerMetre()
{
    return static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
}
} // namespace

std::vector<std::unique_ptr<SoundPlaceCommandValues>> collectSoundCommandValues(BaseSoundPlaceCommand* root)
{
    std::vector<std::unique_ptr<SoundPlaceCommandValues>> commands;
    // A null root or one that is not a sequence gives an empty list, not an error.
    auto* sequence = dynamic_cast<SequenceSoundPlaceCommand*>(root);
    if (sequence == nullptr)
        return commands;
    for (BaseSoundPlaceCommand* child : sequence->getCommands())
    {
        if (auto* sound = dynamic_cast<Sound2dPlaceCommand*>(child))
            commands.push_back(std::make_unique<SoundCommandValues>(sound->getName()));
    }
    return commands;
}

std::unique_ptr<RadialSoundPlaceValues> readRadialSoundPlaceValues(RadialSoundPlace* place)
{
    auto values = std::make_unique<RadialSoundPlaceValues>();
    values->active = place->isActive();
    // The place keeps its radius in points; the scene and the editor speak metres.
    values->radius = place->getRadius() / pixelsPerMetre();
    values->commands = collectSoundCommandValues(place->getRootCommand());
    return values;
}

bool applyRadialSoundPlaceValues(RadialSoundPlace* place, const RadialSoundPlaceValues& values)
{
    // Reverses the division made on reading: at 32 pixels per metre, 160 points are edited as 5
    // and come back as 160.
    place->setRadius(values.radius * pixelsPerMetre());
    place->setActive(values.active);
    std::vector<SoundPlaceEditValue> list;
    for (const auto& command : values.commands)
    {
        // The type check is what makes the static_cast below valid; radialSoundPlaceValuesToJson
        // skips the same records, so tree and text list the same sounds.
        if (command->getType() != SoundCommandValues::kType)
            continue;
        SoundPlaceEditValue value;
        value.kind = SoundPlaceEditValue::kSound;
        value.soundId = static_cast<const SoundCommandValues*>(command.get())->sound;
        list.push_back(value);
    }
    SoundPlaceCommandEditValuesFactory factory(place, list);
    place->setRootCommand(factory.create());
    // A place without main properties still gets its new radius, flag and commands; only the text
    // is left out.
    if (WorldObjectProperties* properties = place->getMainProperties())
        properties->setCustomProperty(radialSoundPlaceValuesToJson(values));
    return true;
}

std::string radialSoundPlaceValuesToJson(const RadialSoundPlaceValues& values)
{
    // The keys left out equal the defaults of RadialSoundPlaceValues, active and radius 0. An
    // active place with radius 2.5 and one sound "a" gives "Commands" with a single entry
    // (Resource "a", Type "Sound") and "Radius" 2.5, with no "Active".
    Json::Value root(Json::objectValue);
    if (!values.active)
        root["Active"] = false;
    Json::Value commands(Json::arrayValue);
    for (const auto& command : values.commands)
    {
        if (command->getType() != SoundCommandValues::kType)
            continue;
        Json::Value entry(Json::objectValue);
        entry["Type"] = "Sound";
        entry["Resource"] = static_cast<const SoundCommandValues*>(command.get())->sound;
        commands.append(entry);
    }
    root["Commands"] = commands;
    if (values.radius != 0.0f)
        root["Radius"] = static_cast<double>(values.radius);
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "   ";
    return Json::writeString(builder, root) + "\n";
}
