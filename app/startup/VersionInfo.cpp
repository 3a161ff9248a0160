/*
 * Builds the version text from the first version element under the XML root; readVersion fetches
 * the file's text and readVersionText parses it.
 */
#include "app/startup/VersionInfo.h"

#include "app/services/Logger.h"
#include "app/helpers/XMLContentParser.h"
#include "engine/files/FileUtils.h"

#include <tinyxml2.h>

void readVersion(VersionInfo& info)
{
    readVersionText(info, engine::FileUtils::getInstance()->getStringFromFile(info.path));
}

void readVersionText(VersionInfo& info, const std::string& text)
{
    std::unique_ptr<tinyxml2::XMLDocument> document = XMLContentParser::parseDocument(text, info.path);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    const tinyxml2::XMLElement* version = root ? root->FirstChildElement("version") : nullptr;
    // Without a version element the record's text stays as it was. The line is logged only when
    // the document itself parsed.
    if (!version)
    {
        if (document)
            Logger::getInstance()->log("XML - no version in " + info.path);
        return;
    }
    // Major 1, minor 4, revision 2 and message beta give "1.4.2 beta".
    info.version = XMLContentParser::childText(version, "major") + "." + XMLContentParser::childText(version, "minor") +
                   "." + XMLContentParser::childText(version, "revision");
    if (version->FirstChildElement("message"))
        info.version += " " + XMLContentParser::childText(version, "message");
}
