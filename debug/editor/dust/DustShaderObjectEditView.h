#pragma once

#include "debug/editor/ItemEditView.h"
#include "view/effects/DustShaderObjectEditValues.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// "Dust Shader Properties": tunes a dust object's noise pictures, drift speeds and blending.
class DustShaderObjectEditView final : public ItemEditView
{
public:
    explicit DustShaderObjectEditView(const DustShaderObjectEditValues& values);

    void draw() override;
    bool isClosed() const override { return !_open; }
    void save();

    /// Index into blendNames() of the chosen source and destination; -1 for a name not in the table.
    int selectedSource() const { return _source; }
    int selectedDestination() const { return _destination; }
    void selectSource(int index);
    void selectDestination(int index);
    const std::vector<std::string>& blendNames() const { return _blendNames; }

    std::function<bool(DustShaderObjectEditValues*)> onSave;
    DustShaderObjectEditValues& values() { return _values; }

private:
    bool editPath(const char* label, std::array<char, 250>& buffer, std::string& target);
    bool blendCombo(const char* label, int& selected, std::string& target);

    DustShaderObjectEditValues _values;
    std::vector<std::string> _blendNames;
    std::array<char, 250> _noise1{};
    std::array<char, 250> _noise2{};
    int _source = -1;
    int _destination = -1;
    bool _open = true;
};
