#pragma once

#include "debug/editor/ItemEditView.h"
#include "world/properties/BodyValues.h"

#include <functional>

// "Body Properties": edits a copy of one live body's settings; "Save" writes the whole copy
// back, "Refresh" reads the body again.
class BodyEditView final : public ItemEditView
{
public:
    explicit BodyEditView(const BodyValues& values);

    void draw() override;
    bool isClosed() const override { return !_open; }

    /// Writes the edited values through the setter (when bound) and remembers them as saved.
    void save();
    /// Reads the live body again (when bound), dropping pending edits.
    void refresh();
    bool isChanged() const { return _current != _saved; }

    std::function<bool(const BodyValues&)> setter;
    std::function<BodyValues()> getter;

    BodyValues& current() { return _current; }
    const BodyValues& saved() const { return _saved; }
    void close() { _open = false; }

private:
    void syncEditFields();

    BodyValues _current;
    BodyValues _saved;
    bool _open = true;
    float _positionEdit[2] = {0.0f, 0.0f};
    float _velocityEdit[2] = {0.0f, 0.0f};
};
