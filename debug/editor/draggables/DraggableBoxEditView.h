/*
 * Keeps a private copy of a box's figures and hands it to a callback on save, so the window needs
 * no knowledge of the box itself.
 */
#pragma once

#include "debug/editor/draggables/DraggableBoxEditValues.h"
#include "debug/editor/ItemEditView.h"

#include <functional>

// "Draggable Box Properties": tunes a box's free and drag-time physics values.
class DraggableBoxEditView final : public ItemEditView
{
public:
    explicit DraggableBoxEditView(const DraggableBoxEditValues& values);

    void draw() override;
    bool isClosed() const override { return !_open; }
    void save();

    // Gets a pointer into this view, not a copy.
    std::function<bool(DraggableBoxEditValues*)> onSave;
    DraggableBoxEditValues& values() { return _values; }

private:
    DraggableBoxEditValues _values;
    bool _open = true;
};
