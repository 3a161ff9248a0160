/*
 * Prints how three resource names resolve and how many bytes they yield, first through the shared
 * FileUtils instance and then through a MultiResourceFileUtils with an archive mounted, and last
 * loads an image while that object is the delegate. It asserts nothing, so the result is read from
 * the printed lines.
 */
#include "app/MultiResourceFileUtils.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include <gtest/gtest.h>
TEST(ZzProbe, Compare)
{
    const char* names[] = {"menu/brackfen_logo/skeleton.png", "menu/brackfen_logo/skeleton.atlas", "dialogs/en/common_texts.xml"};
    engine::FileUtils* base = engine::FileUtils::getInstance();
    for (const char* n : names) {
        auto a = base->getDataFromFile(n);
        printf("base %s: full=%s size=%zd\n", n, base->fullPathForFilename(n).c_str(), (ssize_t)a.getSize());
    }
    auto* m = new MultiResourceFileUtils();
    m->mountArchive("/work/main/build-start/logo.pak");
    engine::FileUtils::setDelegate(m);
    for (const char* n : names) {
        auto a = m->getDataFromFile(n);
        std::string full = m->fullPathForFilename(n);
        // Read again by the resolved path, so that sizeFull can be set against size.
        auto b = m->getDataFromFile(full);
        ssize_t sz = 0; unsigned char* c = m->getFileData(full, "rb", &sz);
        printf("multi %s: full=%s size=%zd sizeFull=%zd getFileData=%zd\n", n, full.c_str(), (ssize_t)a.getSize(), (ssize_t)b.getSize(), sz);
        free(c);
    }
    engine::Image img; printf("image ok %d\n", img.initWithImageFile("menu/brackfen_logo/skeleton.png"));
    engine::FileUtils::setDelegate(nullptr);
}
