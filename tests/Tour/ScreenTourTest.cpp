// The screen tour over the HUD with the root view: its catalogue holds every
// dialog type the factory has a creator for, the tour visits them all, and
// every picture it writes decodes and is not blank. An entry opens with its
// root and dialog frame for a test to look at, and an unwritable folder is
// refused before any screen opens.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Common/SScale9RadioButtonList.h"
#include "Dialog/ScreenSweepSupport.h"
#include "ScreenTour.h"
#include "TourRunner.h"
#include "UI/Dialog/SDialogBack.h"
#include "engine/Files.h"
#include "support/RootFrames.h"

namespace {

// The pixels of a PNG (RGBA); empty when it does not decode.
std::vector<unsigned char> decodePng(const std::string& path, int* width, int* height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    return pixels;
}

class ScreenTourTest : public screensweep::ScreenSweepTest {
protected:
    void SetUp() override {
        ScreenSweepTest::SetUp();
        engine::Files& files = engine::Files::get();
        files.setSearchPaths({files.writablePath(), std::string(VOSTREL_RESOURCE_ROOT) + "/",
                              std::string(VOSTREL_FIXTURES) + "/dialog/"});
        rootframes::addAtlasFrames();
        view->showMainView(0);
        stepFor(0.5f);
    }
    std::string folder(const char* name) const { return engine::Files::get().writablePath() + name; }
};

TEST_F(ScreenTourTest, TheTourVisitsEveryDialogTypeAndEveryPictureDecodes) {
    DialogFactory* factory = DialogFactory::shareFactory();
    std::set<int> creators;
    for (int type = 0; type < DialogFactory::kTypeCount; ++type)
        if (factory->hasCreator(type)) creators.insert(type);
    ASSERT_FALSE(creators.empty());

    ScreenTour tour;
    std::set<int> listed;
    for (const ScreenTour::Entry& e : tour.entries())
        if (e.kind == ScreenTour::Kind::Dialog) listed.insert(e.dialogType);
    EXPECT_EQ(listed, creators);

    // Every screen is visited; every seventh and the main views are drawn
    // (the pictures' writing is most of the time under the sanitizers).
    TourRunner runner(tour);
    runner.setDrawFilter([&tour](size_t i) {
        const ScreenTour::Kind k = tour.entries()[i].kind;
        return i % 7 == 0 || k == ScreenTour::Kind::Home || k == ScreenTour::Kind::Battle;
    });
    const std::string dir = folder("tour-shots");
    const TourRunner::Result result = runner.run(dir);
    ASSERT_TRUE(result.folderError.empty()) << result.folderError;
    ASSERT_EQ(result.screens.size(), tour.size());
    std::set<int> visited;
    for (size_t i = 0; i < tour.size(); ++i)
        if (tour.entries()[i].kind == ScreenTour::Kind::Dialog) visited.insert(tour.entries()[i].dialogType);
    EXPECT_EQ(visited.size(), creators.size());
    EXPECT_TRUE(result.indexWritten);
    EXPECT_TRUE(std::filesystem::exists(dir + "/index.html"));

    int pictures = 0;
    for (const TourRunner::Screen& s : result.screens) {
        if (!s.drawn) continue;
        ++pictures;
        int w = 0, h = 0;
        const std::vector<unsigned char> px = decodePng(dir + "/" + s.picture, &w, &h);
        ASSERT_FALSE(px.empty()) << s.picture << " does not decode";
        EXPECT_EQ(w, 960 + 320);
        EXPECT_EQ(h, 640 + 320);
        // Not blank: the window holds more than a handful of colours.
        std::set<uint32_t> colours;
        for (int y = 160; y < 800 && colours.size() < 16; y += 4)
            for (int x = 160; x < 1120; x += 4) {
                const unsigned char* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + x) * 4];
                colours.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
            }
        EXPECT_GE(colours.size(), 4u) << s.picture << " is blank";
        EXPECT_FALSE(std::filesystem::exists(dir + "/" + s.picture + ".part"));
    }
    EXPECT_GT(pictures, 10);
    EXPECT_EQ(result.drawn, pictures);
    // A screen that did not open is named.
    for (const TourRunner::Screen& s : result.screens) {
        if (!s.opened) {
            EXPECT_FALSE(s.error.empty()) << s.name;
        }
    }
}

TEST_F(ScreenTourTest, AnEntryOpensWithItsRootAndFrameAndClosesAgain) {
    ScreenTour tour;
    size_t mail = tour.size();
    for (size_t i = 0; i < tour.size(); ++i)
        if (tour.entries()[i].name == "EmailListDialog-3") mail = i;
    ASSERT_LT(mail, tour.size());
    const ScreenTour::Opened opened = tour.open(mail);
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_TRUE(opened.problems.empty()) << (opened.problems.empty() ? "" : opened.problems.front());
    EXPECT_EQ(opened.root, hud->getCurrentDialog());
    ASSERT_NE(opened.frame, nullptr);
    EXPECT_TRUE(dynamic_cast<SDialogBack*>(opened.frame) != nullptr);
    // The third tab was tapped: the mail page.
    auto* tabs = dynamic_cast<SScale9RadioButtonList*>(LayoutManager::GetChildByID(
        "2", static_cast<SDialogBase*>(hud->getCurrentDialog())->getLayoutRoot()));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->getSelectedID(), 3);
    tour.close(mail);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}

TEST_F(ScreenTourTest, AFolderThatCannotBeWrittenIsRefusedBeforeAnyScreenOpens) {
    const std::string file = folder("tour-not-a-folder");
    packfixture::writeFile(file, "x");
    ScreenTour tour;
    TourRunner runner(tour);
    const TourRunner::Result result = runner.run(file + "/shots");
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.folderError.find(file), std::string::npos) << result.folderError;
    EXPECT_TRUE(result.screens.empty());
}

TEST_F(ScreenTourTest, TheOpeningsLogIsSortedIntoFilesTableKeysAndTextKeys) {
    ScreenTour::Opened o;
    ScreenTour::sortLog({"TextureStore::addImage() missing file a.png", "Sprite::initWithSpriteFrameName() no frame named b.png",
                         "Assert failed: Props:id1(7), id2(-1), key(Name) Not Found",
                         "CCLocalizedString() no text for key K_1 in Localized_en", "LoadXML1 ----",
                         "CCLocalizedString() no text for key K_1 in Localized_en"},
                        o);
    EXPECT_EQ(o.missingFiles.size(), 2u);
    EXPECT_EQ(o.missingTableKeys.size(), 1u);
    EXPECT_EQ(o.missingTextKeys, std::vector<std::string>{"CCLocalizedString() no text for key K_1 in Localized_en"});
}

}  // namespace
