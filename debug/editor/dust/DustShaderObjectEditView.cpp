/*
 * Edits a dust object's shader settings in a private copy and passes it to onSave when Save is
 * pressed. The constructor lists the known blend names and looks up the two current ones. Text
 * fields and combos then keep their own widget state, a character buffer or an index, beside the
 * strings in _values, and an edit updates both. The name list is filled once, so an index stays
 * valid for the view's life.
 */
#include "debug/editor/dust/DustShaderObjectEditView.h"

#include "debug/editor/EditWidgets.h"
#include "world/display/BlendFactorNames.h"

#include <imgui.h>

#include <cstring>

namespace
{
// strncpy writes no terminator when the text reaches the limit, so the last byte is set by hand: a
// 300-character path shows its first 249 characters.
void fill(std::array<char, 250>& buffer, const std::string& text)
{
    std::strncpy(buffer.data(), text.c_str(), buffer.size() - 1);
    buffer.back() = '\0';
}

int indexOf(const std::vector<std::string>& names, const std::string& name)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}
} // namespace

DustShaderObjectEditView::DustShaderObjectEditView(const DustShaderObjectEditValues& values)
    : _values(values)
{
    // Must come before indexOf, which searches this list.
    for (const auto& entry : blendFactorNames())
        _blendNames.push_back(entry.first);
    _source = indexOf(_blendNames, _values.blendSource);
    _destination = indexOf(_blendNames, _values.blendDestination);
    // A path cut to fit the buffer stays whole in _values until its field is edited.
    fill(_noise1, _values.noise1Path);
    fill(_noise2, _values.noise2Path);
}

void DustShaderObjectEditView::save()
{
    if (onSave)
        onSave(&_values);
}

void DustShaderObjectEditView::selectSource(int index)
{
    // An index outside the list, including -1, keeps the earlier choice.
    if (index < 0 || index >= static_cast<int>(_blendNames.size()))
        return;
    _source = index;
    _values.blendSource = _blendNames[index];
}

void DustShaderObjectEditView::selectDestination(int index)
{
    if (index < 0 || index >= static_cast<int>(_blendNames.size()))
        return;
    _destination = index;
    _values.blendDestination = _blendNames[index];
}

bool DustShaderObjectEditView::editPath(const char* label, std::array<char, 250>& buffer, std::string& target)
{
    if (!ImGui::InputText(label, buffer.data(), buffer.size()))
        return false;
    target = buffer.data();
    return true;
}

bool DustShaderObjectEditView::blendCombo(const char* label, int& selected, std::string& target)
{
    bool changed = false;
    // -1 means the stored name is not in the list: the preview is empty and the name is kept until
    // another is picked.
    const char* preview = selected >= 0 ? _blendNames[selected].c_str() : "";
    if (ImGui::BeginCombo(label, preview))
    {
        for (int i = 0; i < static_cast<int>(_blendNames.size()); ++i)
        {
            if (ImGui::Selectable(_blendNames[i].c_str(), i == selected))
            {
                selected = i;
                target = _blendNames[i];
                changed = true;
            }
        }
        // EndCombo is due only when BeginCombo returned true, unlike the window's End.
        ImGui::EndCombo();
    }
    return changed;
}

void DustShaderObjectEditView::draw()
{
    if (ImGui::Begin("Dust Shader Properties", &_open))
    {
        editPath("Noise1", _noise1, _values.noise1Path);
        editPath("Noise2", _noise2, _values.noise2Path);
        editFloat("Layer1 Speed", &_values.layer1Speed);
        editFloat("Layer2 Speed", &_values.layer2Speed);
        editFloat("Cloud1X Speed", &_values.cloud1SpeedX);
        editFloat("Cloud1Y Speed", &_values.cloud1SpeedY);
        editFloat("Cloud2X Speed", &_values.cloud2SpeedX);
        editFloat("Cloud2Y Speed", &_values.cloud2SpeedY);
        blendCombo("Blend Source", _source, _values.blendSource);
        blendCombo("Blend Destination", _destination, _values.blendDestination);
        if (ImGui::Button("Save"))
            save();
    }
    ImGui::End();
}
