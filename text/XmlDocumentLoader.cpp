/*
 * Gets from a path to a parsed document in two steps that also work separately: readXmlText copies
 * the file's bytes into a string, and parseXmlDocument builds the document from it.
 */
#include "text/XmlDocumentLoader.h"

#include "app/services/Logger.h"
#include "engine/files/Data.h"
#include "engine/files/FileUtils.h"

#include <tinyxml2.h>

bool readXmlText(const std::string& path, std::string& text)
{
	engine::FileUtils* files = engine::FileUtils::getInstance();
	const engine::Data data = files->getDataFromFile(path);
	if (data.isNull())
	{
		// A missing file is usual (a language without that file); an empty one is a broken file.
		if (files->isFileExist(path))
			Logger::getInstance()->log("XML - empty file " + path);
		return false;
	}
	// The bytes belong to the local data object, so they are copied before it goes away; the
	// explicit size means no terminating zero is needed.
	text.assign(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
	return true;
}

tinyxml2::XMLDocument* parseXmlDocument(const std::string& text, const std::string& source)
{
	auto* document = new tinyxml2::XMLDocument(true, tinyxml2::PRESERVE_WHITESPACE);
	const tinyxml2::XMLError result = document->Parse(text.data(), text.size());
	if (result != tinyxml2::XML_SUCCESS)
	{
		// The error text belongs to the document, so it has to be logged before the delete.
		Logger::getInstance()->log("XML - not well-formed " + source + ": " + document->ErrorStr());
		delete document;
		return nullptr;
	}
	return document;
}

tinyxml2::XMLDocument* loadXmlDocument(const std::string& path)
{
	std::string text;
	return readXmlText(path, text) ? parseXmlDocument(text, path) : nullptr;
}
