#pragma once

#include "debug/editor/ItemEditView.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class SoundPlaceCommandValues;
class SoundCommandValues;
struct RadialSoundPlaceValues;

// "Radial Sound Place Editor": a place's active flag, radius and list of sounds; "Save" applies
// them to the live place, "Export" also hands them to the outside edit script.
class RadialSoundPlaceEditView final : public ItemEditView
{
public:
    /// The sound ids to choose from, in the sound list's order.
    RadialSoundPlaceEditView(std::unique_ptr<RadialSoundPlaceValues> values, std::vector<std::string> soundNames);
    ~RadialSoundPlaceEditView() override;

    void draw() override;
    bool isClosed() const override { return !_open; }

    std::function<bool(RadialSoundPlaceValues*)> onSave;
    std::function<bool(RadialSoundPlaceValues*)> onExport;

    RadialSoundPlaceValues& values() { return *_values; }
    const std::vector<std::string>& soundNames() const { return _soundNames; }
    /// The index the record's combo shows (0 for one not seen yet).
    int selectedSound(const SoundPlaceCommandValues* record);

    // What the buttons do, for the window and for tests.
    void save();
    void exportPlace();
    /// A new pending sound with the first id; false when the list is empty or one is pending.
    bool addSound();
    /// The pending sound joins the end of the list.
    void savePending();
    void cancelPending();
    /// Removes the record from the list and deletes it.
    void deleteCommand(const SoundPlaceCommandValues* record);
    /// The record's combo picked the index.
    void chooseSound(SoundCommandValues* record, int index);
    SoundCommandValues* getPending() const { return _pending.get(); }

private:
    void drawCommands();
    /// 0 nothing, 1 the pending record saved, 2 it was cancelled.
    int drawSoundCommand(SoundCommandValues* record, bool pending);
    int drawSaveCancel();

    std::unique_ptr<RadialSoundPlaceValues> _values;
    std::vector<std::string> _soundNames;
    std::vector<const char*> _soundItems;
    bool _open = true;
    std::map<const SoundPlaceCommandValues*, int> _selectedSound;
    std::unique_ptr<SoundCommandValues> _pending;
};
