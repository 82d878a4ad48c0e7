// Ship model viewer tests: the HUD test pack with tests/fixtures/shiprd/pack
// over it, the resource root's texts of the viewer, its rows and the ship
// features, the pictures of the rows' layouts registered, and a tall list on
// the stage to hold rows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/TechInfoCtrl.h"
#include "Main/HudTestSupport.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "UI/ShipRD/ShipModelInfoItem.h"
#include "engine/TextMetrics.h"
#include "engine/TextureStore.h"

namespace shiprdtest {

// The root's English texts whose keys begin with one of the prefixes.
inline std::string rootTexts(const std::vector<std::string>& prefixes) {
    LocalizedStrings::Table table;
    LocalizedStrings::parse(
        packfixture::readFile(std::string(VOSTREL_RESOURCE_ROOT) + "/xml_en/Localized_en"), table);
    std::string lines;
    for (const auto& entry : table)
        for (const std::string& p : prefixes)
            if (entry.first.rfind(p, 0) == 0)
                lines += "\"" + entry.first + "\" = \"" + entry.second + "\";\n";
    return lines;
}

class ShipRDTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        std::map<std::string, std::string> replaced =
            packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/shiprd/pack");
        installPack(replaced);
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->getPlayerRoleInfo()->consortiaId = -1;
        writeTexts("");
        for (const char* f : {"shipmodel_line.png", "shipmodel_bar_bg.png", "shipmodel_bar_fill.png",
                              "shippart_frame.png", "shippart_mask.png", "shippart_marker.png",
                              "resource_metal.png", "resource_he3.png", "blueprint_corvette.png",
                              "part_laser.png", "part_cannon.png", "part_plate.png", "part_engine.png"})
            hudtest::addFrame(f, 64, 64);
        // The pictures a part icon loads asynchronously.
        for (const char* f : {"blueprint_corvette.png", "part_laser.png", "part_cannon.png", "part_plate.png",
                              "part_engine.png"})
            engine::TextureStore::get().registerSize(f, 64, 64);
        list = SScale9ButtonList::create(300, 2000);
        list->setPosition(engine::Vec2(0, 2000));
        scene->addChild(list, 5);
        engine::Log::clear();
    }
    void TearDown() override {
        engine::TextMetrics::clearFontRules();
        engine::TextureStore::get().clearRegisteredSizes();
        HudTest::TearDown();
    }
    // The HUD's texts, `extra` lines (the first text of a key stays) and the
    // root's texts of the viewer.
    static void writeTexts(const std::string& extra) {
        const std::string base = packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/hud/Localized_en");
        packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en",
                               base + "\n" + extra +
                                   rootTexts({"ShipBlueprintModelViewer_", "ShipModelInfoItem_",
                                              "ShipModelFeature_", "ShipRDCenterFrame_"}));
        CCLocalizedString("ShipModelInfoItem_2", "", true);
    }
    // The player's technologies as (id, level).
    void research(const std::vector<std::pair<int, int>>& techs) {
        CLIENT_TECHINFO record;
        std::memset(&record, 0, sizeof(record));
        record.techCount = static_cast<int32_t>(techs.size());
        for (size_t i = 0; i < techs.size(); ++i) {
            record.techs[i].techId = static_cast<int16_t>(techs[i].first);
            record.techs[i].level = static_cast<int16_t>(techs[i].second);
        }
        hub->GetTechInfoCtrl()->setTechInfo(&record);
    }
    // One level of every bonus the fixture's technology tables give.
    void researchAll() {
        research({{201, 1}, {202, 1}, {203, 1}, {204, 1}, {70, 1}, {72, 1}, {78, 1}, {103, 1}, {104, 1}});
    }
    void ownFragments(int propsId, int count) { hub->GetPropsInfoCtrl()->AddPropsCount(propsId, count, 0); }

    // Adds rows to the list as the viewer does: hidden, in order, knowing the list.
    void addRows(const std::vector<ShipModelInfoItem*>& rows) {
        for (size_t j = 0; j < rows.size(); ++j) {
            rows[j]->setVisible(false);
            list->addButton(rows[j], true, nullptr, nullptr, -1);
            rows[j]->setIndex(static_cast<int>(j));
            rows[j]->setListViewPtr(list);
        }
    }

    SScale9ButtonList* list = nullptr;
};

// A row's kind and texts, for comparing blocks of lines.
struct Line {
    int style;
    std::string text1, text2, text3;
    bool operator==(const Line& o) const {
        return style == o.style && text1 == o.text1 && text2 == o.text2 && text3 == o.text3;
    }
};
inline std::ostream& operator<<(std::ostream& out, const Line& l) {
    return out << "{" << l.style << ", \"" << l.text1 << "\", \"" << l.text2 << "\", \"" << l.text3 << "\"}";
}
inline std::vector<Line> linesOf(const std::vector<ShipModelInfoItem*>& rows) {
    std::vector<Line> lines;
    for (const ShipModelInfoItem* r : rows)
        lines.push_back({r->getStyle(), r->getText(1), r->getText(2), r->getText(3)});
    return lines;
}
inline void releaseAll(std::vector<ShipModelInfoItem*>& rows) {
    for (ShipModelInfoItem* r : rows) r->release();
    rows.clear();
}

// The lines the part sums of a design give, with the technology bonuses or
// without.
inline std::vector<Line> partBlocks(int design, bool withTechnology) {
    typedef ShipBlueprintModelViewer Viewer;
    Viewer::SAttackAttribs attack;
    Viewer::SDefenseAttribs defense;
    Viewer::SAssistAttribs assist;
    Viewer::collectPartAttribs(design, design, attack, defense, assist);
    Viewer::SShipAdditionMeta bonuses;
    bonuses.clear();
    if (withTechnology) PlayerInfoCtrl::sharePlayerInfoCtrl()->GetTechInfoCtrl()->getTechAdditionForShip(bonuses);
    std::vector<ShipModelInfoItem*> rows;
    Viewer::appendPartAttribLines(attack, defense, assist, bonuses, withTechnology, rows);
    std::vector<Line> lines = linesOf(rows);
    releaseAll(rows);
    return lines;
}

}  // namespace shiprdtest
