/*
 * Turns the JSON text held under Layers in the world properties into layer nodes below
 * ContentParent. readItems yields the raw entries, the other read methods make parameter records
 * of them, and the create methods build a layer per record, attach it and register it under the
 * record's name. Planet levels sort the entries by Type, while platformer levels treat every entry
 * as a platformer layer. Missing or malformed text gives no layers rather than an error.
 */
#include "view/ParallaxLayersBuilder.h"

#include "content/WorldContent.h"
#include "content/b2dJsonItemProperties.h"
#include "level/BaseLevelWorld.h"
#include "view/ParallaxJson.h"
#include "view/PlatformerParallaxLayer.h"
#include "view/RadialParallaxLayer.h"

#include <json/reader.h>

#include <exception>
#include <memory>

std::vector<Json::Value> ParallaxLayersBuilder::readItems(WorldContent* content)
{
	std::vector<Json::Value> items;
	const b2dJsonItemProperties* properties = content ? content->getWorldProperties() : nullptr;
	if (!properties)
		return items;
	const std::string text = properties->getString("Layers", std::string());
	if (text.empty())
		return items;
	Json::Value root;
	try
	{
		Json::CharReaderBuilder builder;
		std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
		std::string errors;
		// Bad syntax comes back as false, but JsonCpp throws when nesting passes its stack limit,
		// hence the catch; either way the caller gets an empty list.
		if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors))
			return items;
	}
	catch (const std::exception&)
	{
		return items;
	}
	// Checked before the lookup because JsonCpp throws when an array or a plain value is indexed
	// by a string. A missing key gives null, which fails the array test below.
	if (!root.isObject())
		return items;
	const Json::Value& layers = root["Layers"];
	if (!layers.isArray())
		return items;
	for (const Json::Value& item : layers)
		items.push_back(item);
	return items;
}

std::vector<RadialLayerParameters> ParallaxLayersBuilder::readRadialLayerParameters(WorldContent* content)
{
	std::vector<RadialLayerParameters> records;
	// Radial is the fallback Type, so an untyped entry lands here and not in
	// readPlatformerLayerParameters; an entry of some third type lands in neither list.
	for (const Json::Value& item : readItems(content))
		if (parallaxjson::readString(item, "Type", "Radial") == "Radial")
			records.push_back(RadialLayerParameters::fromJson(item));
	return records;
}

std::vector<PlatformerLayerParameters> ParallaxLayersBuilder::readPlatformerLayerParameters(WorldContent* content)
{
	std::vector<PlatformerLayerParameters> records;
	for (const Json::Value& item : readItems(content))
		if (parallaxjson::readString(item, "Type", "Radial") == "Platformer")
			records.push_back(PlatformerLayerParameters::fromJson(item));
	return records;
}

std::vector<PlatformerLayerParameters> ParallaxLayersBuilder::readLayerParameters(WorldContent* content)
{
	std::vector<PlatformerLayerParameters> records;
	for (const Json::Value& item : readItems(content))
		records.push_back(PlatformerLayerParameters::fromJson(item));
	return records;
}

void ParallaxLayersBuilder::createPlanetParallaxLayers(BaseLevelWorld* world)
{
	if (!world)
		return;
	for (const RadialLayerParameters& record : readRadialLayerParameters(world->getWorldContent()))
	{
		RadialParallaxLayer* layer = RadialParallaxLayer::create();
		if (!layer)
			continue;
		layer->setWorld(world);
		layer->setParameters(record);
		// Looked up for every record: a record may have taken the name over.
		engine::Node* contentParent = world->getLayer("ContentParent");
		// Ends the platformer records too, which would need the same parent.
		if (!contentParent)
			return;
		contentParent->addChild(layer, record.renderOrder);
		world->registerLayer(record.name, layer, false, 0);
	}
	addPlatformerLayers(world, readPlatformerLayerParameters(world->getWorldContent()));
}

void ParallaxLayersBuilder::createPlatformerParallaxLayers(BaseLevelWorld* world)
{
	if (!world)
		return;
	addPlatformerLayers(world, readLayerParameters(world->getWorldContent()));
}

void ParallaxLayersBuilder::addPlatformerLayers(BaseLevelWorld* world,
                                                const std::vector<PlatformerLayerParameters>& records)
{
	for (const PlatformerLayerParameters& record : records)
	{
		PlatformerParallaxLayer* layer = PlatformerParallaxLayer::create();
		if (!layer)
			continue;
		layer->setWorld(world);
		layer->setParameters(record);
		engine::Node* contentParent = world->getLayer("ContentParent");
		// The new layer is autoreleased and has no parent yet, so returning here leaves nothing to
		// free.
		if (!contentParent)
			return;
		contentParent->addChild(layer, record.renderOrder);
		world->registerLayer(record.name, layer, false, 0);
	}
}
