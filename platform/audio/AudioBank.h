#pragma once

#include <string>
#include <vector>

namespace audio {

/// What a parameter does to the instances of its event.
enum class ParameterEffect
{
    None = 0,    ///< stored and read back only
    Volume = 1,  ///< value 0..1 maps linearly to a gain between two levels
    Variant = 2, ///< value picks the audio file, by index, when the instance starts
};

/// One parameter of an event as the bank declares it.
struct AudioParameterDef
{
    std::string name;
    ParameterEffect effect = ParameterEffect::None;
    float low = 0.0f;  ///< gain at value 0 (Volume)
    float high = 1.0f; ///< gain at value 1 (Volume)
};

/// A stem of an event that plays in step with its timeline, at a gain one parameter mixes.
struct AudioLayerDef
{
    std::string file;       ///< resource name of the WAV or Ogg file
    std::string parameter;  ///< empty: always at full gain
    float low = 0.0f;       ///< gain at value `from`
    float high = 1.0f;      ///< gain at value `to`
    float from = 0.0f;      ///< the parameter's value where the gain is `low`
    float to = 1.0f;        ///< the parameter's value where the gain is `high`
};

/// One event as the bank declares it.
struct AudioEventDef
{
    std::string path;                ///< "event:/..."
    std::vector<std::string> files;  ///< resource names of the WAV or Ogg files; several make variants
    std::string bus = "bus:/";
    bool loop = false;
    bool is3d = false;
    float volume = 1.0f;
    float fadeOut = 0.05f;           ///< seconds of a fade-out stop
    float minDistance = 10.0f;       ///< metres: full level inside
    float maxDistance = 60.0f;       ///< metres: silent beyond
    std::vector<AudioParameterDef> parameters;
    std::vector<AudioLayerDef> layers;
};

/// A bank file: a text manifest of buses and events.
///
/// Lines, '#' starts a comment:
///   bus <path>                  declares a bus; its parent is the path up to its last '/'
///   event <path>                opens an event, closed by "end"; inside it:
///     file <resource name>      one audio file (WAV or Ogg Vorbis); repeat for variants
///     bus <path>                the bus it plays into (default "bus:/")
///     loop <0|1>                loops its audio until stopped
///     3d <0|1>                  panned and attenuated by its 3-D position
///     volume <gain>             base gain
///     fadeout <seconds>         length of a fade-out stop
///     distance <min> <max>      attenuation range in metres
///     param <name> volume <low> <high>   a parameter that scales the gain
///     param <name> variant      a parameter that picks the file at start
///     layer <file> [<name> <low> <high> [<from> <to>]]   a stem in step with the event's
///                               timeline; with a parameter, its gain follows it from <low> at
///                               value <from> (default 0) to <high> at <to> (default 1) (a name no
///                               `param` line gives is declared by the layer)
///   end
class AudioBank final
{
public:
    /// Reads a manifest. Unknown or malformed lines are skipped and counted as errors;
    /// false only when the text holds nothing usable.
    bool parse(const std::string& text);

    const std::vector<std::string>& getBuses() const { return _buses; }
    const std::vector<AudioEventDef>& getEvents() const { return _events; }
    int getErrorCount() const { return _errors; }
    int getFirstErrorLine() const { return _firstErrorLine; }

private:
    void error(int line);

    std::vector<std::string> _buses;
    std::vector<AudioEventDef> _events;
    int _errors = 0;
    int _firstErrorLine = 0;
};

} // namespace audio
