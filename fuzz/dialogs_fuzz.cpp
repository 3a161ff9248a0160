// A dialog XML file, read as the dialog file reader reads a level's dialogs and each of the text
// contents (common texts, pause quotes, death texts), from memory.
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
    // The pause and death texts are dialog files as a level's dialogs are: one reader for all three.
    const std::string text = FuzzHarness::text(data, size);
    const std::string source = "dialogs/en/fuzz.xml";
    CommonTextContent::parse(text, source);
    PauseTextContent::getInstance()->setItems(readDialogText(text, source));
    PauseTextContent::getInstance()->getRandomText();
    DeathTextContent::getInstance()->setItems(readDialogText(text, source));
    PauseTextContent::destroyInstance();
    DeathTextContent::destroyInstance();
    GameFuzzHarness::endInput();
    return 0;
}
