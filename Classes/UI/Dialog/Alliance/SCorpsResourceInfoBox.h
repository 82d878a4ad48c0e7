// The information box of a resource star on the star map: the layout element
// "SCorpsResourceInfoBox", its look "SCorpsResourceInfoBox.xml" loaded at the
// element's priority - 1. "1/2/10" name and level (a format with a text and
// an integer), "3/2/1" to "3/6/1" the output bonus (formats with one
// floating-point number), "3/9" enter, "3/10" attack (a foreign star),
// "3/11" fleets (a star of the player's alliance), "3/12" close. Each
// action checks the star's phase and owner before it visits the star, opens
// the dispatch, entry or fleet dialog, or asks for the star's record (1956);
// the checks only decide what is shown, the server decides the outcome.
// While visible it observes 1957. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"
#include "DataCtrl/ConsortiaRecords.h"

class CMButton;
class CMScale9Button;
namespace engine {
class LabelTTF;
}

class SCorpsResourceInfoBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsResourceInfoBox.xml";
    static constexpr int kBonusLabels = 5;

    explicit SCorpsResourceInfoBox(int priority);
    ~SCorpsResourceInfoBox() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    void setInfo(const RESSTAR_INFO& info);
    const RESSTAR_INFO& getInfo() const { return m_info; }
    // The star's entry as the entry dialog takes it.
    static MSG_RESP_CONSORTIAFIELD_TEMP entryOf(const RESSTAR_INFO& info);

    void onButtonClick(engine::Node* sender, void* data);
    void onConfirmAttack(engine::Node* sender, void* code);
    void onNetMsg(engine::Object* object);

    CMScale9Button* getEnterButton() const { return m_enter; }
    CMScale9Button* getAttackButton() const { return m_attack; }
    CMScale9Button* getFleetButton() const { return m_fleets; }

private:
    bool isOwn() const;
    void attackNow();
    void openEntry();
    void close();

    RESSTAR_INFO m_info;
    engine::LabelTTF* m_title = nullptr;  // controls of the layout
    engine::LabelTTF* m_bonus[kBonusLabels] = {};
    CMScale9Button* m_enter = nullptr;
    CMScale9Button* m_attack = nullptr;
    CMScale9Button* m_fleets = nullptr;
    CMButton* m_close = nullptr;
};

class SCorpsResourceInfoBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
