// Recruit dialog tests: the commander test pack with the crystal type rows
// (2001 to 2004 for card types 2 to 5), the draw prices and the debris cost
// of SysParam row 3, the frames of the recruit layouts, and builders of the
// draw result (1519).
#pragma once

#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Display/TipMsgBox.h"
#include "ForceUI/ForceUITestSupport.h"
#include "Common/Layout/LayoutManager.h"
#include "UI/ForceUI/CommanderGene.h"
#include "UI/ForceUI/CommanderGetCard.h"
#include "UI/ForceUI/CommanderReruitFrame.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "support/LayoutTouch.h"

namespace recruittest {

// SetUp writes these into SysParam row 3 and the tests compare labels and getters with the same
// names, so a changed price needs an edit only here.
constexpr int kSinglePrice = 288;
constexpr int kTriplePrice = 777;
constexpr int kDebrisCost = 100;

// One slot of a draw result. Crystals above 0 mean the card came as that many crystals, as for a
// duplicate; 0 means the card itself was won.
struct Drawn {
    int cardId;
    int crystals;
};

// The draw result as the server sends it; `size` cuts it.
inline std::vector<char> drawResult(uint64_t guid, const std::vector<Drawn>& cards, int nextFree,
                                    size_t size = 43) {
    // The 43 bytes hold the length at 0, the player's guid at 4, three slots of 9 bytes at 12, 21
    // and 30, and the next free draw at 39. A slot starts with a four-byte card id followed by a
    // two-byte crystal count.
    hudtest::Rec r(1519, 43);
    r.i64(4, static_cast<int64_t>(guid));
    // A slot without a card carries -1, so a single draw leaves the second and third at that
    // value.
    for (int k = 0; k < 3; ++k) r.i32(12 + 9 * k, -1);
    for (size_t k = 0; k < cards.size() && k < 3; ++k)
        r.i32(12 + 9 * k, cards[k].cardId).put(16 + 9 * k, static_cast<uint64_t>(cards[k].crystals), 2);
    r.i32(39, nextFree);
    // The cut comes after all fields are written, and the length is then rewritten to match. A
    // size of 30 thus gives a consistent record that ends just before the third slot.
    r.b.resize(size);
    r.put(0, size, 2);
    return r.b;
}

class RecruitTest : public forcetest::ForceTest {
protected:
    void SetUp() override {
        ForceTest::SetUp();
        std::map<std::string, std::string> over =
            packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/commanderui/pack");
        std::string commander =
            packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml/base/Commander.xml");
        // Only the body of section 8 is swapped: the range stops before the first closing tag
        // after it, which stays in place. If the table has no such section, replace throws
        // std::out_of_range and the test fails here.
        const size_t eight = commander.find("<Section ID=\"8\">");
        const size_t end = commander.find("</Section>", eight);
        commander.replace(eight, end - eight,
                          "<Section ID=\"8\">"
                          "<Entry Type=\"1\" PropsId=\"0\" PropsNumGive=\"1\" PropsNumNeed=\"5\" />"
                          "<Entry Type=\"2\" PropsId=\"2001\" PropsNumGive=\"2\" PropsNumNeed=\"10\" />"
                          "<Entry Type=\"3\" PropsId=\"2002\" PropsNumGive=\"4\" PropsNumNeed=\"20\" />"
                          "<Entry Type=\"4\" PropsId=\"2003\" PropsNumGive=\"10\" PropsNumNeed=\"40\" />"
                          "<Entry Type=\"5\" PropsId=\"2004\" PropsNumGive=\"20\" PropsNumNeed=\"80\" />");
        over["xml/base/Commander.xml"] = commander;
        over["xml/base/SysParam.xml"] =
            "<SysParam><Row ID=\"3\"><Param Commander_Card=\"" + std::to_string(kSinglePrice) +
            "\" Commander_Card2=\"" + std::to_string(kTriplePrice) + "\" Commander_Debris=\"" +
            std::to_string(kDebrisCost) + "\"/></Row></SysParam>";
        // Added last, so a derived fixture can replace any file above, the two edited tables
        // included.
        for (const auto& extra : extraFiles()) over[extra.first] = extra.second;
        installPack(over);
        for (const char* f :
             {"card_draw_back.png", "card_draw_dna.png", "btn_common.png", "get_card_light.png",
              "daw_card_light1_01.png", "daw_card_light2.png", "daw_card_light3.png", "draw_card_explode_01.png",
              "card_divine_badge.png", "card_divine_scan.png", "card_divine_stamp.png", "card_crystal_flash.png",
              "resource_mallpoint.png", "Props39.png", "Props2001.png", "Props2002.png",
              "Props2003.png", "Props2004.png", "btn_dialog_close.png", "btn_gray.png"})
            hudtest::addFrame(f, 100, 100);
        for (const char* f : {"mail_tab_01.png", "mail_tab_02.png"}) hudtest::addFrame(f, 180, 60);
        // The registrar ran once, for the layout manager of the process start.
        LayoutManager::shareLayoutManager()->RegisterControlFactory("CommanderGene", new CommanderGeneFactory());
        // Draw results are matched against this guid, so a test gets a foreign result by sending
        // another one.
        hub->setGuid(777001);
        hub->getPlayerRoleInfo()->propsPack = 100;
        // The flag is static and outlives a test. Left true by a draw that was never answered, it
        // would make the next test's draw be refused, hence the reset here and in TearDown.
        CommanderGetCard::s_bHandling = false;
        ForceUI_ResetRequests();
    }
    void TearDown() override {
        CommanderGetCard::s_bHandling = false;
        SCommonMsgBox::releaseSingleton();
        // The guide is released only if a test created it; the other singletons go before the base
        // fixture is torn down.
        if (STaskGuideUI::hasInstance()) STaskGuideUI::releaseInstance();
        Alert::releaseInstance();
        ForceUI_ResetRequests();
        ForceTest::TearDown();
    }
    // Called from SetUp and not from a constructor, so an override in a derived fixture takes
    // effect.
    virtual std::map<std::string, std::string> extraFiles() { return {}; }

    // Pages count from 0, so open(2) selects the third tab. The result is null when the current
    // dialog is of another type, which callers must check.
    CommanderReruitFrame* open(int page) {
        ForceUI_ShowRecruitePage(false, page, false);
        frames(2);
        return dynamic_cast<CommanderReruitFrame*>(hud->getCurrentDialog());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Free-draw seconds as the login summary gives them, received now.
    static void freeSeconds(int seconds) {
        hudtest::post(1514, hudtest::Rec(1514, 16).i32(8, seconds).b);
    }
    void credits(int value) { hub->getPlayerResourceInfo()->credits = value; }
    static std::string text(engine::Node* label) {
        auto* l = dynamic_cast<engine::LabelTTF*>(label);
        return l ? l->getString() : "<none>";
    }
    static std::string localized(const char* key) { return CCLocalizedString(key, key); }
};

}  // namespace recruittest
