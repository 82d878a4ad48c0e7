// The fleet summary panel: one fleet's commander card (frame by commander
// type, portrait, level and card level), its texts, attack range and target,
// and a detail button "2/5/1" that opens the fleet in the fleet edit dialog.
// Not a message box: one panel for the run on the root view (z 202, touch
// priority -200), from "xml/UI/Dialog/ShipTeamInfoOverview.xml" (root an
// SPopupDialog2 without its mask), no sound, no message-box count.
//
// The record comes from the ship controller, from the server (1371, then the
// panel waits for a 1372 of that fleet; a record shorter than 311 bytes is
// ignored and 311 bytes are taken whatever its length field says) or from a
// fleet node's fight set-up record. Styles: 0 section A "2/3", 338 high;
// 1 section B "2/4" and the detail section "2/5", 285 high; 2 sections A and
// detail, 410 high.
//
// Touch: a targeted, swallowing handler at -200; its controls register after
// it (and deeper), so they are asked first. A touch that reaches the panel
// hides it and is not claimed, so it goes on to the screen below. Client
// message 2647 drops the panel. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "DataCtrl/ShipRecords.h"
#include "UI/Dialog/SDialogBase.h"
#include "engine/Geometry.h"

class CMScale9Button;
class SPopupDialog2;
class ShipTeam;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class ShipTeamInfoOverview : public SDialogBase {
public:
    enum EShowStyle { kStyleSectionA = 0, kStyleSectionB = 1, kStyleFull = 2 };

    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 202;
    static constexpr const char* kLayout = "ShipTeamInfoOverview.xml";
    static constexpr const char* kNoCommanderImage = "SmallCommandDefault.png";
    static constexpr float kDetailRaise = 116.f;
    static const int s_heights[3];

    // Position null: centred in the window.
    static void show(int64_t teamId, EShowStyle style, const engine::Vec2* position);
    static void show(ShipTeam* node, EShowStyle style, const engine::Vec2* position);
    static void hide();
    static ShipTeamInfoOverview* create();  // null when init fails
    static ShipTeamInfoOverview* getInstance();
    static void releaseInstance();
    // The shift of every child of "2" for a style.
    static int shiftOf(EShowStyle style);

    void setShipTeamID(int64_t teamId);
    void setStyle(EShowStyle style);
    void setupShipteamInfo(const MSG_RESP_SHIPTEAMINFO* record);
    void initStyle();

    void afterInit() override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch*) override {}
    // Visible only while every ancestor is visible too.
    bool isVisible() const override;
    void setPosition(const engine::Vec2& position) override;
    void onEnter() override;
    void onExit() override;

    int64_t getShipTeamID() const { return m_teamId; }
    EShowStyle getStyle() const { return m_style; }
    const engine::Size2& getPanelSize() const { return m_size; }
    const MSG_RESP_SHIPTEAMINFO& getRecord() const { return *m_record; }
    bool isWaiting() const { return m_waiting; }
    SPopupDialog2* getFrame() const { return m_frame; }
    CMScale9Button* getDetailButton() const { return m_detail; }

private:
    ShipTeamInfoOverview();
    ~ShipTeamInfoOverview() override;
    static ShipTeamInfoOverview* ensure();
    void onRecvShipteamInfo(engine::Object* object);
    void onDetail(engine::Node* sender, void* data);
    void onFrameClosed(engine::Node* sender, void* data);
    void onLanguageChange(engine::Object* object);
    void setLabel(engine::LabelTTF* label, const std::string& text);

    int64_t m_teamId = -1;
    EShowStyle m_style = kStyleFull;
    engine::Size2 m_size;
    std::unique_ptr<MSG_RESP_SHIPTEAMINFO> m_record;
    bool m_waiting = false;

    SPopupDialog2* m_frame = nullptr;  // controls of the layout
    engine::Sprite* m_cardFrame = nullptr;
    engine::Sprite* m_portrait = nullptr;
    engine::LabelTTF* m_level = nullptr;
    engine::LabelTTF* m_cardLevel = nullptr;
    engine::LabelTTF* m_firstText = nullptr;
    engine::Node* m_sectionA = nullptr;
    engine::Node* m_sectionB = nullptr;
    engine::Node* m_detailSection = nullptr;
    CMScale9Button* m_detail = nullptr;
};
