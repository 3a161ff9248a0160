#pragma once

#include "debug/editor/DraggableBoxEditValues.h"

// What the draggable box's editor needs of the box: its two value sets, read and written.
class EditableDraggableBox
{
public:
    virtual ~EditableDraggableBox() = default;

    virtual DraggableBoxEditValues readEditValues() = 0;
    /// Writes the free set, then the drag set, re-applying whichever is in force; true.
    virtual bool applyEditValues(const DraggableBoxEditValues& values) = 0;
};
