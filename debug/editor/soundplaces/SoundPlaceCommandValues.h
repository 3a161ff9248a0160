#pragma once

/// One command of the radial sound place editor's list; the kinds are told apart by type.
class SoundPlaceCommandValues
{
public:
    SoundPlaceCommandValues() = default;
    virtual ~SoundPlaceCommandValues() = default;
    SoundPlaceCommandValues(const SoundPlaceCommandValues&) = delete;
    SoundPlaceCommandValues& operator=(const SoundPlaceCommandValues&) = delete;

    /// 0: a command the editor does not know.
    virtual int getType() const { return 0; }
};
