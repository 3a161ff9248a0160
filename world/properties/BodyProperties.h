#pragma once

#include "world/properties/WorldObjectProperties.h"

/// The custom properties of a body.
class BodyProperties final : public WorldObjectProperties
{
public:
	BodyProperties(const std::string& name, const std::string& baseTypeName, const std::string& typeName,
	               const std::string& customProperty, int objectId, int baseObjectId, bool isGravityApplicable,
	               bool isInventoryObject, const std::string& layerName, const std::string& soundInfo,
	               const std::string& processingGroups, const std::string& globalId);
	~BodyProperties() override;

	/// "LayerName": display layer of the object's nodes when this is its "MainBody".
	std::string getLayerName() const { return _layerName; }
	/// "SoundInfo": JSON text with the body's named sound commands.
	std::string getSoundInfo() const { return _soundInfo; }
	/// "ProcessingGroups": JSON text, read from the "MainBody" only.
	std::string getProcessingGroups() const { return _processingGroups; }

	/// "IsGravityApplicable".
	bool isGravityApplicable;
	/// "IsInventoryObject".
	bool isInventoryObject;

private:
	std::string _layerName;
	std::string _soundInfo;
	std::string _processingGroups;
};
