/*
 * A sound with nothing behind it, so its owner can drive it like a real one. Since start() does
 * not call markStarted(), hasStarted() stays false.
 */
#pragma once

#include "media/sound/BaseSound.h"

// The silent sound: every call does nothing and every query answers false or 0.
class EmptySound final : public BaseSound
{
public:
    void start() override {}
    void setPaused(bool) override {}
    void stop() override {}
    // False although it never plays, so its saved record makes load() neither stop nor start it.
    bool isStopped() override { return false; }
    bool isPaused() override { return false; }
    bool isPlaying() override { return false; }
    void setPosition(engine::Vec3) override {}
    engine::Vec3 getPosition() override { return engine::Vec3(0.0f, 0.0f, 0.0f); }
    void setParameterValue(std::string, float) override {}
    float getParameterValue(std::string) override { return 0.0f; }
    void setTimelinePosition(int) override {}
    int getTimelinePosition() override { return 0; }
};
