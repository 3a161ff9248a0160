/*
 * Turns a scene's text into a WorldContent in a fixed order: parse, physics world, objects,
 * dialogs, then the hand-over of the reader. load, loadText and loadWorld all end in
 * loadWorldText, and its steps share _content and _scene. loadPhysicsWorld and loadObjects
 * therefore need both set, and they reach the reader through _scene.
 */
#include "content/WorldLoader.h"

#include "app/services/Logger.h"
#include "content/format/b2dJson.h"
#include "content/SceneObjectBuilder.h"
#include "content/WorldContent.h"
#include "content/WorldJsonContent.h"
#include "content/WorldJsonContentParser.h"
#include "world/objects/WorldObject.h"
#include "content/format/PhysicsWorld.h"
#include "engine/files/FileUtils.h"

WorldLoader::WorldLoader(const std::string& dialogFileName, const std::string& sceneFileName)
	: _dialogFileName(dialogFileName)
	, _sceneFileName(sceneFileName)
	, _parser(std::make_unique<WorldJsonContentParser>(sceneFileName))
{
	_name = "WorldLoader";
}

WorldLoader::~WorldLoader() = default;

bool WorldLoader::load(int step)
{
	if (step != 0)
		return true;
	loadWorld();
	// A level without objects is a level; only a scene that did not parse is a failure.
	return _content->isSceneParsed();
}

bool WorldLoader::loadText(const std::string& sceneText)
{
	loadWorldText(sceneText);
	return _content->isSceneParsed();
}

ResourceContent* WorldLoader::getResult()
{
	return _content;
}

void WorldLoader::loadWorld()
{
	loadWorldText(engine::FileUtils::getInstance()->getStringFromFile(_sceneFileName));
}

void WorldLoader::loadWorldText(const std::string& sceneText)
{
	Logger* logger = Logger::getInstance();
	logger->log("Init WorldLoader");
	// A repeated load frees the earlier content, so pointers taken from it before go stale.
	delete _content;
	_content = new WorldContent();
	_content->setDialogFileName(_dialogFileName);
	_content->setSceneFileName(_sceneFileName);
	logger->log("Finish Init WorldLoader");

	_parser->parseText(sceneText);
	_scene = _parser->getContent();
	// A document that parses but is no object (a bare number, a list) is no scene either.
	_content->setSceneParsed(_parser->isParsed() && _scene->getReader()->getDocument().isObject());
	loadPhysicsWorld();
	loadObjects();
	_content->loadDialogResources();
	// Comes last: it empties _scene of its reader, which the steps above still use. The objects
	// point into the reader, so it must live as long as the content does.
	_content->setSceneReader(_scene->releaseReader());
	logger->log("Finish WorldLoader");
}

void WorldLoader::loadPhysicsWorld()
{
	Logger::getInstance()->log("Start loadPhysicsWorld");
	b2dJson* reader = _scene->getReader();
	reader->reset();
	// Building only reads the kept document, so it needs no copy of it.
	PhysicsWorld* world = reader->buildWorld(reader->getDocument());
	b2dJsonItemProperties* worldProperties = reader->findItemProperties(world, false);
	world->SetContinuousPhysics(true);
	_content->setPhysicsWorld(world);
	_content->setWorldProperties(worldProperties);
	Logger::getInstance()->log("Finish loadPhysicsWorld");
}

void WorldLoader::loadObjects()
{
	Logger::getInstance()->log("Start loadObjects");
	std::vector<WorldObject*> objects;
	{
		// The list is assigned out before the builder goes, and init runs only after both
		// collecting passes are over.
		SceneObjectBuilder builder(_scene->getReader());
		builder.collectBodyParts();
		builder.collectImageParts();
		objects = builder.getObjects();
	}
	for (WorldObject* object : objects)
	{
		object->init();
		_content->addObject(object);
	}
	Logger::getInstance()->log("Finish loadObjects");
}
