#pragma once

#include "debug/editor/physics/FixtureValues.h"
#include "debug/editor/ItemEditView.h"

#include <functional>

// "Fixture Properties": edits a copy of one live fixture's material and filter; "Save" writes it.
class FixtureEditView final : public ItemEditView
{
public:
    explicit FixtureEditView(const FixtureValues& values);

    void draw() override;
    bool isClosed() const override { return !_open; }

    void save();
    bool isChanged() const { return _current != _saved; }

    std::function<bool(const FixtureValues&)> setter;

    FixtureValues& current() { return _current; }
    void close() { _open = false; }

private:
    FixtureValues _current;
    FixtureValues _saved;
    bool _open = true;
};
