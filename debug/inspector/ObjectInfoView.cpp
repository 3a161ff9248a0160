/*
 * Draws one frame of the info window for a world object. The fields come from the object's main
 * properties, and casts decide which optional parts (body fields, processing groups, debug text)
 * have something to show.
 */
#include "debug/inspector/ObjectInfoView.h"

#include "debug/inspector/InfoViewWidgets.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/DebugObject.h"
#include "world/properties/BodyProperties.h"

#include <imgui.h>

void ObjectInfoView::draw()
{
    beginInfoWindow();
    WorldObjectProperties* properties = _object->getMainProperties();
    // A dynamic_cast of null gives null, so body is also null when the object has no properties.
    // The two flag lines below print 0 both for a false flag and for properties that are not a
    // BodyProperties.
    const auto* body = dynamic_cast<const BodyProperties*>(properties);
    auto* processing = dynamic_cast<ProcessingSwitchable*>(_object);
    infoLine("Name: %s", properties != nullptr ? properties->getName() : std::string());
    infoLine("BaseObjectID: %d", properties != nullptr ? properties->baseObjectId : 0);
    infoLine("BaseTypeName: %s", properties != nullptr ? properties->getBaseTypeName() : std::string());
    infoLine("IsGravityApplicable: %d", body != nullptr && body->isGravityApplicable ? 1 : 0);
    infoLine("IsInventoryObject: %d", body != nullptr && body->isInventoryObject ? 1 : 0);
    infoLine("LayerName: %s", body != nullptr ? body->getLayerName() : std::string());
    infoLine("ObjectID: %d", properties != nullptr ? properties->objectId : 0);
    infoLine("TypeName: %s", properties != nullptr ? properties->getTypeName() : std::string());
    infoLine("Processing Groups: %s", processing != nullptr ? processing->getProcessingGroupsText() : std::string());
    customPropertiesPart(properties);
    ImGui::TextColored(ImVec4(1.0f, 1.0f, 1.0f, 1.0f), "DebugInfo:");
    // Debug text exists only for objects that also derive from DebugObject; the others get the
    // hint line.
    if (auto* debug = dynamic_cast<DebugObject*>(_object))
        infoTextBox("##source2", debug->getDebugInfo());
    else
        ImGui::TextColored(ImVec4(0.5f, 0.5f, 0.9f, 1.0f),
                           "No Debug info for this object. Please extend DebugObject info class.");
    ImGui::End();
}
