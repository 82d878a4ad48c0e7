// One cell of the fleet list on "FleetInfoItem.xml" (278 x 192): a fleet of
// the player (fleet id or commander id set) or an empty create-fleet cell.
// "1" the name; in the info node "101": "3" card frame with "3/1" the card
// picture, "4" the ship picture, "5" the ship count, "7" the commander level
// (a format with one integer), "10" with "10/1" the card level, "8" and the
// supply button "9"; "9" the He3 node with "9/1" the bar and "9/2" the
// dismiss button; "8" and the away node "10" decorations. Sortable: fleets
// at home first. Main thread only.
#pragma once

#include <string>

#include "DataCtrl/ShipRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "UI/ForceUI/MultiKeySortObject.h"

class CMButton;
class SButton;
class SProgressBar;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class FleetInfoItem : public SScale9ButtonItemBase, public MultiKeySortObject {
public:
    static constexpr const char* kLayout = "FleetInfoItem.xml";
    static constexpr float kWidth = 278.f;
    static constexpr float kHeight = 192.f;
    static constexpr int kFirstRowMargin = 16;
    static constexpr float kPressedScale = 0.95f;
    static constexpr uint8_t kOwnFleet = 3;
    static constexpr uint8_t kOwnFleetAway = 2;

    // Autoreleased; an empty cell, or a fleet cell of the entry.
    static FleetInfoItem* create();
    static FleetInfoItem* create(const MSG_RESP_GALAXYSHIP_TEMP& record);

    void initWidthData(const MSG_RESP_GALAXYSHIP_TEMP& record);
    // The fleet's details; a card without a Commander row changes nothing more.
    void setData(const char* name, long long commanderId, int cardId, int level);
    void setImage(engine::Sprite* sprite, const char* frameName);
    void setRemoveCallback(engine::Object* target, engine::CallNDFn callback);
    void setGasValue(int current, int capacity);
    void setGasValue(int current);
    int getCurrGasValue() const { return m_currentHe3; }
    int getGasStore() const { return m_he3Capacity; }
    bool isAtHome() const;
    bool isFleetCell() const { return m_fleetId != -1 || m_commanderId != -1; }
    long long getFleetID() const { return m_fleetId; }
    long long getCommanderID() const { return m_commanderId; }
    uint8_t getOwnerFlag() const { return m_ownerKind; }
    long long getGalaxyId() const { return m_galaxyId; }
    int getCardId() const { return m_cardId; }
    int getCardType() const { return m_cardType; }
    int getShipCount() const { return m_shipCount; }
    const std::string& getFleetName() const { return m_name; }
    const std::string& getCardPicture() const { return m_cardPicture; }
    const std::string& getShipPicture() const { return m_shipPicture; }
    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }
    engine::LabelTTF* getCountLabel() const { return m_countLabel; }
    engine::LabelTTF* getLevelLabel() const { return m_levelLabel; }
    engine::LabelTTF* getCardLevelLabel() const { return m_cardLevelLabel; }
    SProgressBar* getGasBar() const { return m_bar; }
    CMButton* getRemoveButton() const { return m_remove; }
    SButton* getSupplyButton() const;

    int key1() const override { return isAtHome() ? 1 : 0; }
    int key2() const override { return 0; }
    int key3() const override { return 0; }
    int key4() const override { return 0; }

    bool initLayout() override;
    void updateData() override;
    void buttonClick() override;

    void onClickRemBtn(engine::Node* sender, void* data);
    void onClickSupplies(engine::Node* sender, void* data);
    void onConfirmSupplyFull(engine::Node* sender, void* data);

private:
    FleetInfoItem();
    ~FleetInfoItem() override;
    static FleetInfoItem* make();
    void showEmpty();
    void showFleet();

    engine::WeakRef<engine::Object> m_removeTarget;
    engine::CallNDFn m_removeCallback = nullptr;
    long long m_fleetId = -1;
    int m_cardId = -1;
    long long m_commanderId = -1;
    int m_shipCount = 0;
    int m_bodyId = -1;
    int m_he3Capacity = 0;
    int m_currentHe3 = 0;
    int m_cardType = 1;
    int m_level = -1;
    std::string m_name;
    std::string m_cardPicture;
    std::string m_shipPicture;
    uint8_t m_ownerKind = kOwnFleet;
    long long m_galaxyId = -1;

    engine::LabelTTF* m_nameLabel = nullptr;  // controls of the layout
    engine::Node* m_info = nullptr;
    engine::Sprite* m_cardFrame = nullptr;
    engine::Sprite* m_cardSprite = nullptr;
    engine::Sprite* m_shipSprite = nullptr;
    engine::LabelTTF* m_countLabel = nullptr;
    engine::LabelTTF* m_levelLabel = nullptr;
    engine::LabelTTF* m_cardLevelLabel = nullptr;
    engine::Node* m_he3Node = nullptr;
    SProgressBar* m_bar = nullptr;
    CMButton* m_remove = nullptr;
    engine::Node* m_node8 = nullptr;
    engine::Node* m_away = nullptr;
};
