#pragma once

#include <string>
#include <vector>

class RadialSoundPlace;
struct RadialSoundPlaceValues;

/// The outside script that writes an edited place back into the level's scene source.
inline constexpr const char* kRadialSoundPlaceScript = "edit/scripts/RadialSoundPlace.py";

/// The scene source file of a level-table id ("lvl1.rube" for 0 … "lvl7.rube" for 6); empty
/// for any other id.
std::string levelRubeFile(int levelId);
/// A number as a default text stream writes it (six significant digits).
std::string exportNumber(float value);
/// The script's argument list, script path first: the level file, the place's base object id,
/// "RadialSoundPlace", its item name, x, y (metres) and the JSON text in base64. Each piece is one
/// argument whatever it holds (spaces, quotes).
std::vector<std::string> radialSoundPlaceExportArguments(const std::string& levelFile, int baseObjectId,
                                                         const std::string& itemName, float x, float y,
                                                         const std::string& json);
/// Starts the script with the place's values and returns at once. Refused with a log line when
/// the level has no scene source (id outside 0–6) or the script is not there.
bool exportRadialSoundPlace(RadialSoundPlace* place, const RadialSoundPlaceValues& values, int levelId);
/// Starts "python3" with the arguments, no shell, without waiting; false when it cannot start.
bool startScript(const std::vector<std::string>& arguments);
