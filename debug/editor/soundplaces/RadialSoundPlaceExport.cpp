/*
 * Hands an edited place to an outside Python script, which runs as a separate process. The export
 * first checks that the level has a source file and that the script exists, then gathers id, name,
 * position and JSON into an argument list and spawns the interpreter. A true result means that the
 * process was started; the script's own exit status is not reported.
 */
#include "debug/editor/soundplaces/RadialSoundPlaceExport.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/Logger.h"
#include "debug/editor/soundplaces/RadialSoundPlaceEditing.h"
#include "media/soundplaces/RadialSoundPlace.h"
#include "world/properties/WorldObjectProperties.h"

#include <box2d/b2_body.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <thread>

extern char** environ;

std::string levelRubeFile(int levelId)
{
    static const char* const kFiles[] = {"lvl1.rube", "lvl2.rube", "lvl3.rube", "lvl4.rube",
                                         "lvl5.rube", "lvl6.rube", "lvl7.rube"};
    // The bounds follow the seven entries of kFiles, so a new entry needs a new upper limit. An id
    // of -1, used for a place outside any level, ends here too.
    if (levelId < 0 || levelId > 6)
        return std::string();
    return kFiles[levelId];
}

std::string exportNumber(float value)
{
    // 12.5 becomes "12.5", while 1234567 becomes "1.23457e+06", so large values lose digits.
    std::ostringstream text;
    text << value;
    return text.str();
}

std::vector<std::string> radialSoundPlaceExportArguments(const std::string& levelFile, int baseObjectId,
                                                         const std::string& itemName, float x, float y,
                                                         const std::string& json)
{
    // The script reads these by position, so the order is a contract with it. Base64 turns the
    // multi-line, quoted JSON into one plain token.
    return {kRadialSoundPlaceScript,
            levelFile,
            std::to_string(baseObjectId),
            "RadialSoundPlace",
            itemName,
            exportNumber(x),
            exportNumber(y),
            encodeBase64(json)};
}

bool startScript(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    std::string interpreter = "python3";
    argv.push_back(interpreter.data());
    // argv needs writable char pointers, so the arguments are copied. The copies must stay alive
    // and unresized until the spawn call has returned.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    // The null entry marks the end of the argument list for the spawn call.
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawnp returns an error number directly, so anything but 0 is a failure.
    if (posix_spawnp(&child, interpreter.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    // Not waited for by the game; a watcher collects it so it leaves no zombie behind.
    std::thread([child]() {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

bool exportRadialSoundPlace(RadialSoundPlace* place, const RadialSoundPlaceValues& values, int levelId)
{
    const std::string levelFile = levelRubeFile(levelId);
    if (levelFile.empty())
    {
        Logger::getInstance()->log("RadialSoundPlace export - level " + std::to_string(levelId) +
                                   " has no scene source file: nothing exported");
        return false;
    }
    // The script path is relative, so it is looked up from the game's working folder, which the
    // child process inherits.
    if (access(kRadialSoundPlaceScript, F_OK) != 0)
    {
        Logger::getInstance()->log(std::string("RadialSoundPlace export - ") + kRadialSoundPlaceScript +
                                   " is missing: nothing exported");
        return false;
    }
    // A place without a body is exported at the origin, and one without properties with base
    // object id 0.
    b2Vec2 position(0.0f, 0.0f);
    if (b2Body* body = place->getMainBody())
        position = body->GetPosition();
    const WorldObjectProperties* properties = place->getMainProperties();
    const int baseObjectId = properties != nullptr ? properties->baseObjectId : 0;
    const std::vector<std::string> arguments = radialSoundPlaceExportArguments(
        levelFile, baseObjectId, place->getName(), position.x, position.y, radialSoundPlaceValuesToJson(values));
    if (!startScript(arguments))
    {
        Logger::getInstance()->log(std::string("RadialSoundPlace export - ") + kRadialSoundPlaceScript +
                                   " could not be started");
        return false;
    }
    return true;
}
