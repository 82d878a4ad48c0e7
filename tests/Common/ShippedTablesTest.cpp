// The static tables as shipped in the resource root's pack: every row and key
// the client's code reads by a fixed key is there; every building type has a
// level row below its "MaxLevel", its pictures as atlas frames and as image
// files of the frame's size (a home building's its own), and its effect layout; the collect effects and
// the card-type crystals are the rows their callers expect; the rows and keys
// the screens read are there, and every placeholder picture is an image of
// its frame's size; the Chinese pack's tables are the English ones with their
// shown texts in Chinese.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "DataCtrl/PackFixture.h"
#include "SourceCtrl/FileInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "Common/Helpers/LocalizedString.h"
#include "UI/Dialog/Mall/SIncreaseQuantityData.h"
#include "UI/Home/BuildUpgradeInfoMain.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/ObjectDict.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "support/EngineReset.h"

namespace {

const std::string kRoot = std::string(VOSTREL_RESOURCE_ROOT) + "/";
const std::string kAssets = std::string(VOSTREL_FIXTURES) + "/../../assets/";

// A lookup the client makes: by first key (second -1) or by both keys.
struct Lookup {
    unsigned slot;
    int first;
    int second;
    const char* key;
};

// Types whose node plays its effect layout (the building node's list).
const std::set<int> kEffectTypes = {0, 1, 2, 4, 5, 6, 7, 9, 11, 13, 14, 18, 26, 32};

struct BuildingRow {
    int type;
    int maxLevel;
    std::string buildingClass;
};

std::vector<BuildingRow> buildingRows() {
    TiXmlDocument doc;
    const std::string text = packfixture::readFile(kAssets + "xml/base/Building.xml");
    doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    std::vector<BuildingRow> rows;
    if (!doc.RootElement()) return rows;
    for (const TiXmlElement* r = doc.RootElement()->FirstChildElement("Row"); r;
         r = r->NextSiblingElement("Row"))
        rows.push_back({std::atoi(r->Attribute("BuildingID")),
                        r->Attribute("MaxLevel") ? std::atoi(r->Attribute("MaxLevel")) : 0,
                        r->Attribute("BuildingClass") ? r->Attribute("BuildingClass") : ""});
    return rows;
}

class ShippedTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files& files = engine::Files::get();
        files.setResourceRoot(kRoot);
        files.setSearchPaths(AppDelegate::searchPathsFor(0));
        SourceCtrl::releaseSourceCtrl();
        source = SourceCtrl::shareSourceCtrl();
        engine::Log::clear();
    }
    void TearDown() override { SourceCtrl::releaseSourceCtrl(); }

    std::string find(const Lookup& l) const {
        return l.second < 0 ? source->FindAttribute(l.slot, l.first, l.key)
                            : source->FindAttribute(l.slot, l.first, l.second, l.key);
    }
    void expectFound(const Lookup& l) const {
        engine::Log::clear();
        EXPECT_FALSE(find(l).empty())
            << "table " << l.slot << " (" << l.first << ", " << l.second << ") \"" << l.key << "\"";
        EXPECT_EQ(engine::Log::count("Not Found"), 0u) << l.key;
    }

    engine::testing::EngineGuard m_guard;
    SourceCtrl* source = nullptr;
};

// The keys the client reads by name at fixed rows: the HUD's build queue, the
// home view's, the battle map's, the shop's and the instances' parameters,
// the action bar's and the commander cards'.
TEST_F(ShippedTablesTest, EveryFixedRowAndKeyTheClientReadsIsThere) {
    const Lookup kLookups[] = {
        {StaticTableSlot::SysParam, 2, 0, "MaxBuildQueueNum"},
        {StaticTableSlot::SysParam, 2, 0, "MaxRobTimes"},
        {StaticTableSlot::SysParam, 3, 0, "ShopRefreshCredit"},
        {StaticTableSlot::SysParam, 3, 0, "FightCredit"},
        {StaticTableSlot::SysParam, 3, 0, "MaxBuySpCount"},
        {StaticTableSlot::SysParam, 3, 0, "MaxBuySpTimes"},
        {StaticTableSlot::SysParam, 3, 0, "BuySp_Credit"},
        {StaticTableSlot::SysParam, 3, 0, "BuyExploreNum"},
        {StaticTableSlot::SysParam, 3, 0, "ExploreNum"},
        {StaticTableSlot::SysParam, 3, 0, "ExploreTimeReset"},
        {StaticTableSlot::SysParam, 3, 0, "LotteryCredit"},
        {StaticTableSlot::SysParam, 3, 0, "LotteryCredit2"},
        {StaticTableSlot::SysParam, 3, 0, "LotteryRefreshCredit"},
        {StaticTableSlot::SysParam, 3, 0, "MopUpEctypeCredit"},
        {StaticTableSlot::SysParam, 3, 0, "ClearPrice"},
        {StaticTableSlot::SysParam, 3, 0, "Commander_Debris"},
        {StaticTableSlot::SysParam, 3, 0, "Commander_Card"},
        {StaticTableSlot::SysParam, 3, 0, "Commander_Card2"},
        {StaticTableSlot::SysParam, 3, 0, "ActivityEctypeSp"},
        {StaticTableSlot::SysParam, 3, 0, "CommonEctypeSp"},
        {StaticTableSlot::SysParam, 3, 0, "EliteEctypeSp"},
        {StaticTableSlot::SysParam, 3, 0, "StoneUnionSpentMoney"},
        {StaticTableSlot::SysParam, 3, 0, "StoneUnionMaxLevel"},
        {StaticTableSlot::SysParam, 3, 0, "AddBuildingList_1"},
        {StaticTableSlot::SysParam, 3, 0, "AddBuildingList_2"},
        {StaticTableSlot::SysParam, 3, 0, "RefreshEliteEctype_Credit"},
        {StaticTableSlot::SysParam, 3, 0, "MaxRefreshEliteEctypeTimes"},
        {StaticTableSlot::SysParam, 4, 0, "Acce3PlayerLevel"},
        {StaticTableSlot::SysParam, 4, 0, "LeagueCityLevel"},
        {StaticTableSlot::FightAnimation, 35, -1, "AnimationName"},
        {StaticTableSlot::FightAnimation, 55, -1, "AnimationName"},
        {StaticTableSlot::FightAnimation, 56, -1, "AnimationName"},
        {StaticTableSlot::Building, 13, 1, "BattleShipTeamNum"},
        {StaticTableSlot::Building, 7, 4, "ShipProductionQueue"},
        {StaticTableSlot::Building, 11, 0, "Exchange"},
        {StaticTableSlot::Building, 0, 1, "PVPCost"},
        {StaticTableSlot::Building, 0, 1, "HouseNum"},
        {StaticTableSlot::Building, 0, 1, "MetalResourcesNum"},
        {StaticTableSlot::Building, 0, 1, "He3ResourcesNum"},
        {StaticTableSlot::Building, 4, 2, "MostMetal"},
        // The HUD's experience bar at the sample player's level, its portrait.
        {StaticTableSlot::Levels, 3, -1, "Exp"},
        {StaticTableSlot::Levels, 3, -1, "AddSP"},
        {StaticTableSlot::HeadPortrait, 1, -1, "ImageFileName"},
    };
    for (const Lookup& l : kLookups) expectFound(l);
    // Every body and part of the sample ship models.
    TiXmlDocument models;
    const std::string text = packfixture::readFile(kAssets + "xml/base/ShipModel.xml");
    models.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    ASSERT_NE(models.RootElement(), nullptr);
    for (const TiXmlElement* m = models.RootElement()->FirstChildElement(); m; m = m->NextSiblingElement()) {
        SCOPED_TRACE(std::string("model ") + (m->Attribute("ID") ? m->Attribute("ID") : "?"));
        std::vector<int> parts;
        for (const char* p = m->Attribute("PartInfo"); p && *p;) {
            parts.push_back(std::atoi(p));
            p = std::strchr(p, ',');
            if (p) ++p;
        }
        engine::Log::clear();
        if (m->Attribute("BodyId")) {
            EXPECT_FALSE(
                source->FindPropertyMapBySecond(StaticTableSlot::ShipBody, std::atoi(m->Attribute("BodyId")))
                    .empty());
        }
        for (int part : parts)
            EXPECT_FALSE(source->FindPropertyMapBySecond(StaticTableSlot::ShipPart, part).empty()) << part;
        EXPECT_EQ(engine::Log::count("Not Found"), 0u);
    }
    // Section 8: the crystal each card type's duplicates become (1999 + type).
    for (int type = 1; type <= 5; ++type) {
        for (const char* key : {"PropsId", "PropsNumGive", "PropsNumNeed"})
            expectFound({StaticTableSlot::Commander, 8, type, key});
        EXPECT_EQ(std::atoi(find({StaticTableSlot::Commander, 8, type, "PropsId"}).c_str()), 1999 + type);
    }
}

// Every type: its own keys, a level row for each level below "MaxLevel"
// (the upgrade's cost, time, footprint and picture), a spot of its own for
// the home buildings and, for the types that play one, its effect layout.
// Ship bodies: each body once, under the group of its kind (0 frigates,
// 1 cruisers, 2 warships, as the recycle and repair tabs and the shipyard's
// filter read it), a hull type that agrees (carriers, type 3, are warships), and both pictures a fleet's
// ships are drawn with; for each hull type a blueprint the research centre
// lists and a public design the production dialog lists.
TEST_F(ShippedTablesTest, ShipBodiesCarryTheirKindAndEveryTypeHasBlueprintsAndPublicDesigns) {
    auto parse = [](const char* file, TiXmlDocument& doc) {
        const std::string text = packfixture::readFile(kAssets + "xml/base/" + file);
        doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        return doc.RootElement();
    };
    auto attr = [](const TiXmlElement* e, const char* key) {
        const char* v = e->Attribute(key);
        return std::string(v ? v : "");
    };
    TiXmlDocument bodies;
    const TiXmlElement* root = parse("ShipBody.xml", bodies);
    ASSERT_NE(root, nullptr);
    std::set<std::string> seen;
    std::map<int, int> typeOfBody;
    for (const TiXmlElement* kind = root->FirstChildElement("Kind"); kind; kind = kind->NextSiblingElement("Kind")) {
        const std::string group = attr(kind, "KindID");
        EXPECT_TRUE(group == "0" || group == "1" || group == "2") << group;
        EXPECT_FALSE(attr(kind, "KindName").empty()) << group;
        for (const TiXmlElement* b = kind->FirstChildElement(); b; b = b->NextSiblingElement()) {
            const std::string name = b->Value();
            SCOPED_TRACE(name);
            EXPECT_TRUE(seen.insert(name).second) << "a second row";
            EXPECT_EQ(attr(b, "KindID"), group);
            const int body = std::atoi(name.c_str() + 4);
            EXPECT_EQ(source->FindFirstAttributeBySecond(StaticTableSlot::ShipBody, body, "KindID"), group);
            if (b->Attribute("BodyType")) {
                const std::string type = attr(b, "BodyType");
                EXPECT_TRUE(type == group || (type == "3" && group == "2")) << type;  // carriers are warships
                typeOfBody[body] = std::atoi(type.c_str());
            }
            if (b->Attribute("ImageFile1")) {
                EXPECT_FALSE(attr(b, "ImageFile1").empty());
                EXPECT_FALSE(attr(b, "ImageFile2").empty());
            }
        }
    }
    TiXmlDocument models, blueprints;
    const TiXmlElement* modelRoot = parse("ShipModel.xml", models);
    const TiXmlElement* blueprintRoot = parse("ShipBlueprint.xml", blueprints);
    ASSERT_NE(modelRoot, nullptr);
    ASSERT_NE(blueprintRoot, nullptr);
    std::map<int, int> typeOfModel;
    std::set<int> publicTypes, blueprintTypes;
    for (const TiXmlElement* m = modelRoot->FirstChildElement(); m; m = m->NextSiblingElement()) {
        const auto type = typeOfBody.find(std::atoi(attr(m, "BodyId").c_str()));
        if (type == typeOfBody.end()) continue;
        typeOfModel[std::atoi(attr(m, "ID").c_str())] = type->second;
        if (attr(m, "PubFlag") == "1") publicTypes.insert(type->second);
    }
    for (const TiXmlElement* row = blueprintRoot->FirstChildElement("Row"); row; row = row->NextSiblingElement("Row")) {
        if (attr(row, "Type") != "0") continue;
        for (const TiXmlElement* b = row->FirstChildElement(); b; b = b->NextSiblingElement()) {
            const auto type = typeOfModel.find(std::atoi(attr(b, "ID").c_str()));
            if (type != typeOfModel.end() && attr(b, "GroupLV") == "0") blueprintTypes.insert(type->second);
        }
    }
    for (int type : {0, 1, 2}) {
        EXPECT_TRUE(publicTypes.count(type)) << "no public design of hull type " << type;
        EXPECT_TRUE(blueprintTypes.count(type)) << "no blueprint of hull type " << type;
    }
}

TEST_F(ShippedTablesTest, EveryBuildingTypeHasItsKeysAndALevelRowBelowItsTop) {
    const std::vector<BuildingRow> rows = buildingRows();
    ASSERT_GT(rows.size(), 10u);
    for (const BuildingRow& row : rows) {
        SCOPED_TRACE("type " + std::to_string(row.type));
        for (const char* key :
             {"BuildingName", "BuildingClass", "MaxLevel", "InteractiveBoxType", "IconScale"})
            expectFound({StaticTableSlot::Building, row.type, -1, key});
        if (row.buildingClass == "0" && row.type >= 1 && row.type <= 3) {
            for (int n = 1; n <= (row.type == 3 ? 4 : 3); ++n)
                expectFound({StaticTableSlot::Building, row.type, -1, ("pos" + std::to_string(n)).c_str()});
        } else if (row.buildingClass == "0") {
            expectFound({StaticTableSlot::Building, row.type, -1, "pos"});
        } else {
            expectFound({StaticTableSlot::Building, row.type, -1, "Center1"});
        }
        ASSERT_GT(row.maxLevel, 0);
        for (int level = 0; level < row.maxLevel; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            for (const char* key : {"OccupationSpace", "ImageName", "Time"})
                expectFound({StaticTableSlot::Building, row.type, level, key});
            if (kEffectTypes.count(row.type)) {
                const std::string effect = "xml/Effect/" +
                                           find({StaticTableSlot::Building, row.type, level, "ImageName"}) +
                                           "Anim.xml";
                unsigned long length = 0;
                char* bytes = source->getCachePackFile(effect.c_str(), &length);
                EXPECT_NE(bytes, nullptr) << effect;
                delete[] bytes;
            }
        }
    }
}

// The building node opens its picture as an image file: each is an atlas
// frame, and the resource root holds an image of the frame's size by its name.
TEST_F(ShippedTablesTest, BuildingPicturesAreFramesAndImageFilesOfTheFramesSize) {
    engine::Files& files = engine::Files::get();
    engine::FrameStore& frames = engine::FrameStore::get();
    for (const char* list : {"UI.plist", "UI2.plist", "UI3.plist", "UI4.plist", "icon1.plist"}) {
        engine::ObjectDict* dict = files.readDictionary(list);
        ASSERT_NE(nullptr, dict) << list;
        frames.addFramesFromDict(dict, engine::Texture::create(list, 2048, 4096));
        dict->release();
    }
    std::set<std::string> pictures;
    for (const BuildingRow& row : buildingRows())
        for (int level = 0; level < row.maxLevel; ++level)
            pictures.insert(find({StaticTableSlot::Building, row.type, level, "ImageName"}) + ".png");
    for (int level = 0; level < 4; ++level)
        for (int type : {15, 16, 17, 18}) {
            const std::string star =
                source->FindAttribute(StaticTableSlot::FortificationStar, type, level, "ImageName");
            if (!star.empty()) pictures.insert(star + ".png");
        }
    ASSERT_GT(pictures.size(), 10u);
    for (const std::string& picture : pictures) {
        SCOPED_TRACE(picture);
        engine::SpriteFrame* frame = frames.frameByName(picture);
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(files.exists(picture));
        std::string head;
        ASSERT_TRUE(files.readPrefix(files.fullPath(picture), 64, head));
        int wide = 0, high = 0;
        engine::Texture::Kind kind;
        ASSERT_TRUE(engine::Texture::readHeaderSize(head, wide, high, kind));
        EXPECT_EQ(wide, static_cast<int>(frame->getOriginalSizeInPixels().width));
        EXPECT_EQ(high, static_cast<int>(frame->getOriginalSizeInPixels().height));
    }
    // The collect effects' frames.
    for (int type : {35, 55, 56}) {
        const std::string name =
            source->FindAttribute(StaticTableSlot::FightAnimation, type, "AnimationName");
        const int count = std::atoi(source->FindAttribute(StaticTableSlot::FightAnimation, type, "FrameNum"));
        ASSERT_GT(count, 0) << type;
        for (int i = 1; i <= count; ++i) {
            char frameName[64];
            std::snprintf(frameName, sizeof frameName, "%s_%02d.png", name.c_str(), i);
            EXPECT_NE(frames.frameByName(frameName), nullptr) << frameName;
        }
    }
}

// Each building type of the home base draws a picture of its own: a player
// tells the houses from the technology and research centres.
TEST_F(ShippedTablesTest, EveryHomeBuildingTypeHasAPictureOfItsOwn) {
    std::map<std::string, int> owner;
    for (const BuildingRow& row : buildingRows()) {
        if (row.buildingClass != "0") continue;
        for (int level = 0; level < row.maxLevel; ++level) {
            const std::string picture = find({StaticTableSlot::Building, row.type, level, "ImageName"});
            if (picture.empty()) continue;
            auto it = owner.emplace(picture, row.type).first;
            EXPECT_EQ(it->second, row.type) << picture << " drawn for types " << it->second << " and " << row.type;
        }
    }
    EXPECT_GT(owner.size(), 15u);
}

}  // namespace

namespace {

// The keys the screens read that may hold an empty value ("no such award",
// "not a fragment"): the row is there and the look-up logs nothing.
TEST_F(ShippedTablesTest, TheScreensRowsAndKeysAreThereEmptyOrNot) {
    std::vector<Lookup> lookups;
    // The VIP levels (the VIP dialog, the build queue, the SP purchases).
    for (int vip = 9; vip <= 11; ++vip)
        for (const char* key : {"Price", "Time", "DailyBadge", "BuildQueueNum", "SpBuyNum", "DecCmdTime",
                                "EliteEctypeNum"})
            lookups.push_back({StaticTableSlot::Buff, vip, -1, key});
    // The daily chests: every award kind of the chest and its box.
    for (int chest = 0; chest <= 2; ++chest)
        for (const char* key : {"PointDepend", "Money", "Metal", "He3", "Sp", "Credit", "Debris"})
            lookups.push_back({StaticTableSlot::DailyAward, chest, -1, key});
    // The building detail of the civic centre.
    lookups.push_back({StaticTableSlot::Building, 0, -1, "LevelComment"});
    lookups.push_back({StaticTableSlot::Building, 0, -1, "Comment1"});
    for (const Lookup& l : lookups) {
        engine::Log::clear();
        find(l);
        EXPECT_EQ(engine::Log::count("Not Found"), 0u)
            << "table " << l.slot << " (" << l.first << ", " << l.second << ") \"" << l.key << "\"";
    }
    EXPECT_FALSE(find({StaticTableSlot::Building, 0, -1, "LevelComment"}).empty());
    // Items by their id: the activities' rewards, the merge centre's chip.
    struct ById {
        int propsId;
        const char* key;
    };
    for (const ById& b : {ById{36, "UnionBluePrintID"}, ById{36, "GemLevel"}, ById{903, "UnionBluePrintID"},
                          ById{903, "GemLevel"}, ById{905, "UnionBluePrintID"}, ById{905, "GemLevel"},
                          ById{979, "PackID"}, ById{979, "ImageFileName"}, ById{979, "Name"}}) {
        engine::Log::clear();
        source->FindAttributeBySecond(StaticTableSlot::Props, b.propsId, b.key);
        EXPECT_EQ(engine::Log::count("Not Found"), 0u) << b.propsId << " " << b.key;
    }
    // The civic centre's unlock list names building types the table has no
    // row for (the monument, fountain, park and college): they unlock nothing
    // and are not looked up.
    for (int next = 1; next <= 10; ++next) {
        engine::Log::clear();
        for (const UnlockBuild& u : BuildUpgradeInfoMain::cityCenterUnlocks(next))
            EXPECT_TRUE(source->hasPropertyMap(StaticTableSlot::Building, u.type, 0)) << u.type;
        EXPECT_EQ(engine::Log::count("Not Found"), 0u) << next;
    }
    // A VIP level's privileges are numbers (the dialog shows them so).
    EXPECT_GT(std::atoi(find({StaticTableSlot::Buff, 11, -1, "Price"}).c_str()),
              std::atoi(find({StaticTableSlot::Buff, 9, -1, "Price"}).c_str()));
}

// Every picture of the asset tool's placeholder list is an atlas frame, and
// the resource root holds an image of the frame's size by its name.
TEST_F(ShippedTablesTest, EveryPlaceholderPictureIsAFrameAndAnImageOfItsSize) {
    engine::Files& files = engine::Files::get();
    engine::FrameStore& frames = engine::FrameStore::get();
    for (const char* list : {"UI.plist", "UI2.plist", "UI3.plist", "UI4.plist", "icon1.plist"}) {
        engine::ObjectDict* dict = files.readDictionary(list);
        ASSERT_NE(nullptr, dict) << list;
        frames.addFramesFromDict(dict, engine::Texture::create(list, 2048, 4096));
        dict->release();
    }
    const std::string list = packfixture::readFile(kAssets + "../tools/packtool/placeholders.txt");
    size_t lines = 0;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        const std::string line = list.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        ++lines;
        const std::string picture = line.substr(line.rfind('/') + 1);
        SCOPED_TRACE(line);
        engine::SpriteFrame* frame = frames.frameByName(picture);
        ASSERT_NE(frame, nullptr);
        // Found by its bare name through the start-up's search paths.
        ASSERT_TRUE(files.exists(picture));
        std::string head;
        ASSERT_TRUE(files.readPrefix(files.fullPath(picture), 64, head));
        int wide = 0, high = 0;
        engine::Texture::Kind kind;
        ASSERT_TRUE(engine::Texture::readHeaderSize(head, wide, high, kind));
        EXPECT_EQ(wide, static_cast<int>(frame->getOriginalSizeInPixels().width));
        EXPECT_EQ(high, static_cast<int>(frame->getOriginalSizeInPixels().height));
    }
    // The item, commander, ship and part pictures the screens open as files.
    for (const char* picture : {"Props903.png", "Cmd31.png", "Body1201.png", "part_ion.png", "ship_lancer.png",
                                "icon_close.png", "chip_icon.png", "card_draw1.png", "science_icon_weapon.png"})
        EXPECT_TRUE(files.exists(picture)) << picture;
    EXPECT_GT(lines, 60u);
}

}  // namespace

namespace {

// A table the Chinese pack takes from assets/xml_overlay_zh/: its columns
// of shown text, each with the character its lists are split by (0: one text).
struct TextColumn {
    const char* name;
    char separator;
};
struct OverlaidTable {
    const char* file;
    std::vector<TextColumn> columns;
};

const std::vector<OverlaidTable>& overlaidTables() {
    static const std::vector<OverlaidTable> tables = {
        {"base/Buff.xml", {{"Name", 0}}},
        {"base/Building.xml", {{"BuildingName", 0}, {"Comment1", 0}, {"LevelComment", 0}}},
        {"base/BuildingTech.xml", {{"Name", 0}, {"Comment", 0}, {"TechMemo", '|'}}},
        {"base/Commander.xml", {{"Name", 0}, {"SkillName", 0}, {"Description", 0}}},
        {"base/CorpsPirate.xml", {{"Name", 0}}},
        {"base/CorpsShop.xml", {{"Name", 0}}},
        {"base/DailyAward.xml", {{"comment", 0}}},
        {"base/DailyTask.xml", {{"TaskName", 0}, {"Comment2", 0}}},
        {"base/DefenceTech.xml", {{"Name", 0}, {"Comment", 0}, {"TechMemo", '|'}}},
        {"base/EctypePlot.xml", {{"Name", 0}, {"Comment1", 0}}},
        {"base/FortificationStar.xml", {{"BuildingName", 0}, {"Comment1", 0}, {"LevelUpInfo", 0}}},
        {"base/Instance.xml", {{"Name", 0}}},
        {"base/InstanceActivity.xml", {{"Name", 0}, {"Comment", 0}}},
        {"base/InstanceChallenge.xml", {{"Name", 0}}},
        {"base/Loot.xml", {{"Name", 0}, {"GroupName", ','}}},
        {"base/MainTask.xml", {{"TaskName", 0}, {"Comment2", 0}}},
        {"base/NPCCommander.xml", {{"Name", 0}}},
        {"base/Props.xml", {{"Name", 0}, {"Comment", 0}}},
        {"base/RankChange.xml", {{"Comment", 0}}},
        {"base/ShipBody.xml", {{"Name", 0}, {"KindName", 0}}},
        {"base/ShipModel.xml", {{"Name", 0}}},
        {"base/ShipPart.xml", {{"Name", 0}}},
        {"base/ShipTeam.xml", {{"TeamName", 0}, {"TeamOwner", 0}}},
        {"base/Shop.xml", {{"Name", 0}}},
        {"base/WeaponTech.xml", {{"Name", 0}, {"Comment", 0}, {"TechMemo", '|'}}},
    };
    return tables;
}

// What a translation keeps of a text: its printf conversions in order (the
// arguments) and, in any order, its mark-up tags, "{...}" fields, "%%" and
// numbers; the rest is its words.
struct TextSkeleton {
    std::vector<std::string> conversions;
    std::multiset<std::string> kept;
    std::string words;
};

TextSkeleton skeletonOf(const std::string& text) {
    TextSkeleton out;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        size_t end = i + 1;
        if (c == '<' || c == '{') {
            end = text.find(c == '<' ? '>' : '}', i);
            end = end == std::string::npos ? text.size() : end + 1;
            out.kept.insert(text.substr(i, end - i));
        } else if (c == '%') {
            while (end < text.size() && std::strchr("-+ #0123456789.", text[end]) != nullptr) ++end;
            if (end < text.size()) ++end;
            const std::string conversion = text.substr(i, end - i);
            if (conversion == "%%")
                out.kept.insert(conversion);
            else
                out.conversions.push_back(conversion);
        } else if (c >= '0' && c <= '9') {
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
            out.kept.insert(text.substr(i, end - i));
        } else {
            out.words += c;
        }
        i = end;
    }
    return out;
}

// The runs of Latin letters in a text but roman numerals and "VIP".
std::vector<std::string> englishWordsOf(const std::string& text) {
    static const std::set<std::string> kept = {"I", "II", "III", "IV", "V", "VIP"};
    std::vector<std::string> out;
    std::string word;
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            word += c;
            continue;
        }
        if (!word.empty() && kept.count(word) == 0) out.push_back(word);
        word.clear();
    }
    return out;
}

size_t piecesOf(const std::string& text, char separator) {
    return separator == 0 ? 1 : static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1;
}

// Walks the English and the Chinese table side by side: the same elements in
// the same order with the same attributes, equal but for the text columns,
// whose Chinese texts keep what the code reads out of them.
void expectInStep(const OverlaidTable& table, const TiXmlElement* en, const TiXmlElement* zh, std::string path) {
    path += "/" + std::string(en->Value());
    if (const TiXmlAttribute* id = en->FirstAttribute()) path += "[" + std::string(id->Value()) + "]";
    SCOPED_TRACE(std::string(table.file) + " " + path);
    ASSERT_STREQ(en->Value(), zh->Value());
    const TiXmlAttribute* a = en->FirstAttribute();
    const TiXmlAttribute* b = zh->FirstAttribute();
    for (; a && b; a = a->Next(), b = b->Next()) {
        ASSERT_STREQ(a->Name(), b->Name());
        const auto column = std::find_if(table.columns.begin(), table.columns.end(),
                                         [a](const TextColumn& c) { return std::strcmp(c.name, a->Name()) == 0; });
        const std::string english = a->Value(), chinese = b->Value();
        if (column == table.columns.end()) {
            EXPECT_EQ(english, chinese) << a->Name();
            continue;
        }
        const std::string shown = std::string(a->Name()) + "=\"" + chinese + "\"";
        EXPECT_EQ(english.empty(), chinese.empty()) << shown;
        const TextSkeleton e = skeletonOf(english), z = skeletonOf(chinese);
        EXPECT_EQ(e.conversions, z.conversions) << shown;
        EXPECT_EQ(e.kept, z.kept) << shown;
        EXPECT_EQ(piecesOf(english, column->separator), piecesOf(chinese, column->separator)) << shown;
        EXPECT_EQ(englishWordsOf(z.words), std::vector<std::string>()) << shown;
    }
    EXPECT_TRUE(a == nullptr && b == nullptr) << "as many attributes";
    const TiXmlElement* i = en->FirstChildElement();
    const TiXmlElement* j = zh->FirstChildElement();
    for (; i && j; i = i->NextSiblingElement(), j = j->NextSiblingElement()) expectInStep(table, i, j, path);
    EXPECT_TRUE(i == nullptr && j == nullptr) << "as many children";
}

// The catalogue's entries of titles 1 to 3 in the language: their names.
std::vector<std::vector<std::string>> catalogueNames(int language) {
    CCSetCurrentLanguage(language);
    engine::Files::get().setSearchPaths(AppDelegate::searchPathsFor(language));
    CCLocalizedString("NewText19", "", true);
    SourceCtrl::releaseSourceCtrl();
    SourceCtrl::shareSourceCtrl();
    SIncreaseQuantityData::releaseSingleton();
    SIncreaseQuantityData::getSingleton();
    SIncreaseQuantityData::readXmlDadta();
    std::vector<std::vector<std::string>> out;
    for (int title = 1; title <= 3; ++title) {
        std::vector<std::string> names;
        for (const PropertyMap& entry : SIncreaseQuantityData::getSingleton()->getVectAttibuteByTitle(
                 SIncreaseQuantityData::getItemTitleByType(title))) {
            const auto it = entry.find("Name");
            if (it != entry.end()) names.push_back(it->second);
        }
        out.push_back(names);
    }
    SIncreaseQuantityData::releaseSingleton();
    CCSetCurrentLanguage(0);
    engine::Files::get().setSearchPaths(AppDelegate::searchPathsFor(0));
    CCLocalizedString("NewText19", "", true);
    return out;
}

}  // namespace

TEST_F(ShippedTablesTest, TheChineseTablesAreTheEnglishOnesInTheirOwnWordsAndTheMallFilesTheSameGoods) {
    // Every overlaid table is one of the list, and element for element the
    // English one but for its shown texts, in Chinese.
    std::set<std::string> listed, overlaid;
    for (const OverlaidTable& table : overlaidTables()) listed.insert(table.file);
    for (const auto& f : packfixture::filesBelow(kAssets + "xml_overlay_zh")) overlaid.insert(f.first);
    EXPECT_EQ(listed, overlaid);
    for (const OverlaidTable& table : overlaidTables()) {
        TiXmlDocument english, chinese;
        const std::string en = packfixture::readFile(kAssets + "xml/" + table.file);
        const std::string zh = packfixture::readFile(kAssets + "xml_overlay_zh/" + table.file);
        english.Parse(en.c_str(), nullptr, TIXML_ENCODING_UTF8);
        chinese.Parse(zh.c_str(), nullptr, TIXML_ENCODING_UTF8);
        ASSERT_NE(english.RootElement(), nullptr) << table.file;
        ASSERT_NE(chinese.RootElement(), nullptr) << table.file;
        expectInStep(table, english.RootElement(), chinese.RootElement(), "");
    }
    // The mall's catalogue, built as at loading, files the same goods under
    // each title in either language, the Chinese by their Chinese names.
    const auto english = catalogueNames(0);
    const auto chinese = catalogueNames(1);
    ASSERT_EQ(english.size(), chinese.size());
    size_t filed = 0;
    for (size_t t = 0; t < english.size(); ++t) {
        EXPECT_EQ(english[t].size(), chinese[t].size()) << "title " << t + 1;
        filed += chinese[t].size();
        for (const std::string& name : chinese[t])
            EXPECT_TRUE(std::find(english[t].begin(), english[t].end(), name) == english[t].end()) << name;
    }
    EXPECT_EQ(filed, 3u);
}

TEST_F(ShippedTablesTest, EveryItemIsFoundByItsOwnIdNotReadAsTheCommanderCardOfThatNumber) {
    // The client reads ids 0 to 512 as commander cards folded to their
    // card's row (star level by the ninth): an item outside the card rows
    // with such an id would show and be named as a card in the bag.
    for (const auto& row : source->GetAllSecondProperty(StaticTableSlot::Props))
        for (const auto& item : row.second) {
            const PropertyMap* own = item.second;
            ASSERT_NE(own, nullptr);
            const auto name = own->find("Name");
            if (name == own->end()) continue;
            const PropertyMap& found = source->FindPropertyMapBySecond(StaticTableSlot::Props, item.first);
            const auto foundName = found.find("Name");
            ASSERT_NE(foundName, found.end()) << item.first;
            if (own->find("SkillID") == own->end()) {
                EXPECT_EQ(foundName->second, name->second) << "props " << item.first;
            }
        }
}

TEST_F(ShippedTablesTest, EveryTextKeyTheTablesNameIsInBothStringFiles) {
    // Columns the screens read through the string files: a value shaped
    // like a key is shown as its text, or as the key itself when neither
    // file holds it.
    struct KeyColumn {
        const char* file;
        std::vector<const char*> columns;
    };
    const KeyColumn keyed[] = {
        {"base/ExtendTask.xml", {"TaskName", "Comment2"}},
        {"base/MainTask.xml", {"TaskName", "Comment2"}},
        {"base/GuideConfig.xml", {"Text"}},
    };
    auto strings = [](const char* file) {
        LocalizedStrings::Table table;
        LocalizedStrings::parse(packfixture::readFile(kRoot + file), table);
        return table;
    };
    const LocalizedStrings::Table en = strings("xml_en/Localized_en");
    const LocalizedStrings::Table zh = strings("xml_zh/Localized_zh");
    size_t keys = 0;
    for (const KeyColumn& k : keyed) {
        TiXmlDocument doc;
        const std::string text = packfixture::readFile(kAssets + "xml/" + k.file);
        doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        ASSERT_NE(doc.RootElement(), nullptr) << k.file;
        std::vector<const TiXmlElement*> open = {doc.RootElement()};
        while (!open.empty()) {
            const TiXmlElement* e = open.back();
            open.pop_back();
            for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) open.push_back(c);
            for (const char* column : k.columns) {
                const char* value = e->Attribute(column);
                if (value == nullptr || !LocalizedStrings::isKeyName(value)) continue;
                ++keys;
                EXPECT_EQ(en.count(value), 1u) << k.file << " " << column << "=\"" << value << "\" in English";
                EXPECT_EQ(zh.count(value), 1u) << k.file << " " << column << "=\"" << value << "\" in Chinese";
            }
        }
    }
    EXPECT_GT(keys, 5u);
}

namespace {

struct TinyRow {
    PropertyMap props;
    std::vector<PropertyMap> children;
};

// TinyXML's rows of a table text as the reader takes them: the root's child
// elements and theirs, a child's element name first as its "ID" when asked.
std::vector<TinyRow> tinyRows(const std::string& text, bool childNameAsId, bool& parsed) {
    TiXmlDocument doc;
    doc.SetTabSize(0);
    doc.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    parsed = !doc.Error() && doc.RootElement();
    std::vector<TinyRow> rows;
    if (!parsed) return rows;
    auto fill = [](const TiXmlElement* e, PropertyMap& map) {
        for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next()) map.emplace(a->Name(), a->Value());
    };
    for (const TiXmlElement* r = doc.RootElement()->FirstChildElement(); r; r = r->NextSiblingElement()) {
        rows.emplace_back();
        fill(r, rows.back().props);
        for (const TiXmlElement* c = r->FirstChildElement(); c; c = c->NextSiblingElement()) {
            rows.back().children.emplace_back();
            if (childNameAsId) rows.back().children.back().emplace("ID", c->Value());
            fill(c, rows.back().children.back());
        }
    }
    return rows;
}

}  // namespace

// Every table of both languages' packs is read straight from its text into
// the rows, and they are TinyXML's: the flat values by position before any
// map is made, then the rows' maps.
TEST_F(ShippedTablesTest, EveryTableOfEitherPackIsReadInOnePassToTinyXmlsRows) {
    engine::Files& files = engine::Files::get();
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 1 ? "Chinese" : "English");
        CCSetCurrentLanguage(language);
        files.setSearchPaths(AppDelegate::searchPathsFor(language));
        SourceCtrl::releaseSourceCtrl();
        source = SourceCtrl::shareSourceCtrl();
        const std::string pak = packfixture::readFile(files.fullPath(language == 1 ? "PackFile_zh.pak" : "PackFile_en.pak"));
        std::vector<std::string> names;
        FileInfo::readPack(reinterpret_cast<const unsigned char*>(pak.data()), pak.size(), "pack",
                           [&names](std::string name, FileInfo) { names.push_back(name); });
        size_t tables = 0;
        for (const std::string& name : names) {
            const bool table = (name.rfind("xml/base/", 0) == 0 && name.size() > 4 &&
                                name.compare(name.size() - 4, 4, ".xml") == 0) ||
                               name == "xml/UI/Dialog/InstanceActivityLevels.xml";
            if (!table) continue;
            SCOPED_TRACE(name);
            const bool childNameAsId = name == "xml/base/ShipBody.xml" || name == "xml/base/ShipPart.xml";
            unsigned long length = 0;
            const char* bytes = source->findPackFile(name.c_str(), &length);
            ASSERT_NE(bytes, nullptr);
            bool parsed = false;
            const std::vector<TinyRow> expected = tinyRows(std::string(bytes, length), childNameAsId, parsed);
            ASSERT_TRUE(parsed);
            ++tables;
            BaseXMLReader r;
            r.initXmlParse(name.c_str(), childNameAsId);
            EXPECT_TRUE(r.readInOnePass());
            r.initMapWithLevl("", "");
            r.endXmlParse();
            ASSERT_EQ(r.GetChildCount(), static_cast<int>(expected.size()));
            engine::Log::clear();
            for (size_t i = 0; i < expected.size(); ++i) {
                const int row = static_cast<int>(i);
                for (const auto& kv : expected[i].props)
                    ASSERT_STREQ(r.findValue(row, kv.first.c_str()), kv.second.c_str()) << "row " << i;
                ASSERT_EQ(r.GetChildCount(row), static_cast<int>(expected[i].children.size())) << "row " << i;
                for (size_t j = 0; j < expected[i].children.size(); ++j)
                    for (const auto& kv : expected[i].children[j])
                        ASSERT_STREQ(r.FindAttribute(row, static_cast<int>(j), kv.first.c_str()), kv.second.c_str())
                            << "row " << i << " child " << j;
            }
            EXPECT_EQ(engine::Log::count("Not Found"), 0u);
            const auto& rows = r.rows();
            for (size_t i = 0; i < expected.size(); ++i) {
                ASSERT_EQ(rows[i]->props, expected[i].props) << "row " << i;
                ASSERT_EQ(rows[i]->children, expected[i].children) << "row " << i;
            }
        }
        EXPECT_GE(tables, 55u);
    }
    CCSetCurrentLanguage(0);
    files.setSearchPaths(AppDelegate::searchPathsFor(0));
}
