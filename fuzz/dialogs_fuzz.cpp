// A dialog XML file, read as a level's dialogs and as each of the text contents (common texts,
// pause quotes, death texts).
#include "fuzz/support/FuzzHarness.h"
#include "fuzz/support/GameFuzzHarness.h"

#include "app/state/GameSettings.h"
#include "text/CommonTextContent.h"
#include "text/DeathTextContent.h"
#include "text/DialogFileReader.h"
#include "text/DialogResource.h"
#include "text/PauseTextContent.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    GameFuzzHarness::setUp();
    GameSettings::getInstance()->setLanguage(LanguageEn);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzHarness::writeResource("dialogs/en/fuzz.xml", data, size);
    for (auto& entry : readDialogFile("fuzz.xml"))
        delete entry.second;
    CommonTextContent::load("fuzz.xml");
    PauseTextContent::getInstance()->setItems(PauseTextContent::load("fuzz.xml"));
    PauseTextContent::getInstance()->getRandomText();
    DeathTextContent::getInstance()->setItems(DeathTextContent::load("fuzz.xml"));
    PauseTextContent::destroyInstance();
    DeathTextContent::destroyInstance();
    GameFuzzHarness::endInput();
    return 0;
}
