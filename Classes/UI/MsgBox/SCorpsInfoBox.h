// Another alliance's public information, fetched for an alliance id on every
// show: figures, join type and proclamation, with a join button for a player
// in no alliance. A layout node (not a dialog) on the root view at z 202,
// touch priority -200 (its controls -201), from
// "xml/UI/Dialog/SCorpsInfoBox.xml" with a root SPopupDialog2; no sound, no
// message-box count.
//
// Each show (the first once the layout has loaded) sends 1552 and waits for
// 1553 in the wait box; the box observes "1553" and "1567" while shown. An
// answer for another alliance than the one asked for, or one shorter than
// 377 bytes, is ignored. Join type 2 joins at once (1566 with no text; a
// result 0 closes the dialog below and hides the box); type 1 opens the
// embedded application box "4"; type 0 is closed to joining. The frame's
// close hides the box, which drops the observers. Client message 2647 drops
// the box. Main thread only.
#pragma once

#include <cstdint>

#include "Common/Layout/SFileNode.h"
#include "DataCtrl/ConsortiaRecords.h"

class CMScale9Button;
class SCorpsJoinBox;
class SPopupDialog2;

class SCorpsInfoBox : public SFileNode {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 202;
    static constexpr float kWaitSeconds = 10.f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kJoinBuildingType = 6;
    static constexpr const char* kLayout = "SCorpsInfoBox.xml";

    static void show(int64_t consortiaId);
    static void hide();
    static SCorpsInfoBox* getInstance();  // null before the first show
    static void releaseInstance();

    void setInfo(int64_t consortiaId) { m_consortiaId = consortiaId; }
    int64_t getConsortiaId() const { return m_consortiaId; }
    const MSG_RESP_CONSORTIAPROCLAIM& getProclaim() const { return m_proclaim; }

    bool initLayout() override;
    void updateData() override {}
    void onShow() override;
    void onHide() override;
    // A touch outside: hides the box.
    void onClickOut(engine::Node* sender, void* data);

    SPopupDialog2* getFrame() const { return m_frame; }
    CMScale9Button* getJoinButton() const { return m_join; }
    SCorpsJoinBox* getJoinBox() const { return m_joinBox; }

private:
    SCorpsInfoBox();
    ~SCorpsInfoBox() override;
    void onProclaim(engine::Object* object);
    void onJoinAnswer(engine::Object* object);
    void onJoin(engine::Node* sender, void* data);
    void onFrameClosed(engine::Node* sender, void* data);
    void onLanguageChange(engine::Object* object);
    void fill();
    static bool inAlliance();

    int64_t m_consortiaId = -1;
    MSG_RESP_CONSORTIAPROCLAIM m_proclaim;
    MsgHead m_flagMember;  // head of an empty 1651 record; never filled

    SPopupDialog2* m_frame = nullptr;  // controls of the layout
    CMScale9Button* m_join = nullptr;
    SCorpsJoinBox* m_joinBox = nullptr;
    engine::LabelTTF* m_figure20 = nullptr;
    engine::LabelTTF* m_figure326 = nullptr;
    engine::LabelTTF* m_values = nullptr;
    engine::LabelTTF* m_joinType = nullptr;
    engine::LabelTTF* m_figure329 = nullptr;
    engine::LabelTTF* m_rows[5] = {};
    engine::LabelTTF* m_proclaimLabel = nullptr;
};
