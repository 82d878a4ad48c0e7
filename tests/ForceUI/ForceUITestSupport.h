// Commander screen tests: the HUD test pack (the project's assets under the
// dialog and HUD fixtures), the card and button frames registered, and
// builders for the commander and fleet records the controllers keep.
#pragma once

#include <string>

#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "Main/HudTestSupport.h"

namespace forcetest {

// Shared base for the commander screens. The static helpers below reach the records through the
// PlayerInfoCtrl singleton; summary and fleet write straight into its stores, while detail only
// builds bytes for a test to post.
class ForceTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        // The base goes first: the steps below use the inherited hub and write under the writable
        // path.
        HudTest::SetUp();
        // The project's own texts.
        packfixture::writeFile(
            engine::Files::get().writablePath() + "Localized_en",
            packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml_en/Localized_en"));
        // The returned text is dropped, so the call counts only for what it does inside; it has to
        // follow the write of Localized_en.
        CCLocalizedString("FleetText30", "", true);
        hub->initMesageFunc();  // the controllers observe their records, as after login
        for (const char* f :
             {"cmnd_type_mid_frame_0.png", "cmnd_type_mid_frame_1.png", "cmnd_type_mid_frame_2.png",
              "cmnd_type_mid_frame_3.png", "cmnd_type_mid_frame_4.png", "CommandDefault.png",
              "card_draw2.png", "Cmd30.png", "Cmd31.png", "Cmd32.png", "Cmd33.png", "Cmd34.png",
              "cmnd_card_btn.png", "ship_frame.png", "hurt_frame.png", "dead_frame.png",
              "cmnd_available_mask.png"})
            hudtest::addFrame(f, 200, 180);
        for (const char* f :
             {"healing_commander.png", "revival_commander.png", "btn_cmnd_detail.png",
              "card_type_title_bg_1.png", "card_type_title_bg_2.png", "card_type_title_bg_3.png",
              "card_type_title_bg_4.png", "cmnd_card_lv_bg.png", "cmnd_ship_icon.png"})
            hudtest::addFrame(f, 48, 48);
        for (const char* f :
             {"cmnd_exp_fill.png", "cmnd_exp_back.png", "cmnd_fragment_fill.png", "cmnd_fragment_back.png"})
            hudtest::addFrame(f, 150, 12);
    }

    static CCommanderCtrl* commanders() {
        return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
    }
    static ShipInfoCtrl* ships() { return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl(); }

    // A stored summary.
    static MSG_RESP_COMMANDERBASEINFO_TEMP& summary(long long id, int cardId, int type, int cardLevel,
                                                    int level, int state = 0, long long fleetId = -1) {
        // The casts narrow the arguments, so a level above 127 would be stored negative. An
        // existing record with the same id is replaced, and the returned reference is the stored
        // record, which a test can go on changing.
        MSG_RESP_COMMANDERBASEINFO_TEMP s;
        s.commanderId = id;
        s.cardId = static_cast<int16_t>(cardId);
        s.cardType = static_cast<int8_t>(type);
        s.cardLevel = static_cast<uint8_t>(cardLevel);
        s.level = static_cast<int8_t>(level);
        s.state = state;
        s.fleetId = fleetId;
        return commanders()->GetCommanderAllBaseInfo()[ZurEvadi::i64toa(id)] = s;
    }
    // The detail record (1507) as the server sends it.
    static std::vector<char> detail(long long id, int cardId, int type, int cardLevel, int level, int state,
                                    int exp) {
        // The first argument of each put is a byte offset: the id fills bytes 4 to 11, so the next
        // field starts at 12. The card level takes two bytes here but one in the summary.
        hudtest::Rec r(1507, 1000);
        r.i64(4, id).i64(12, -1).i32(24, exp).put(44, static_cast<uint64_t>(cardId), 2);
        // Level comes before type in the record, the reverse of the parameter order.
        r.put(46, static_cast<uint64_t>(cardLevel), 2).u8(48, level).u8(49, type).u8(50, state);
        return r.b;
    }
    // A fleet of the player with its record.
    static void fleet(long long fleetId, long long commanderId, int ships) {
        MSG_RESP_GALAXYSHIP_TEMP entry;
        // Zeroing must come before the assignments, or it would wipe the fleet id and the ship
        // number.
        std::memset(static_cast<void*>(&entry), 0, sizeof(entry));
        entry.fleetId = fleetId;
        entry.number = ships;
        // The class name is needed because the int parameter ships hides the method of that name.
        ForceTest::ships()->GetOwnerAllShipTeam()[ZurEvadi::i64toa(fleetId)] = entry;
        // The second record ties the fleet to its commander and is stored under the same key text.
        // The commander's own summary is not touched; its fleetId has to be passed to summary.
        MSG_RESP_SHIPTEAMINFO team;
        team.fleetId = fleetId;
        team.commanderId = commanderId;
        ForceTest::ships()->GetAllShipTeamInfo()[ZurEvadi::i64toa(fleetId)] = team;
    }
};

}  // namespace forcetest
