/*
 * Parses a text manifest into buses and events, one line at a time. While no event is open, a line
 * may declare a bus or open an event; after that, lines fill the open event until "end". A bad
 * line is counted through error() and reading goes on, so one mistake does not lose the rest of
 * the bank.
 */
#include "platform/audio/AudioBank.h"

#include <algorithm>
#include <sstream>

namespace audio {

namespace {

bool readFlag(std::istringstream& in, bool& out)
{
    std::string word;
    if (!(in >> word))
        return false;
    // Any other word fails and leaves the flag as it was.
    if (word == "1" || word == "true" || word == "yes")
        out = true;
    else if (word == "0" || word == "false" || word == "no")
        out = false;
    else
        return false;
    return true;
}

// "<file> [<parameter> <low> <high> [<from> <to>]]"; a parameter named only here is declared as a plain one.
bool readLayer(std::istringstream& in, AudioEventDef& event)
{
    AudioLayerDef layer;
    if (!(in >> layer.file))
        return false;
    // Running out of words here is not an error: it means a layer without a parameter, which gets
    // the same gain of 1 at both ends.
    if (in >> layer.parameter)
    {
        if (!(in >> layer.low >> layer.high) || layer.low < 0.0f || layer.high < 0.0f)
            return false;
        // An optional value range, for parameters that step past 1 (0, 1, 2 ...).
        float from = 0.0f;
        // For example, "layer wind.ogg speed 0 1 2 4" gives gain 0 at value 2 and gain 1 at value
        // 4. Without the last two numbers the range stays 0 to 1.
        if (in >> from)
        {
            float to = 0.0f;
            // Equal ends are refused as well, so an accepted range always has some width.
            if (!(in >> to) || !(to > from))
                return false;
            layer.from = from;
            layer.to = to;
        }
        // Sees only the parameters read so far, so a param line belongs above the layers that use
        // its name.
        const bool declared = std::any_of(event.parameters.begin(), event.parameters.end(),
                                          [&](const AudioParameterDef& p) { return p.name == layer.parameter; });
        if (!declared)
        {
            AudioParameterDef param;
            param.name = layer.parameter;
            event.parameters.push_back(param);
        }
    }
    else
        layer.low = layer.high = 1.0f;
    event.layers.push_back(layer);
    return true;
}

} // namespace

void AudioBank::error(int line)
{
    // Only the first bad line is remembered; later ones just raise the count.
    if (_errors == 0)
        _firstErrorLine = line;
    ++_errors;
}

bool AudioBank::parse(const std::string& text)
{
    // Results of an earlier parse are dropped first, so one bank object can be used again.
    _buses.clear();
    _events.clear();
    _errors = 0;
    _firstErrorLine = 0;

    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Points into _events, which may move its elements when it grows. That is harmless because
    // events are added only while this is null.
    AudioEventDef* open = nullptr;
    while (std::getline(lines, line))
    {
        ++number;
        // The comment is cut before the line is split, so no name or path can contain '#'. A line
        // left empty is skipped but still counted in the line number.
        const std::size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        std::istringstream in(line);
        std::string key;
        if (!(in >> key))
            continue;

        if (open == nullptr)
        {
            std::string path;
            // rfind with position 0 tests for a prefix: "bus:/music" is accepted, "music" is an
            // error.
            if (key == "bus" && (in >> path) && path.rfind("bus:/", 0) == 0)
                _buses.push_back(path);
            else if (key == "event" && (in >> path) && !path.empty())
            {
                _events.emplace_back();
                open = &_events.back();
                open->path = path;
            }
            else
                error(number);
            continue;
        }

        // Inside an event, "event" is not a known key, so a second one before "end" counts as an
        // error and the lines after it still go to the open event.
        bool ok = true;
        if (key == "end")
            open = nullptr;
        else if (key == "file")
        {
            std::string file;
            ok = static_cast<bool>(in >> file);
            if (ok)
                open->files.push_back(file);
        }
        else if (key == "bus")
            ok = static_cast<bool>(in >> open->bus) && open->bus.rfind("bus:/", 0) == 0;
        else if (key == "loop")
            ok = readFlag(in, open->loop);
        else if (key == "3d")
            ok = readFlag(in, open->is3d);
        else if (key == "volume")
            ok = static_cast<bool>(in >> open->volume) && open->volume >= 0.0f;
        else if (key == "fadeout")
            ok = static_cast<bool>(in >> open->fadeOut) && open->fadeOut >= 0.0f;
        else if (key == "distance")
            ok = static_cast<bool>(in >> open->minDistance >> open->maxDistance) && open->minDistance >= 0.0f &&
                 open->maxDistance > open->minDistance;
        else if (key == "param")
        {
            AudioParameterDef param;
            std::string effect;
            ok = static_cast<bool>(in >> param.name >> effect);
            if (ok && effect == "volume")
            {
                param.effect = ParameterEffect::Volume;
                ok = static_cast<bool>(in >> param.low >> param.high);
            }
            else if (ok && effect == "variant")
                param.effect = ParameterEffect::Variant;
            else if (ok && effect != "none")
                ok = false;
            // The parameter is added only once its whole line has been read, so a volume parameter
            // lacking one of its gains is left out.
            if (ok)
                open->parameters.push_back(param);
        }
        else if (key == "layer")
            ok = readLayer(in, *open);
        else
            ok = false;
        if (!ok)
            error(number);
    }
    // A missing "end" is reported at the last line of the text; the event itself stays in the
    // bank.
    if (open != nullptr)
        error(number);
    // True does not mean free of errors: one good bus is enough, so callers who care must look at
    // getErrorCount().
    return !_buses.empty() || !_events.empty();
}

} // namespace audio
