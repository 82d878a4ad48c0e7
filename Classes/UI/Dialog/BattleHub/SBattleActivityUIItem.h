// One activity as a list row (600 x 120, "SBattleActivityUIItem.xml"): the
// activity page keeps one per activity only to carry its id. Displayed, it
// shows "Name" ("5"), the activity's picture ("3", loaded in the background),
// an info pop-up "10" with description and rewards ("10/5"), and is grey with
// its button "7" hidden on the server weekdays the activity is closed (the
// page's calendar). Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class SScale9ButtonList;
namespace engine {
class Sprite;
}

class SBattleActivityUIItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SBattleActivityUIItem.xml";

    // Autoreleased, 600 x 120; null when the button does not build.
    static SBattleActivityUIItem* create(int id);

    void setID(int id) {
        if (id > 0) m_id = id;
    }
    int getID() const { return m_id; }
    bool isOpen() const { return m_open; }

    void setGrayMode(bool grey) override;
    bool initLayout() override;
    void updateData() override;
    void loadImageCallback(engine::Object* texture);
    void onMoreInfoClick(engine::Node* sender, void* data);
    void onButtonOKClick(engine::Node*, void*) {}
    void getMainEctypeInfoByID(int id);

    // The "Treasure"/"Number" pairs of an activity row as reward rows; lists
    // of different lengths are walked over the shorter.
    static void addTreasure(const std::string& treasure, const std::string& number, SScale9ButtonList* list);

protected:
    SBattleActivityUIItem();
    ~SBattleActivityUIItem() override;

private:
    engine::Sprite* m_icon = nullptr;           // "3"
    SScale9ButtonList* m_rewards = nullptr;     // "10/5"
    std::string m_imageName;
    int m_id = 0;
    bool m_open = false;
};
