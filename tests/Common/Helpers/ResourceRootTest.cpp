// The resource root the build assembles (<build>/res/): the start-up's search
// paths find every file the client opens by name there, every layout's text
// keys have texts in both string files, the files layouts name are found, the
// atlas lists hold every picture the layouts name, and every format text
// takes the arguments its callers pass.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PackFixture.h"
#include "SourceCtrl/FileInfo.h"
#include "engine/FrameStore.h"
#include "engine/Files.h"
#include "engine/ObjectDict.h"
#include "engine/Texture.h"
#include "support/EngineReset.h"

namespace {

namespace fs = std::filesystem;

// Ends in a slash because relative names are appended directly. kAssets has none, as the folders
// joined to it begin with one.
const std::string kRoot = std::string(VOSTREL_RESOURCE_ROOT) + "/";
const std::string kAssets = std::string(VOSTREL_FIXTURES) + "/../../assets";

// Reads by full path and parses into a table of its own. Neither the search paths nor the table
// CCLocalizedString uses is involved, so a test can hold both languages side by side.
LocalizedStrings::Table stringFile(const std::string& path) {
    LocalizedStrings::Table table;
    LocalizedStrings::parse(packfixture::readFile(path), table);
    return table;
}

// Maps each entry name of a pack to its content. If a pack named an entry twice, the later one
// would replace the earlier.
std::map<std::string, std::string> packEntries(const std::string& path) {
    const std::string bytes = packfixture::readFile(path);
    std::map<std::string, std::string> packed;
    // The bytes stay alive in the local string for the whole call, and the callback copies each
    // entry into the map, so the result does not depend on that buffer.
    FileInfo::readPack(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), path.c_str(),
                       [&packed](std::string name, FileInfo file) {
                           // Built from pointer and length, so content with zero bytes inside is
                           // kept in full.
                           packed[name] = std::string(file.data(), static_cast<size_t>(file.length()));
                       });
    return packed;
}

struct Named {
    std::string layout;
    std::string value;
};

// Every element of every layout under xml/UI/ and xml/Effect/ of assets/.
template <typename Fn>
void forEachElement(Fn fn) {
    // Walks the layouts in the source assets, while the tests look names up in the assembled root.
    // A file the build failed to carry over therefore shows up as a name that cannot be found.
    for (const char* dir : {"/xml/UI", "/xml/Effect"}) {
        for (const auto& f : fs::recursive_directory_iterator(kAssets + dir)) {
            if (!f.is_regular_file() || f.path().extension() != ".xml") continue;
            // The document lives for one file only. The element passed to fn, and anything reached
            // from it, must not be kept after fn returns.
            TiXmlDocument doc;
            const std::string text = packfixture::readFile(f.path().string());
            doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
            // A fatal failure leaves this function, so one layout that does not parse ends the
            // walk over all the rest. The caller still carries on, with the counts collected so
            // far.
            ASSERT_FALSE(doc.Error()) << f.path() << ": " << doc.ErrorDesc();
            // An explicit stack replaces recursion. Children are pushed in file order and taken
            // from the back, so a root with children A and B is visited as root, B, A; callers
            // must not rely on document order. A document without a root puts a null here, which
            // the check in the loop drops.
            std::vector<const TiXmlElement*> stack{doc.RootElement()};
            while (!stack.empty()) {
                const TiXmlElement* e = stack.back();
                stack.pop_back();
                if (e == nullptr) continue;
                fn(f.path().filename().string(), e);
                for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
                    stack.push_back(c);
            }
        }
    }
}

// Starts each test with the assembled root and the search paths of language 0. A test that needs
// the other language sets those paths itself.
class ResourceRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files& files = engine::Files::get();
        files.setResourceRoot(kRoot);
        files.setSearchPaths(AppDelegate::searchPathsFor(0));
    }
    engine::testing::EngineGuard m_guard;
};

// Asks for each file by the name in the table and compares the full path, so a file found in the
// wrong folder fails as well as one not found.
TEST_F(ResourceRootTest, StartUpSearchPathsFindTheClientsFilesInsideTheRoot) {
    engine::Files& files = engine::Files::get();
    struct Case {
        int language;
        const char* name;
        const char* where;  // below the root
    };
    // A bare name such as "icon_level.fnt" has to be found through a search path, here Font/. A
    // name with its own folder, such as "shaders/GrayMode.fsh", resolves from the root itself.
    const Case cases[] = {
        {0, "PackFile_en.pak", "xml_en/PackFile_en.pak"},
        {0, "Localized_en", "xml_en/Localized_en"},
        {0, "randomnames.en", "xml_en/randomnames.en"},
        {1, "PackFile_zh.pak", "xml_zh/PackFile_zh.pak"},
        {1, "Localized_zh", "xml_zh/Localized_zh"},
        {1, "randomnames.zh", "xml_zh/randomnames.zh"},
        {0, "Audio/audio_info.plist", "Audio/audio_info.plist"},
        {0, "shaders/ButtonClickEffect.fsh", "shaders/ButtonClickEffect.fsh"},
        {0, "shaders/GrayMode.fsh", "shaders/GrayMode.fsh"},
        {0, "icon_level.fnt", "Font/icon_level.fnt"},
        {0, "collect_fnt_green.fnt", "Font/collect_fnt_green.fnt"},
        {0, "shaders/HightLightMode.fsh", "shaders/HightLightMode.fsh"},
        {0, "FilterChat_UTF8.txt", "others/FilterChat_UTF8.txt"},
        {0, "loading.plist", "loading/loading.plist"},
        {0, "UI.plist", "UIImg/UI.plist"},
        {0, "cacheImage.plist", "UIImg/cacheImage.plist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for every case because the paths depend on the language, and a case must not
        // profit from those of the one before it.
        files.setSearchPaths(AppDelegate::searchPathsFor(c.language));
        EXPECT_EQ(kRoot + c.where, files.fullPath(c.name));
    }
    // The other language's files are not found through this language's folders.
    files.setSearchPaths(AppDelegate::searchPathsFor(0));
    EXPECT_FALSE(files.exists("PackFile_zh.pak"));
    EXPECT_FALSE(files.exists("Localized_zh"));
    // Nothing outside the root: a bare name with no file stays as it is.
    EXPECT_EQ("CMakeCache.txt", files.fullPath("CMakeCache.txt"));
}

// Sends every attribute of every layout element through one chain of checks. The first matching
// branch decides, and an attribute that matches none is ignored.
TEST_F(ResourceRootTest, EveryLayoutsKeysFontsShadersAndFilesAreThere) {
    const LocalizedStrings::Table en = stringFile(kRoot + "xml_en/Localized_en");
    const LocalizedStrings::Table zh = stringFile(kRoot + "xml_zh/Localized_zh");
    // Actions and nested layouts are looked up by entry name in the English pack, whereas fonts
    // and shaders are looked up as loose files through the search paths.
    const std::map<std::string, std::string> pack = packEntries(kRoot + "xml_en/PackFile_en.pak");
    engine::Files& files = engine::Files::get();
    size_t keys = 0;
    forEachElement([&](const std::string& layout, const TiXmlElement* e) {
        const std::string kind = e->ValueStr();
        for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
            const std::string name = a->NameTStr();
            const std::string v = a->ValueStr();
            // Names layout, element and attribute in any failure below. Without it a failed check
            // would show only an expression, with no hint which of the many layouts caused it.
            SCOPED_TRACE(layout + ": " + kind + " " + name + "=\"" + v + "\"");
            if ((name == "Text" || name == "Title" || name == "TitleText" || name == "PlaceHolder" ||
                 name == "EditorText") &&
                LocalizedStrings::isKeyName(v)) {
                // Reached only for values that isKeyName takes for keys. Text written straight
                // into a layout needs no entry in the string files and passes through unchecked.
                ++keys;
                EXPECT_EQ(1u, en.count(v)) << "no English text";
                EXPECT_EQ(1u, zh.count(v)) << "no Chinese text";
            } else if (name == "FontName" && v.size() > 4 && v.compare(v.size() - 4, 4, ".fnt") == 0) {
                // The size test in the condition comes before the compare, since size() - 4 on a
                // shorter value would wrap around to a huge position. For "icon_level.fnt", 14
                // characters long, the compare starts at 10. Font names without this ending are
                // not checked.
                EXPECT_TRUE(files.exists(v));
            } else if (name == "ShaderFile") {
                EXPECT_TRUE(files.exists("shaders/" + v));
            } else if (name == "ShaderName" && !v.empty()) {
                // ShaderName leaves out the ending, so "GrayMode" is looked up as
                // "shaders/GrayMode.fsh", while ShaderFile above gives the file name in full. An
                // empty ShaderName is skipped, as it would ask for "shaders/.fsh".
                EXPECT_TRUE(files.exists("shaders/" + v + ".fsh"));
            } else if (name == "FileName" && kind == "CCActionFile") {
                EXPECT_EQ(1u, pack.count("xml/UI/Action/" + v));
            } else if (name == "FileName" && (kind == "SFileNode" || kind == "SDialogBack")) {
                // An SDialogBack names its file relative to Common/. A value "A.xml" is looked up
                // as "Common/A.xml", while an SFileNode's value is used as written.
                const std::string file = kind == "SDialogBack" ? "Common/" + v : v;
                // The file may stand under either folder. Each count is 0 or 1, so a sum above 0
                // means at least one of them has it.
                EXPECT_TRUE(pack.count("xml/UI/Dialog/" + file) + pack.count("xml/Effect/" + file) > 0);
            }
        }
    });
    // Guards against an empty success. If the walk ended early or isKeyName stopped recognising
    // keys, hardly anything would be checked and the test would otherwise still pass.
    EXPECT_GT(keys, 100u);
}

// Loads the atlas lists into the frame store first and then asks it for every picture name the
// layouts lead to. The order matters: a lookup before its list is added would find nothing.
TEST_F(ResourceRootTest, AtlasListsHoldEveryPictureTheLayoutsName) {
    engine::Files& files = engine::Files::get();
    engine::FrameStore& frames = engine::FrameStore::get();
    for (const char* list : {"loading.plist", "UI.plist", "UI2.plist", "UI3.plist", "UI4.plist", "icon1.plist"}) {
        engine::ObjectDict* dict = files.readDictionary(list);
        // Fatal, because the dictionary is used on the next line and there would be nothing to add
        // frames from.
        ASSERT_NE(nullptr, dict) << list;
        // The checks below ask only whether a frame of a given name exists, so the texture's size
        // does not enter into any expectation here.
        frames.addFramesFromDict(dict, engine::Texture::create(list, 2048, 4096));
        // Gives back the test's reference once the frames have been added.
        dict->release();
    }
    size_t pictures = 0;
    forEachElement([&](const std::string& layout, const TiXmlElement* e) {
        const std::string kind = e->ValueStr();
        for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
            const std::string name = a->NameTStr();
            const std::string v = a->ValueStr();
            const bool png = v.size() > 4 && v.compare(v.size() - 4, 4, ".png") == 0;
            // Keeps an attribute if its name contains "FrameName", if it is called "TextFrame", or
            // if its value ends in ".png" under any name. Empty values are dropped first. This
            // lets a picture under an unusual attribute name be checked without listing that name
            // here.
            if (v.empty() || (name.find("FrameName") == std::string::npos && name != "TextFrame" && !png)) continue;
            SCOPED_TRACE(layout + ": " + kind + " " + name + "=\"" + v + "\"");
            std::vector<std::string> wanted;
            if (kind == "CCAnimate") {
                // An animation names a stem and a range of numbers. With "fx", FrameBeginIdx 3 and
                // FrameCount 2, the loop asks for "fx_03.png" and "fx_04.png". Without these
                // attributes both default to 1, which asks for "fx_01.png" alone.
                const int count = e->Attribute("FrameCount") ? std::atoi(e->Attribute("FrameCount")) : 1;
                const int first = e->Attribute("FrameBeginIdx") ? std::atoi(e->Attribute("FrameBeginIdx")) : 1;
                for (int i = first; i < first + count; ++i)
                    wanted.push_back(ZurEvadi::stringWithFormat("%s_%02d.png", v, i));
            } else if (png) {
                // A value that already ends in ".png" is a complete frame name and is used
                // unchanged.
                wanted.push_back(v);
            } else {  // toggle buttons name a prefix
                // For a value "btn" both "btn_01.png" and "btn_02.png" must exist, so a button
                // with only one of its two pictures fails.
                wanted.push_back(v + "_01.png");
                wanted.push_back(v + "_02.png");
            }
            for (const std::string& w : wanted) {
                // Counts lookups, not distinct pictures: a picture named by ten layouts adds ten.
                ++pictures;
                EXPECT_NE(nullptr, frames.frameByName(w)) << w;
            }
        }
    });
    // As with the keys in the test before, a floor on the count keeps a walk that found little or
    // nothing from passing.
    EXPECT_GT(pictures, 100u);
    // The fonts' pages are frames too.
    for (const char* page :
         {"icon_level.png", "collect_fnt_green.png", "collect_fnt_purple.png", "collect_fnt_yellow.png",
          "digital_fnt_blue.png", "digital_fnt_red.png", "battle_dmg_endure.png", "battle_dmg_shield.png"})
        EXPECT_NE(nullptr, frames.frameByName(page)) << page;
    // The mark before the player's own name in chat rows.
    EXPECT_NE(nullptr, frames.frameByName("ship_prompt.png"));
}

// Every format text of both string files, filled with the argument kinds its
// callers pass: d an int, l a long long, s a text, c a character passed as
// int, f a floating-point number.
TEST_F(ResourceRootTest, EveryFormatTextTakesItsCallersArguments) {
    // One letter stands for one argument, in calling order: "sdds" is a text, two ints and a text.
    // When a caller's arguments change, its letters must change with them, as nothing ties this
    // table to the calls. A key written twice keeps its first entry, so a change made only in the
    // later one has no effect. Entries are looked up from the string files, so a key listed here
    // that has no text there is not reported.
    const std::map<std::string, std::string> callers = {
        {"AuctionText34", "s"}, {"Boss831", "s"}, {"BuildingText28", "d"}, {"BuildingTipText9", "d"}, {"BuildLevelInfoUI10", "d"},
        {"BuildLevelInfoUI8", "d"}, {"BuildLevelInfoUI9", "dd"}, {"ChatText27", "s"}, {"ChooseCommanderItem_1", "d"}, {"CommanderText142", "dss"}, {"ChatText3", "d"},
        {"AuctionText34", "s"}, {"BattleMapText1", "d"}, {"BattleMapText2", "d"}, {"Boss831", "s"}, {"BuildingText28", "d"}, {"BuildingTipText9", "d"}, {"BuildLevelInfoUI10", "d"},
        {"BuildLevelInfoUI8", "d"}, {"BuildLevelInfoUI9", "dd"}, {"ChatText27", "s"}, {"ChatText3", "d"},
        {"DailAwardBox_0", "s"}, {"DaySignBonusItem_4", "d"}, {"DaySignBonusUI_11", "s"}, {"DaySignBonusUI_12", "s"},
        {"DaySignBonusUI_13", "dd"}, {"DaySignBonusUI_14", "sss"}, {"DaySignBonusUI_6", "ss"},
        {"EmailCommonItem_3", "lll"}, {"EmailCommonItem_4", "dd"}, {"EmailCommonItem_5", "d"},
        {"FriendText38", "s"}, {"FriendSearchPage_1", "d"}, {"FriendSearchPage_5", "d"}, {"GameSettingPage_1", "ss"}, {"GameSettingPage_7", "s"}, {"GuideText50_1", "s"},
        {"ItemText10", "s"}, {"ItemText7", "s"}, {"MainUINew_Text0", "d"}, {"MallPointsText1", "d"},
        {"NewText28", "d"}, {"NewText29", "d"}, {"PortraitChooseListPage_3", "d"}, {"QuickPayText3", "d"}, {"QuickPayText4", "d"}, {"RandomName", "scs"},
        {"NewText28", "d"}, {"NewText29", "d"}, {"PortraitChooseListPage_3", "d"}, {"QuickPayText16", "d"}, {"QuickPayText20", "s"}, {"RandomName", "scs"},
        {"RegisterTips_11", "s"}, {"SBattleUIInstanceInfoBox_1", "d"}, {"SBattleUIInstanceInfoBox_2", "d"},
        {"SBattleUIInstanceInfoBox_3", "s"}, {"SBattleUIInstanceInfoBox_4", "d"}, {"SBattleUIInstanceInfoBox_5", "s"},
        {"SBuyBuildQueueBox_2", "d"}, {"SBuyResourceBox_1", "d"}, {"ScienceInfo_13", "d"}, {"ScienceInfo_15", "d"},
        {"ScienceInfo_16", "d"}, {"ScienceInfo_17", "s"}, {"SCorpsStarUIItem0", "dd"},
        {"SCorpsDonateBox1", "d"}, {"SCorpsUpgradeBox1", "d"},
        {"ServerName%d", "d"}, {"SItemInfoBox_10", "d"}, {"SItemInfoBox_11", "d"}, {"SItemInfoBox_12", "d"},
        {"SItemInfoBox_5", "d"}, {"SItemInfoBox_7", "ds"}, {"SItemInfoBox_8", "ds"}, {"SItemInfoBox_9", "ds"},
        {"SOnlineAwardBox_TEXT2", "d"}, {"SPlayerInfoUI0", "ddd"}, {"SQuickPayDialog_2", "d"},
        {"SShipEnterNumberBox_5", "d"}, {"SShipEnterNumberBox_7", "d"}, {"TaskGuideText1", "s"},
        {"TaskMainUI_Warning0", "s"}, {"TimeText1", "dddd"}, {"UseMoneyDialogBox_SpeedUpContext", "s"},
        {"VIPUI_10", "sd"}, {"VIPUI_11", "sd"}, {"VIPUI_12", "sd"}, {"VIPUI_13", "ssd"}, {"VIPUI_14", "ssd"},
        {"VIPUI_37", "ssd"}, {"VIPUI_15", "s"}, {"VIPUI_2", "s"}, {"VIPUI_47", "s"}, {"VIPUI_48", "ss"},
        {"VIPUI_49", "s"}, {"VIPUI_5", "ss"}, {"ZurEvadi_0", "d"}, {"ZurEvadi_1", "d"}, {"ZurEvadi_2", "d"},
        {"ZurEvadi_3", "d"},
        {"SMallUIPropBox_1", "d"}, {"SMallUIPropBox_2", "d"}, {"SMallUIPropItem10", "d"},
        {"SMallUIResource_Instruction", "ds"},
        // Chat lines.
        {"ChatingTXT26", "dd"}, {"ChatText4", "d"}, {"ChatText5", "sdds"}, {"ChatText6", "sdds"},
        {"ChatText7", "sdds"}, {"ChatText8", "sdds"}, {"ChatText9", "ssd"}, {"ChatText10", "sddsdl"},
        {"ChatText11", "ssds"}, {"ChatText13", "ssddd"}, {"ChatText18", "sd"}, {"ChatText19", "ssd"},
        {"ChatText21", "sdds"}, {"ChatText22", "sd"}, {"ChatText23", "s"}, {"ChatText24", "l"},
        {"ChatText25", "sdssd"}, {"ChatText26", "sdsssd"}, {"ChatText34", "sddsdds"}, {"CommanderText142", "dss"},
        {"BuildingText25", "d"}, {"BuildUpgradeInfoMain2", "s"}, {"BuildLevelInfoUI0", "sd"},
        {"ShipBlueprintModelViewer_7", "f"}, {"ShipBlueprintModelViewer_20", "f"}, {"ShipBlueprintModelViewer_28", "d"},
        {"ShipBlueprintModelViewer_59", "f"}, {"ShipBlueprintModelViewer_60", "f"}, {"ShipBlueprintModelViewer_61", "d"},
        {"ShipBlueprintModelViewer_62", "f"}, {"ShipBlueprintModelViewer_64", "f"}, {"ShipBlueprintModelViewer_65", "f"},
        {"ShipBlueprintModelViewer_66", "f"}, {"ShipBlueprintModelViewer_67", "d"}, {"ShipBlueprintModelViewer_68", "d"},
        {"ShipBlueprintModelViewer_69", "f"}, {"ShipBlueprintModelViewer_70", "f"}, {"ShipModelInfoItem_1", "f"},
        {"ShipModelInfoItem_2", "dd"}, {"ShipModelInfoItem_3", "ddd"},
        // Blueprint rows and sources.
        {"SShipBlueUIItemText1", "d"}, {"BlueprintSourceItem_5", "sdd"}, {"BlueprintSourceItem_6", "s"},
        {"BlueprintSourceItem_8", "s"}, {"BlueprintSourceItem_9", "s"}, {"BlueprintSourceItem_12", "ss"},
        {"BlueprintSourceItem_13", "sd"}, {"BlueprintSourceItem_17", "s"},
        // System mail texts.
        {"EmailItem11", "ddddds"}, {"EmailItem21", "s"}, {"EmailItem31", "ss"}, {"EmailItem32", "ss"},
        {"EmailItem33", "ss"}, {"EmailItem34", "dddddd"},
        // Formation grid.
        {"ApronPanel_0", "d"}, {"ApronButton_1", "d"},
        // The fleet edit dialog and the card viewer.
        {"FleetModify_21", "ds"}, {"FleetModify_25", "s"}, {"FleetModify_31", "s"}, {"FleetModify_33", "d"},
        {"FleetModify_35", "d"}, {"CommanderAttribViewer_1", "s"},
        // The mall.
        {"SMallUI_1", "s"}, {"SMallUINew_6", "d"},
        // The chat windows' invitations and partner, the trading dialog.
        {"ChatWhisperUI_2", "s"}, {"InviteJoinCorps0", "s"}, {"InviteJoinCorps2", "s"}, {"InviteJoinCorps3", "s"},
        {"InviteJoinCorps7", "s"}, {"InviteJoinCorps8", "s"}, {"STradingUIBlackMarketUI_Gain", "s"},
        {"STradingUIRandomMall_1", "s"}, {"SMallUIShieldItem1", "d"}, {"SMallUIShieldItem_3", "s"},
        // Resource stars.
        {"SCorpsStarUI_Area", "d"}, {"SCorpsResourceInfoBox_0", "sd"}, {"SCorpsResourceInfoBox_1", "s"},
        {"SCorpsResourceInfoBox_4", "f"}, {"SCorpsEnterResourcesUI_0", "d"}, {"SCorpsEnterResourcesUI_3", "d"},
        {"SCorpsResourceFleetUI_3", "dd"}, {"SCorpsResourceFleetItem_0", "d"}, {"SCorpsResourceFleetItem_1", "d"},
        {"SCorpsResourceCallHomePage_0", "s"}, {"SCorpsResourceDefendPage_0", "s"}, {"BattleTXT08", "d"},
        {"FleetListItem1", "d"}, {"FleetListItem3", "d"},
        // The fleet dialog's commander chooser and fleet list.
        {"FleetChooseCommander_0", "dd"}, {"CommanderListPage_10", "s"}, {"FleetListPage_4", "dd"},
        {"FleetInfoItem_0", "d"},
        // Resource-star lists, battle page, pirates and the alliance shop.
        {"SCorpsResourcesUIAttackPageItem_1", "f"}, {"SCorpsResourcesUIOwnerPage_0", "dd"},
        {"SCorpsResourcesUIOwnerPage_1", "d"}, {"SCorpsResourcesUIOwnerPage_2", "d"},
        {"SCorpsResourcesUIOwnerPage_3", "d"}, {"SCorpsResourcesUIOwnerPage_4", "d"},
        {"SCorpsResourcesUIOwnerPage_5", "d"}, {"SCorpsBattlePage_1", "d"}, {"SCorpsPirateSelectBox_0", "d"},
        {"SCorpsPirateSelectBoxItem_0", "d"}, {"SCorpsPiratesUIDefendUI_0", "d"}, {"SCorpsMallPage0", "d"},
        {"SCorpsMallPageItem_0", "dd"}, {"SCorpsMallPageItem_1", "d"}, {"SCorpsMallBuyBox_1", "dd"},
        {"SCorpsMallBuyBox_2", "d"}, {"SCorpsMallBuyBox_3", "d"}, {"SCorpsMallBuyBox_4", "d"},
        // Ship recycling, shipyard, stock and ship info.
        {"SShipRecycleReport_1", "ds"}, {"SShipRecycleReport_2", "s"}, {"SShipRecycleReport_3", "s"},
        {"SShipRecycleWarningBox_1", "dsss"}, {"SShipBuildPageItem_1", "d"}, {"SShipBuildPageItem_6", "d"},
        {"SShipShipUIItem_1", "d"}, {"SShipRecycleUIItem_1", "d"}, {"SShipRecycleUIItem_2", "d"},
        {"SShipRecycleUIItem_3", "d"}, {"SShipInfoUI_3", "dd"}, {"SShipInfoUI_6", "dd"}, {"SShipInfoUI_11", "d"},
        {"SShipInfoUI_22", "ss"}, {"SShipInfoUI_26", "ss"}, {"SShipInfoUI_29", "d"}, {"SShipInfoUI_41", "f"},
        // The model viewer's research and the blueprint and part info boxes.
        {"ShipBlueprintModelViewer_6", "sd"}, {"ShipBlueprintModelViewer_34", "sd"},
        {"ShipBlueprintModelViewer_35", "s"}, {"ShipBlueprintModelViewer_36", "sss"},
        {"ShipBlueprintModelViewer_45", "d"}, {"ShipBlueprintInfoBox_7", "sdd"}, {"ShipPartInfoBox_28", "sdd"},
        {"ShipPartInfoBox_29", "s"}, {"BlueprintSourceItem_10", "s"},
        // The research centre's rows and new-blueprint panel.
        {"ShipRDBlueprintItem_1", "sd"}, {"ShipRDBlueprintItem_2", "d"}, {"ShipRDCenterFrame_5", "d"},
        // The PVP search and the wormholes.
        {"PVPSeachRival_0", "d"}, {"PVPSeachRival_2", "ssd"}, {"PVPSeachRival_5", "s"}, {"PVPSeachRival_6", "dd"},
        {"WormholeUI_0", "dd"}, {"SearchWormholeListUI_0", "s"}, {"SearchWormholeListUI_6", "dd"},
        {"SearchWormholeItem_12", "sd"},
        // The battle report.
        {"BattleReportRewardItem_TEXT0", "d"}, {"UseMoneyDialogBox_SEctypeMapUIContext_1", "d"},
        // Building popups and the resource-planet upgrade.
        {"Lottery_ItemStorageFontTag", "ss"}, {"BuildUpgradeInfo_11", "sd"}, {"BuildUpgradeInfoResPlanet_1", "s"},
        {"BuildUpgradeInfoResPlanet_2", "s"}, {"ResPlanet2", "d"}, {"ResPlanet3", "sf"},
        // The commander attributes page, its card tip and source rows.
        {"CommanderAttribPage_21", "ss"}, {"CommanderAttribPage_22", "ss"}, {"CommanderAttribPage_23", "ss"},
        {"CommanderAttribPage_24", "ss"}, {"CommanderAttribPage_58", "s"}, {"CommanderAttribPage_59", "s"},
        {"CommanderAttribPage_63", "ssss"}, {"CommanderAttribPage_64", "ssdd"}, {"CommanderListPage_20", "s"},
        {"CommanderListPage_21", "s"}, {"CommanderFramgtScrItem_1", "sdd"},
        // The lottery page, its cards and its record rows.
        {"SLotteryDialog_1", "dd"}, {"SLotteryDialog_6", "ddd"}, {"SLotteryDialog_7", "dd"},
        {"UseMoneyDialogBox_LotteryContext", "d"}, {"UseMoneyDialogBox_LotteryContext1", "d"},
        {"UseMoneyDialogBox_LotteryContext2", "d"}, {"LotteryBroadcastItem_0", "ssd"},
        {"LotteryBroadcastItem_1", "ss"}, {"X%s", "s"}, {"L%d", "d"},
        // The commander list, its fragment section and the codex.
        {"CommanderListPage_0", "dd"}, {"CommanderListPage_10", "s"}, {"CommanderListPage_18", "s"},
        {"CommanderIllustrationAttrib_1", "s"},
        {"CommanderIllustrationAttrib_2", "s"},
        // The instance map dialog, its rows and the mop-up report.
        {"UseMoneyDialogBox_SEctypeMapUIContext", "sd"}, {"UI_EctypeUseMoneyBox_Content01", "sd"},
        {"UI_EctypeUseMoneyBox_Content02", "sd"}, {"EctypeMapUIText8", "ddd"}, {"EctypeText1", "sd"},
        {"SEctypeMapUI_Chosen", "dd"}, {"SEctypeMapUI_Free", "d"}, {"SEctypeMapUI_Rest", "d"},
        {"SEctypeMapUI_RestOf", "d"}, {"SEctypeMapUI_Enemy", "d"}, {"SEctypeMapUI_Own", "d"},
        {"SEctypeMapUI_Times", "d"}, {"SEctypeMapFleetItem_0", "d"}, {"SEctypeMapFleetItem_1", "d"},
        {"SEctypeMapStarItem_0", "d"}, {"InstanceMopUpReport_Times", "d"}, {"InstanceMopUpReport_Second", "d"},
        {"CorpsText105", "ss"}, {"CorpsText106", "s"}, {"CorpsText107", "s"}, {"CorpsText108", "s"},
        {"CorpsText109", "ss"}, {"CorpsText110", "ss"}, {"CorpsText117", "s"}, {"CorpsText118", "s"},
        {"CorpsText119", "ss"}, {"SCorpsMemberPage9", "ss"}, {"SCorpsMemberPage10", "ss"},
        {"SCorpsInfoPage8", "d"}, {"SCorpsInfoPage9", "d"}, {"SCorpsInfoPage10", "d"}, {"SCorpsInfoPage11", "d"},
        {"SCorpsInfoPage12", "d"}, {"SCorpsMoreInfoBox0", "d"}, {"SCorpsMoreInfoBox1", "d"},
        {"SCorpsMoreInfoBox2", "d"}, {"SCorpsMoreInfoBox3", "d"}, {"SCorpsMoreInfoBox4", "d"},
        {"SCorpsMoreInfoBox5", "d"},
        {"UI_BattleReportShotdownItem_0", "d"}, {"UI_BattleReportShotdownItem_1", "d"},
        // The fleet, PVP and league dispatch dialogs.
        {"BattleTXT30", "d"}, {"SDispatchFleetUI_Level", "d"}, {"SDispatchFleetUI_Chosen", "dd"},
        {"CommanderIllustrations_3", "dd"},
        {"SDispatchFleetPVPUI_7", "ssd"}, {"SDispatchFleetPVPUI_8", "ssd"}, {"SDispatchFleetPVPUI_Chosen", "dd"},
        {"SDispatchFleetPVPUI_Times", "dd"}, {"SBattleUILeagueFleet_Chosen", "dd"},
        // The crystal union page.
        {"UI_CommanderCrystal_4", "sd"}, {"UI_CommanderCrystal_5", "sd"}, {"UI_CommanderCrystal_6", "d"},
        {"CommanderCrystal_2", "d"},
        // The commander gems page.
        {"CommanderGemsPage_4", "s"}, {"CommanderGemsPage_7", "ss"}, {"CommanderGemsPage_8", "d"},
        {"CommanderGemsPage_9", "d"}, {"CommanderGemsPage_10", "d"}, {"CommanderGemsPage_11", "d"},
        {"CommanderGemsPage_12", "f"}, {"CommanderGemsPage_13", "f"}, {"CommanderGemsPage_14", "f"},
        {"CommanderGemsPage_15", "f"}, {"CommanderGemsPage_16", "f"}, {"CommanderGemsPage_17", "f"},
        {"CommanderGemsPage_18", "f"}, {"CommanderGemsPage_19", "d"}, {"UI_CommanderGemsPage_5", "d"},
        {"UI_CommanderGemsPage_11", "sd"}, {"UI_CommanderGemsPage_12", "sdd"},
        // The recruit dialog's card draw and gene exchange pages.
        {"CommanderReruitPage_6", "s"}, {"CommanderCardBuy_4", "s"}, {"CommanderCardBuy_5", "ssd"},
        {"CommanderCardBuy_6", "ssd"}, {"CommanderCardBuy_10", "ssd"}, {"CommanderCardBuy_11", "ssd"},
        {"CommanderCardBuy_7", "sd"}, {"CommanderCardBuy_9", "ss"}, {"CommanderCardBuy_13", "sss"},
        {"CommanderGene_0", "sd"}, {"CommanderGene_1", "d"}, {"CommanderGene_3", "ss"}, {"CommanderGene_4", "ss"},
        {"CommanderGene_5", "ss"}, {"CommanderGene_14", "sds"},
        {"UseMoneyDialogBox_ResourceContext", "d"},
        // The activity instance list and its rows.
        {"SBattleActivitySubUIPage_1", "d"}, {"SBattleActivitySubUIItem_1", "d"}, {"SBattleActivitySubUIItem_2", "d"},
        {"SBattleActivitySubUIItem_3", "d"},
        // The merge centre.
        {"CardMergingDialog_23", "d"}, {"CardMergingDialog_29", "ddd"}, {"CommanderText101", "d"},
        {"CommanderText50", "d"}, {"CommanderText51", "d"}, {"CommanderText52", "d"}, {"Boss33", "d"},
        // The league match page and its ladder rows.
        {"SBattleUILeagueMatchPage_0", "d"}, {"SBattleUILeagueMatchPage_2", "sd"}, {"SBattleUILeagueMatchPage_Win", "d"},
        {"SBattleUILeagueMatchPage_Draw", "d"}, {"SBattleUILeagueMatchPage_Loss", "d"},
        {"SBattleUILeagueMatchPage_Points", "d"}, {"SBattleUILeagueMatchPage_Rank", "d"},
        {"SBattleUILeagueMatchPage_Searches", "d"}, {"SBattleUILeagueMatchPage_Cost", "d"},
        {"SBattleUILeagueMatchPageItem_Place", "d"},
        // The settings' account line and the resource-star row's bonus.
        {"SettingUI_24", "l"}, {"SCorpsResourcesUIItem_0", "d"},
        // The alliance's bonus rows and its upgrade box's lines (label formats of their layouts).
        {"CorpsBonus_Metal", "d"}, {"CorpsBonus_He3", "d"}, {"CorpsBonus_Money", "d"}, {"CorpsBonus_Building", "d"},
        {"CorpsBonus_Research", "d"}, {"SCorpsUpgradeBox_Capacity", "ddddddd"}, {"SCorpsUpgradeBox_Upkeep", "d"},
        {"BuildingPopupMenu_Title", "sd"},
    };
    // Texts whose Chinese callers pass the values in another order.
    const std::map<std::string, std::string> chineseCallers = {
        {"SShipRecycleReport_1", "sd"}, {"SShipRecycleWarningBox_1", "sdss"},
    };
    // Goes through the texts and looks up their callers, not the other way round, so a newly added
    // format text fails until its arguments are listed above.
    for (const char* file : {"xml_en/Localized_en", "xml_zh/Localized_zh"}) {
        const LocalizedStrings::Table table = stringFile(kRoot + file);
        for (const auto& entry : table) {
            // Any percent sign counts, even one meant literally. A text with "%%" and no arguments
            // therefore needs an entry too, with an empty letter string.
            if (entry.second.find('%') == std::string::npos) continue;
            SCOPED_TRACE(std::string(file) + ": " + entry.first + " = " + entry.second);
            const bool chinese = std::string(file) == "xml_zh/Localized_zh";
            // The Chinese list is used only for the Chinese file and only for keys it holds;
            // everything else falls back to the common list. SShipRecycleReport_1 is thus tried
            // with "ds" in English and "sd" in Chinese.
            const std::map<std::string, std::string>& list =
                chinese && chineseCallers.count(entry.first) ? chineseCallers : callers;
            auto caller = list.find(entry.first);
            if (caller == list.end()) {
                // A non-fatal failure followed by continue, so one run reports all unlisted texts
                // and caller is not dereferenced at the end of the map.
                ADD_FAILURE() << "a format text whose callers' arguments nobody listed";
                continue;
            }
            std::vector<ZurEvadi::FormatArg> args;
            // Builds one sample argument per letter. A letter outside these five adds nothing,
            // which leaves the list one argument short.
            for (char kind : caller->second) {
                if (kind == 's') args.push_back(ZurEvadi::makeFormatArg("Vega"));
                // A plain int, unlike the long long made for 'l'. The two are kept apart so that
                // the width a format text asks for is tried with the type its callers really pass.
                if (kind == 'd') args.push_back(ZurEvadi::makeFormatArg(7));
                // A character reaches a variadic call as an int, so the sample is cast to int to
                // match.
                if (kind == 'c') args.push_back(ZurEvadi::makeFormatArg(static_cast<int>('K')));
                if (kind == 'l') args.push_back(ZurEvadi::makeFormatArg(7LL));
                if (kind == 'f') args.push_back(ZurEvadi::makeFormatArg(7.5));
            }
            // Adds one empty element at the end and leaves it out of the count given below. For
            // "sd" the vector holds three elements and the count is 2. For an empty letter string
            // it holds one and the count is 0, and data() still points at an element.
            args.push_back(ZurEvadi::FormatArg());
            // Starts as false, so the check below passes only if formatChecked sets it. The text
            // it returns is ignored, because this test asks only whether the arguments are
            // accepted.
            bool formatted = false;
            ZurEvadi::formatChecked(entry.second.c_str(), args.data(), args.size() - 1, &formatted);
            EXPECT_TRUE(formatted) << "refused with " << caller->second;
        }
    }
}

}  // namespace

// Each key stands once in each string file (a second one would silently win
// or lose), and both languages name the same keys.
TEST_F(ResourceRootTest, StringFilesNameEachKeyOnceAndTheSameKeys) {
    // Scans the raw lines instead of using LocalizedStrings::parse, since parse keeps the first
    // value of a key and drops later ones without a trace. A table built by it could not show a
    // repeated key.
    std::map<std::string, std::set<std::string>> keys;
    for (const char* file : {"xml_en/Localized_en", "xml_zh/Localized_zh"}) {
        const std::string text = packfixture::readFile(kRoot + file);
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            // The last line may have no newline. The end then becomes the text's size, at moves
            // one past it, and the loop stops.
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(at, end - at);
            at = end + 1;
            // Only lines that start with a quote are looked at. Comments, blank lines and unquoted
            // keys are passed over, so the rule is not checked for unquoted keys.
            if (line.size() < 2 || line[0] != '"') continue;
            // The search starts after the opening quote. In a line starting with "Hello" in
            // quotes, close is 6 and the key is the five characters from position 1. A line with
            // no second quote is left out.
            const size_t close = line.find('"', 1);
            if (close == std::string::npos) continue;
            const std::string key = line.substr(1, close - 1);
            // insert reports false in second when the key is already in that file's set, which
            // marks the repeat. Sets are kept per file, as the same key in both languages is
            // expected.
            EXPECT_TRUE(keys[file].insert(key).second) << file << ": \"" << key << "\" twice";
        }
    }
    // Indexing creates an empty set if a file gave no keys, so the references are valid either
    // way. References into a std::map also survive the insertion the next line may cause.
    const std::set<std::string>& en = keys["xml_en/Localized_en"];
    const std::set<std::string>& zh = keys["xml_zh/Localized_zh"];
    // Both directions are needed: one loop alone would miss the keys that stand only in the other
    // file.
    for (const std::string& key : en) EXPECT_TRUE(zh.count(key)) << "\"" << key << "\" has no Chinese text";
    for (const std::string& key : zh) EXPECT_TRUE(en.count(key)) << "\"" << key << "\" has no English text";
}

namespace {

// A Chinese character or full-width punctuation, decoded from UTF-8 at `at`.
bool chineseAt(const std::string& s, size_t at) {
    // Needs three bytes from at on, and a first byte of the form 1110xxxx, which starts a
    // three-byte sequence in UTF-8. An index in the middle of a character, or near the end of the
    // text, gives false and reads nothing out of range.
    if (at + 2 >= s.size() || (static_cast<unsigned char>(s[at]) & 0xF0) != 0xE0) return false;
    // Takes 4 bits from the first byte and 6 from each of the other two. The bytes E6 98 9F give
    // 0x6000 | 0x600 | 0x1F = 0x661F, the character 星.
    const unsigned c = ((s[at] & 0x0F) << 12) | ((s[at + 1] & 0x3F) << 6) | (s[at + 2] & 0x3F);
    // The ranges are CJK punctuation, the unified ideographs and the full-width forms. Full-width
    // punctuation counts as well, so a blank between a word and a full-width comma is also caught.
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

}  // namespace

// Chinese runs words together: a Chinese text put in by the client's own
// tables (a rank, a star, a card's colour and name, a gift, an instance, a
// building) stands without a blank
// next to the Chinese words around it. Arguments: 'z' a Chinese word from the
// tables, 's' a player name, 'd' a number.
TEST_F(ResourceRootTest, ChineseFormatsPutNoBlankBetweenChineseWords) {
    // Splits the text arguments into words from the tables and player names, which the previous
    // list writes alike as 's': CorpsText105 is "ss" there and "sz" here. Only the formats named
    // here are checked, so a new format that takes a table word has to be added by hand.
    const std::map<std::string, std::string> callers = {
        {"CorpsText105", "sz"}, {"CorpsText117", "z"}, {"CorpsText118", "z"}, {"CorpsText119", "sz"},
        {"SCorpsMemberPage9", "sz"}, {"SCorpsMemberPage10", "sz"}, {"CommanderGene_5", "zz"},
        {"CommanderAttribPage_21", "zz"}, {"CommanderAttribPage_22", "zz"}, {"CommanderAttribPage_23", "zz"},
        {"CommanderAttribPage_24", "zz"}, {"CommanderListPage_21", "z"}, {"BuildUpgradeInfo_11", "zd"},
    };
    const LocalizedStrings::Table zh = stringFile(kRoot + "xml_zh/Localized_zh");
    for (const auto& caller : callers) {
        auto entry = zh.find(caller.first);
        // Fatal, since entry is dereferenced below and must not be the end of the table.
        ASSERT_NE(entry, zh.end()) << caller.first;
        std::vector<ZurEvadi::FormatArg> args;
        for (char kind : caller.second) {
            // The sample begins and ends with a Chinese character, so a blank the format puts on
            // either side of it is seen whenever its other neighbour is Chinese too.
            if (kind == 'z') args.push_back(ZurEvadi::makeFormatArg("星球"));
            // A Latin name, next to which a blank is allowed: chineseAt is false for its letters,
            // so such a blank is never reported.
            if (kind == 's') args.push_back(ZurEvadi::makeFormatArg("Vega"));
            if (kind == 'd') args.push_back(ZurEvadi::makeFormatArg(7));
        }
        args.push_back(ZurEvadi::FormatArg());
        bool formatted = false;
        const std::string text =
            ZurEvadi::formatChecked(entry->second.c_str(), args.data(), args.size() - 1, &formatted);
        // Fatal, because a refused format leaves no properly filled text whose blanks could be
        // judged.
        ASSERT_TRUE(formatted) << caller.first;
        for (size_t at = 0; at < text.size(); ++at) {
            // Tests at < 3 before subtracting, because at is unsigned and at - 3 would wrap. The
            // three bytes before the blank must form one Chinese character. In "星球 7" the blank is
            // at 6 and byte 3 starts 球, so the check goes on; in "Vega 星球" the blank is at 4, byte
            // 1 is a Latin letter, and it is skipped.
            if (text[at] != ' ' || at < 3 || !chineseAt(text, at - 3)) continue;
            // Jumps over a whole run of blanks. Only the first blank of a run gets this far, as
            // the later ones have a blank before them, so each run is reported once at most.
            size_t next = text.find_first_not_of(' ', at);
            // A failure needs Chinese text on both sides. In "星球 星球" the blank at 6 is followed by
            // a Chinese character at 7 and fails, while "星球 7" passes. Blanks at the very end give
            // npos and pass too.
            EXPECT_FALSE(next != std::string::npos && chineseAt(text, next))
                << caller.first << ": a blank between Chinese words in \"" << text << "\"";
        }
    }
}
