/*
 * Loads and parses an XML file, giving null on failure. The caller owns the returned document.
 */
#include "text/XmlDocumentLoader.h"

#include "app/services/Logger.h"
#include "engine/files/Data.h"
#include "engine/files/FileUtils.h"

#include <tinyxml2.h>

tinyxml2::XMLDocument* loadXmlDocument(const std::string& path)
{
	engine::FileUtils* files = engine::FileUtils::getInstance();
	const engine::Data data = files->getDataFromFile(path);
	if (data.isNull())
	{
		// A missing file is usual (a language without that file); an empty one is a broken file.
		if (files->isFileExist(path))
			Logger::getInstance()->log("XML - empty file " + path);
		return nullptr;
	}

	// Whitespace around texts is kept, so it counts in names, comparisons and text lengths.
	auto* document = new tinyxml2::XMLDocument(true, tinyxml2::PRESERVE_WHITESPACE);
	// The size is passed explicitly, so the bytes need no terminating zero.
	const tinyxml2::XMLError result =
		document->Parse(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
	if (result != tinyxml2::XML_SUCCESS)
	{
		// ErrorStr belongs to the document, so it is read before the delete.
		Logger::getInstance()->log("XML - not well-formed " + path + ": " + document->ErrorStr());
		delete document;
		return nullptr;
	}
	return document;
}
