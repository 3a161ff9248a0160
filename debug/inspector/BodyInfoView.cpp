/*
 * Shows the scene properties and the physics definition of one body in the shared info window.
 * Each draw searches the owner's list for the body by pointer, so the values are current;
 * beginInfoWindow opens the window and the final ImGui::End closes it.
 */
#include "debug/inspector/BodyInfoView.h"

#include "debug/inspector/InfoViewWidgets.h"
#include "debug/inspector/PhysicsDefinitionText.h"
#include "world/objects/WorldObject.h"
#include "world/properties/BodyProperties.h"

#include <imgui.h>

void BodyInfoView::draw()
{
    // Stays null when the owner does not list the body; the lines below then show empty text or 0.
    const BodyProperties* properties = nullptr;
    for (const WorldObject::BodyInfo& entry : _owner->getBodies())
    {
        if (entry.first == _body)
        {
            properties = entry.second;
            break;
        }
    }
    beginInfoWindow();
    infoLine("Name: %s", properties != nullptr ? properties->getName() : std::string());
    infoLine("BaseObjectID: %d", properties != nullptr ? properties->baseObjectId : 0);
    infoLine("BaseTypeName: %s", properties != nullptr ? properties->getBaseTypeName() : std::string());
    infoLine("IsGravityApplicable: %d", properties != nullptr && properties->isGravityApplicable ? 1 : 0);
    infoLine("IsInventoryObject: %d", properties != nullptr && properties->isInventoryObject ? 1 : 0);
    infoLine("LayerName: %s", properties != nullptr ? properties->getLayerName() : std::string());
    infoLine("ObjectID: %d", properties != nullptr ? properties->objectId : 0);
    infoLine("TypeName: %s", properties != nullptr ? properties->getTypeName() : std::string());
    customPropertiesPart(properties);
    ImGui::TextColored(ImVec4(1.0f, 1.0f, 0.0f, 1.0f), "Physics Properties:");
    // The id differs from the one in customPropertiesPart, so ImGui keeps the two boxes apart.
    infoTextBox("##source2", bodyDefinitionText(_body));
    ImGui::End();
}
