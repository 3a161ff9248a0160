/*
 * Holds one event key whose values start as copies of the event's defaults and can then be
 * overridden without changing those defaults.
 */
#pragma once

#include "platform/skeleton/EventData.h"

#include <string>

namespace skeleton {

/// One key of an animation's event timeline: the event and the values it carries at that time.
class Event final {
public:
    Event(const EventData& data, float time) :
        _data(&data), _time(time), _intValue(data.intValue), _floatValue(data.floatValue), _stringValue(data.stringValue)
    {
    }

    // Name and defaults are read through the pointer given at construction, so the EventData must
    // outlive the event.
    const EventData& getData() const { return *_data; }
    const std::string& getName() const { return _data->name; }
    float getTime() const { return _time; }
    int getIntValue() const { return _intValue; }
    float getFloatValue() const { return _floatValue; }
    const std::string& getStringValue() const { return _stringValue; }

    // These setters change this key alone; other keys of the same event keep their values.
    void setIntValue(int value) { _intValue = value; }
    void setFloatValue(float value) { _floatValue = value; }
    void setStringValue(const std::string& value) { _stringValue = value; }

private:
    const EventData* _data;
    float _time;
    int _intValue;
    float _floatValue;
    std::string _stringValue;
};

} // namespace skeleton
