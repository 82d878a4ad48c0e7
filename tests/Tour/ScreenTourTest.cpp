// The screen tour over the HUD with the root view: its catalogue holds every
// dialog type the factory has a creator for, the tour visits them all, and
// every picture it writes decodes and is not blank. An entry opens with its
// root and dialog frame for a test to look at, and an unwritable folder is
// refused before any screen opens.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "ScreenTour.h"
#include "Tour/TourTestSupport.h"
#include "TourRunner.h"
#include "UI/Dialog/BattleHub/SEctypeMapUI.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Files.h"
#include "engine/LabelTTF.h"
#include "engine/SaxReader.h"
#include "support/LayoutTouch.h"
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

// Whether the node and every parent are visible.
bool shown(const engine::Node* node) {
    for (; node != nullptr; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// The tab buttons below a tab list or the tabs' parent.
void collectTabs(engine::Node* node, std::vector<engine::Node*>& out) {
    for (engine::Node* child : node->getChildren()) {
        // Toggle tabs, or the plain buttons some dialogs use as tabs.
        if (dynamic_cast<SScale9ToggleButton*>(child) != nullptr || dynamic_cast<CMScale9Button*>(child) != nullptr)
            out.push_back(child);
        else
            collectTabs(child, out);
    }
}

bool insideWindow(const engine::Rect2& r) {
    return r.getMinX() >= 0.f && r.getMaxX() <= 960.f && r.getMinY() >= 0.f && r.getMaxY() <= 640.f;
}

std::string str(const engine::Rect2& r) {
    return "(" + std::to_string(static_cast<int>(r.getMinX())) + ", " +
           std::to_string(static_cast<int>(r.getMinY())) + ")-(" +
           std::to_string(static_cast<int>(r.getMaxX())) + ", " +
           std::to_string(static_cast<int>(r.getMaxY())) + ")";
}

class ScreenTourTest : public tourtest::TourSceneTest {
protected:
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
    // Every type is drawn but those no player meets by their type, each
    // with the reason it is left out.
    std::set<int> unmet;
    for (const auto& t : ScreenTour::unmetDialogTypes()) {
        EXPECT_FALSE(t.second.empty()) << t.first;
        EXPECT_EQ(listed.count(t.first), 0u) << t.first;
        unmet.insert(t.first);
    }
    std::set<int> covered = listed;
    covered.insert(unmet.begin(), unmet.end());
    EXPECT_EQ(covered, creators);
    // One picture per entry: no two share a name.
    std::set<std::string> names;
    for (const ScreenTour::Entry& e : tour.entries()) EXPECT_TRUE(names.insert(e.name).second) << e.name;

    // Every screen is visited; every seventh and the main views are drawn
    // (the pictures' writing is most of the time under the sanitizers).
    TourRunner runner(tour);
    // The tutorial's entries are drawn by the tour's test on the shipped
    // client (TourLogTest): this scene's guide has no advisor to draw.
    // So is the space port, whose planets and fleets are all the game
    // server's: without one it draws nothing at all.
    runner.setDrawFilter([&tour](size_t i) {
        const ScreenTour::Entry& e = tour.entries()[i];
        return !e.guided && e.kind != ScreenTour::Kind::SpacePort &&
               (i % 7 == 0 || e.kind == ScreenTour::Kind::Home || e.kind == ScreenTour::Kind::Battle);
    });
    const std::string dir = folder("tour-shots");
    const TourRunner::Result result = runner.run(dir);
    ASSERT_TRUE(result.folderError.empty()) << result.folderError;
    ASSERT_EQ(result.screens.size(), tour.size());
    std::set<int> visited;
    for (size_t i = 0; i < tour.size(); ++i)
        if (tour.entries()[i].kind == ScreenTour::Kind::Dialog && result.screens[i].opened)
            visited.insert(tour.entries()[i].dialogType);
    EXPECT_EQ(visited, listed);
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
    // A screen that did not open is named (without the game server, the
    // screens opened with its answers cannot; the tour logged in opens all).
    for (const TourRunner::Screen& s : result.screens) {
        if (!s.opened) {
            EXPECT_FALSE(s.error.empty()) << s.name;
        }
    }
    // The index says under each picture how the screen was opened, and every
    // entry says it.
    std::ifstream in(dir + "/index.html", std::ios::binary);
    const std::string index((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const ScreenTour::Entry& e : tour.entries()) {
        EXPECT_FALSE(e.how.empty()) << e.name;
        const std::string figure = "<figure id=\"" + engine::SaxReader::escape(e.name) + "\">";
        const size_t at = index.find(figure);
        ASSERT_NE(at, std::string::npos) << e.name;
        const size_t end = index.find("</figure>", at);
        EXPECT_NE(index.substr(at, end - at).find("opened by " + engine::SaxReader::escape(e.how)),
                  std::string::npos)
            << e.name << ": " << e.how;
    }
}

TEST_F(ScreenTourTest, AnEntryWithAnOpenerOpensThroughItAndOnlyThroughIt) {
    const std::vector<ScreenTour::Entry> all = ScreenTour::catalogue();
    auto find = [&all](const std::string& name) {
        for (const ScreenTour::Entry& e : all)
            if (e.name == name) return e;
        ADD_FAILURE() << "no entry " << name;
        return ScreenTour::Entry{};
    };
    int calls = 0;
    struct Case {
        const char* what;
        ScreenTour::Entry entry;
        std::function<void()> open;  // wrapped to count its calls
        bool opens;
    };
    auto showMail = [] { MainUICtrl::shareMainUICtrl()->showDialog(EmailListDialog::kDialogType); };
    ScreenTour::Entry mailTab = find("EmailListDialog-3");
    ScreenTour::Entry plainBox = find("SCommonMsgBox");
    ScreenTour::Entry noShow = plainBox;
    noShow.name = "no-show";
    const std::vector<Case> cases = {
        {"a dialog tab opened by its opener", mailTab, showMail, true},
        {"an opener that opens nothing: no bare showDialog behind it", mailTab, [] {}, false},
        {"an opener that opens another dialog",
         mailTab, [] { MainUICtrl::shareMainUICtrl()->showDialog(SEctypeMapUI::kDialogType); }, false},
        {"a box shown by its opener", plainBox, plainBox.open, true},
        {"a box without one", noShow, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenTour::Entry e = c.entry;
        e.taps.clear();  // opened by the opener, not by a player's taps
        e.how = std::string("the test's opener: ") + c.what;
        e.open = c.open ? std::function<void()>([&calls, open = c.open] {
            ++calls;
            open();
        })
                        : nullptr;
        calls = 0;
        ScreenTour tour({e});
        const ScreenTour::Opened opened = tour.open(0);
        EXPECT_EQ(calls, c.open ? 1 : 0);
        EXPECT_EQ(opened.ok, c.opens) << opened.error;
        if (!c.opens && c.open) {
            EXPECT_NE(opened.error.find(e.how), std::string::npos) << opened.error;
        }
        if (opened.ok && e.kind == ScreenTour::Kind::Dialog) {
            // The tab was still found and tapped.
            auto* tabs = dynamic_cast<SScale9RadioButtonList*>(LayoutManager::GetChildByID(
                e.tabPath, static_cast<SDialogBase*>(hud->getCurrentDialog())->getLayoutRoot()));
            ASSERT_NE(tabs, nullptr);
            EXPECT_EQ(tabs->getSelectedID(), e.tabTag);
        }
        if (opened.ok && e.kind == ScreenTour::Kind::Box) {
            EXPECT_NE(ScreenTour::findFrame(opened.root), nullptr);
        }
        tour.close(0);
        EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    }
}

TEST_F(ScreenTourTest, ATapThatCannotBeMadeIsSaidAndTheCallOpensTheScreenInstead) {
    ScreenTour::Entry e;
    e.name = "mail-by-taps";
    e.kind = ScreenTour::Kind::Dialog;
    e.dialogType = EmailListDialog::kDialogType;
    e.taps = {{ScreenTour::Tap::On::Hud, "201/104/10", "the HUD's menu button"},
              {ScreenTour::Tap::On::Hud, "999/1", "a button no HUD has"}};
    e.how = "a tap on the HUD's menu button, then on a button no HUD has";
    ScreenTour tour({e});
    const ScreenTour::Opened opened = tour.open(0);
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_EQ(static_cast<int>(hud->getCurrentDialogID()), EmailListDialog::kDialogType);
    EXPECT_NE(opened.tapStopped.find("no such control"), std::string::npos) << opened.tapStopped;
    // The index says it: the taps it was to make, why not, and the call instead.
    EXPECT_EQ(opened.how.rfind(e.how, 0), 0u) << opened.how;
    EXPECT_NE(opened.how.find("MainUICtrl::showDialog(7) opened it instead"), std::string::npos) << opened.how;
    tour.close(0);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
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

TEST_F(ScreenTourTest, TitleBarsCoverTheWindowKeepTheirButtonsInsideAndTabsOffThem) {
    // The title bar's buttons at the atlas's size.
    for (const char* f : {"btn_dialog_close.png", "btn_dialog_close_down.png", "btn_dialog_return.png",
                          "btn_dialog_return_down.png"})
        rootframes::addFrame(f, 140, 60);
    ScreenTour tour;
    int frames = 0;
    for (size_t i = 0; i < tour.size(); ++i) {
        const ScreenTour::Entry& e = tour.entries()[i];
        // The tutorial's entries play the shipped guides (TourLogTest); their
        // dialogs' own entries are checked here.
        if (e.kind != ScreenTour::Kind::Dialog || e.page > 1 || e.guided) continue;
        const ScreenTour::Opened opened = tour.open(i);
        ASSERT_TRUE(opened.ok) << e.name << ": " << opened.error;
        if (auto* bar = dynamic_cast<SDialogBack*>(opened.frame)) {
            ++frames;
            // The background covers the window, so nothing behind the dialog shows.
            engine::Node* back = bar->FindControl("0");
            ASSERT_NE(back, nullptr) << e.name;
            const engine::Rect2 b = layouttouch::worldRect(back);
            EXPECT_TRUE(b.getMinX() <= 0.f && b.getMaxX() >= 960.f && b.getMinY() <= 0.f &&
                        b.getMaxY() >= 640.f)
                << e.name << ": background " << str(b);
            // Opened from another dialog, the return button shows: the tabs keep off it too.
            bar->setReturnBtnAlwaysVisible(true);
            std::vector<engine::Rect2> taken;
            for (const char* id : {"1", "2"}) {
                engine::Node* button = bar->FindControl(id);
                if (button == nullptr || !shown(button)) continue;
                const engine::Rect2 r = layouttouch::touchRect(button);
                EXPECT_TRUE(insideWindow(r)) << e.name << ": title bar button " << id << " at " << str(r);
                taken.push_back(r);
            }
            auto* title = dynamic_cast<engine::LabelTTF*>(bar->FindControl("3"));
            if (title != nullptr && shown(title) && !title->getString().empty())
                taken.push_back(layouttouch::worldRect(title));
            // No tab lies on the title bar's buttons or on its title.
            engine::Node* layout = opened.root;
            if (auto* base = dynamic_cast<SDialogBase*>(opened.root))
                if (base->getLayoutRoot() != nullptr) layout = base->getLayoutRoot();
            engine::Node* tabs = e.tabPath.empty() ? nullptr : LayoutManager::GetChildByID(e.tabPath, layout);
            std::vector<engine::Node*> toggles;
            if (auto* list = dynamic_cast<SScale9ButtonList*>(tabs)) {
                for (engine::Node* b : list->getButtons()) toggles.push_back(b);
            } else if (tabs != nullptr) {
                collectTabs(tabs, toggles);
            }
            if (!e.tabPath.empty()) {
                EXPECT_FALSE(toggles.empty()) << e.name << ": no tabs at " << e.tabPath;
            }
            for (engine::Node* tab : toggles) {
                if (!shown(tab)) continue;
                const engine::Rect2 t = layouttouch::touchRect(tab);
                for (const engine::Rect2& r : taken)
                    EXPECT_FALSE(t.intersectsRect(r)) << e.name << ": tab " << layouttouch::idPath(tab)
                                                      << " at " << str(t) << " over " << str(r);
            }
        }
        tour.close(i);
    }
    EXPECT_GT(frames, 20);
}

TEST_F(ScreenTourTest, EveryTabOfTheAllianceAndActivityDialogsIsReached) {
    ScreenTour tour;
    int tabs = 0;
    for (size_t i = 0; i < tour.size(); ++i) {
        const ScreenTour::Entry& e = tour.entries()[i];
        if (e.name.rfind("SCorpsUI-", 0) != 0 && e.name.rfind("DoingsMainUI_76-", 0) != 0) continue;
        ++tabs;
        const ScreenTour::Opened opened = tour.open(i);
        EXPECT_TRUE(opened.ok) << e.name << ": " << opened.error;
        EXPECT_TRUE(opened.problems.empty())
            << e.name << ": " << (opened.problems.empty() ? "" : opened.problems[0]);
        tour.close(i);
    }
    EXPECT_EQ(tabs, 8);
}

TEST_F(ScreenTourTest, TheCommanderListOpensAsTheMenuOpensItWithItsCountFilled) {
    ScreenTour tour;
    size_t list = tour.size();
    for (size_t i = 0; i < tour.size(); ++i)
        if (tour.entries()[i].name == "CommanderListPage") list = i;
    ASSERT_LT(list, tour.size());
    const ScreenTour::Opened opened = tour.open(list);
    ASSERT_TRUE(opened.ok) << opened.error;
    auto* page = dynamic_cast<SDialogBase*>(opened.root);
    ASSERT_NE(page, nullptr);
    engine::LabelTTF* count = nullptr;
    ASSERT_NE(page->FindControl(&count, "8"), nullptr);
    EXPECT_TRUE(shown(count));
    EXPECT_EQ(count->getString().find('%'), std::string::npos) << count->getString();
    tour.close(list);
}

TEST_F(ScreenTourTest, TheWormholesAreDrawnInAndTheirCloseButtonOnTheWindow) {
    rootframes::addFrame("btn_dialog_close.png", 140, 60);  // the atlas's size
    ScreenTour tour;
    size_t at = tour.size();
    for (size_t i = 0; i < tour.size(); ++i)
        if (tour.entries()[i].name == "WormholeUI") at = i;
    ASSERT_LT(at, tour.size());
    const ScreenTour::Opened opened = tour.open(at);
    ASSERT_TRUE(opened.ok) << opened.error;
    auto* dialog = dynamic_cast<SDialogBase*>(opened.root);
    ASSERT_NE(dialog, nullptr);
    for (int tag = 1; tag <= 4; ++tag) {
        engine::Node* entry = dialog->FindControl(("2/1/" + std::to_string(tag)).c_str());
        ASSERT_NE(entry, nullptr) << tag;
        EXPECT_TRUE(shown(entry)) << tag;
        EXPECT_TRUE(insideWindow(layouttouch::touchRect(entry)))
            << tag << " at " << str(layouttouch::touchRect(entry));
    }
    engine::Node* close = dialog->FindControl("1/1");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(insideWindow(layouttouch::touchRect(close))) << str(layouttouch::touchRect(close));
    tour.close(at);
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
    ScreenTour::sortLog({"TextureStore::addImage() missing file a.png",
                         "Sprite::initWithSpriteFrameName() no frame named b.png",
                         "Assert failed: Props:id1(7), id2(-1), key(Name) Not Found",
                         "CCLocalizedString() no text for key K_1 in Localized_en", "LoadXML1 ----",
                         "CCLocalizedString() no text for key K_1 in Localized_en"},
                        o);
    EXPECT_EQ(o.missingFiles.size(), 2u);
    EXPECT_EQ(o.missingTableKeys.size(), 1u);
    EXPECT_EQ(o.missingTextKeys,
              std::vector<std::string>{"CCLocalizedString() no text for key K_1 in Localized_en"});
}

}  // namespace
