/*
 * Draws the editing window for one radial sound place and keeps the edited copy behind it. The
 * widgets write straight into _values, and the live place is reached through the onSave and
 * onExport callbacks, so edits stay local until one of those buttons is pressed. A sound being
 * added waits in _pending, outside the command list, until its own Save moves it in or Cancel
 * drops it. _selectedSound remembers combo indices by record address, so an entry has to go when
 * its record is destroyed.
 */
#include "debug/editor/soundplaces/RadialSoundPlaceEditView.h"

#include "debug/editor/soundplaces/RadialSoundPlaceValues.h"
#include "debug/editor/soundplaces/SoundCommandValues.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>

namespace
{
// ImGui identifies a widget by its label, so the record's address, written in decimal, keeps the
// rows apart: a record at 0x1000 gives "Sound_4096".
std::string addressLabel(const char* prefix, const void* record)
{
    return prefix + std::to_string(reinterpret_cast<std::uintptr_t>(record));
}
} // namespace

RadialSoundPlaceEditView::RadialSoundPlaceEditView(std::unique_ptr<RadialSoundPlaceValues> values,
                                                   std::vector<std::string> soundNames)
    : _values(std::move(values))
    , _soundNames(std::move(soundNames))
{
    // The other methods dereference _values without a check, so null is replaced by a default
    // record.
    if (_values == nullptr)
        _values = std::make_unique<RadialSoundPlaceValues>();
    for (size_t i = 0; i < _soundNames.size(); ++i)
    {
        // These pointers look into the strings of _soundNames, which must not change once the
        // items are built.
        _soundItems.push_back(_soundNames[i].c_str());
        for (const auto& command : _values->commands)
        {
            if (command->getType() == SoundCommandValues::kType &&
                static_cast<const SoundCommandValues*>(command.get())->sound == _soundNames[i])
                _selectedSound[command.get()] = static_cast<int>(i);
        }
    }
}

RadialSoundPlaceEditView::~RadialSoundPlaceEditView() = default;

int RadialSoundPlaceEditView::selectedSound(const SoundPlaceCommandValues* record)
{
    // operator[] stores 0 for an unseen record, so even this query can add an entry.
    return _selectedSound[record];
}

void RadialSoundPlaceEditView::save()
{
    if (onSave)
        onSave(_values.get());
}

void RadialSoundPlaceEditView::exportPlace()
{
    if (onExport)
        onExport(_values.get());
}

bool RadialSoundPlaceEditView::addSound()
{
    // With no sound listed there is nothing to add.
    if (_pending != nullptr || _soundNames.empty())
        return false;
    // A new record has no stored index and shows 0, which matches the front id given here.
    _pending = std::make_unique<SoundCommandValues>(_soundNames.front());
    return true;
}

void RadialSoundPlaceEditView::savePending()
{
    // The move leaves _pending null, so addSound works again, and the record keeps its address, so
    // its stored index still fits.
    if (_pending != nullptr)
        _values->commands.push_back(std::move(_pending));
}

void RadialSoundPlaceEditView::cancelPending()
{
    if (_pending != nullptr)
        _selectedSound.erase(_pending.get());
    _pending.reset();
}

void RadialSoundPlaceEditView::deleteCommand(const SoundPlaceCommandValues* record)
{
    auto& commands = _values->commands;
    auto found = std::find_if(commands.begin(), commands.end(),
                              [record](const std::unique_ptr<SoundPlaceCommandValues>& c) { return c.get() == record; });
    if (found == commands.end())
        return;
    // A later record could be allocated at the same address and would inherit this index.
    _selectedSound.erase(record);
    commands.erase(found);
}

void RadialSoundPlaceEditView::chooseSound(SoundCommandValues* record, int index)
{
    if (index < 0 || index >= static_cast<int>(_soundNames.size()))
        return;
    // Index and id change together, so the combo shows the id that will be saved.
    _selectedSound[record] = index;
    record->sound = _soundNames[static_cast<size_t>(index)];
}

void RadialSoundPlaceEditView::draw()
{
    if (ImGui::Begin("Radial Sound Place Editor", &_open, ImGuiWindowFlags_NoCollapse))
    {
        const ImVec4 yellow(1.0f, 1.0f, 0.0f, 1.0f);
        ImGui::Spacing();
        ImGui::TextColored(yellow, "Common Properties");
        ImGui::Separator();
        ImGui::Checkbox("Active", &_values->active);
        ImGui::InputFloat("Radius", &_values->radius);
        ImGui::Separator();
        ImGui::Spacing();
        ImGui::TextColored(yellow, "Commands:");
        ImGui::Separator();
        drawCommands();
        ImGui::Spacing();
        if (ImGui::Button("Save"))
            save();
        if (ImGui::Button("Export"))
            exportPlace();
    }
    // ImGui wants End for each Begin, even when Begin returns false.
    ImGui::End();
}

void RadialSoundPlaceEditView::drawCommands()
{
    // The loop walks a copy of the pointers because a Delete button removes an element from
    // _values->commands in the middle of it.
    std::vector<SoundPlaceCommandValues*> records;
    for (const auto& command : _values->commands)
        records.push_back(command.get());
    for (SoundPlaceCommandValues* record : records)
    {
        if (record->getType() == SoundCommandValues::kType)
            drawSoundCommand(static_cast<SoundCommandValues*>(record), false);
        ImGui::Spacing();
        if (ImGui::Button(addressLabel("Delete command_", record).c_str()))
            deleteCommand(record);
        ImGui::Separator();
        ImGui::Spacing();
    }
    if (_pending != nullptr)
    {
        // The button result is acted on only after the row is drawn, since both outcomes empty
        // _pending.
        const int result = drawSoundCommand(_pending.get(), true);
        if (result == 1)
            savePending();
        else if (result == 2)
            cancelPending();
    }
    else if (!_soundNames.empty() && ImGui::Button("Add Sound"))
    {
        addSound();
    }
}

int RadialSoundPlaceEditView::drawSoundCommand(SoundCommandValues* record, bool pending)
{
    int index = _selectedSound[record];
    if (!_soundItems.empty() &&
        ImGui::Combo(addressLabel("Sound_", record).c_str(), &index, _soundItems.data(),
                     static_cast<int>(_soundItems.size())))
        chooseSound(record, index);
    return pending ? drawSaveCancel() : 0;
}

int RadialSoundPlaceEditView::drawSaveCancel()
{
    // The pending row's buttons share their labels with the window's own "Save".
    if (ImGui::Button("Save##pending"))
        return 1;
    if (ImGui::Button("Cancel##pending"))
        return 2;
    return 0;
}
