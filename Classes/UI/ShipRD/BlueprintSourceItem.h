// A row telling where a blueprint or part item is obtained, on
// "BlueprintSourceItem.xml" ("1" icon, "2" title, "3" detail): an instance
// (normal 0-100, constellation 101-108, elite 301-318, activity 601-603,
// 701-703, 801-804), a box of a wormhole (Loot row and box id) or a shop
// (badge or honour shop by the item's price). Each refresh recomputes the
// name, the texts and whether the source is open; a tap on an open source
// opens where the item is obtained, then the list's callback runs.
// Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class RichTextLabel;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class BlueprintSourceItem : public SScale9ButtonItemBase {
public:
    static constexpr float kWidth = 300.f;
    static constexpr float kHeight = 86.f;
    static constexpr float kDownScale = 0.98f;

    // Autoreleased; null when initialisation fails.
    static BlueprintSourceItem* create(int instanceId);
    static BlueprintSourceItem* createWithWormholeId(int wormholeId, int groupId);
    static BlueprintSourceItem* createWithPropsId(int propsId);

    bool isOpen() const { return m_open; }
    std::string getInstanceName() const { return m_name; }
    int getInstanceId() const { return m_instanceId; }
    int getGroupId() const { return m_groupId; }
    int getWormholeId() const { return m_wormholeId; }
    int getPropsId() const { return m_propsId; }
    bool isInstanceItem() const { return m_instanceId >= 0; }
    bool isWormholeItem() const { return m_wormholeId >= 0 && m_groupId >= 0; }

    bool initLayout() override;
    void updateData() override;
    void buttonClick() override;
    void onItemClicked();

    // The shown texts (empty before the first refresh).
    const std::string& getTitle() const { return m_title; }
    const std::string& getDetail() const { return m_detail; }
    RichTextLabel* getDetailLabel() const { return m_detailLabel; }

private:
    BlueprintSourceItem(int instanceId, int wormholeId, int groupId, int propsId);
    ~BlueprintSourceItem() override;
    static BlueprintSourceItem* make(int instanceId, int wormholeId, int groupId, int propsId);

    void updateInstance();
    void updateWormhole();
    void updateShop();
    void setIcon(int entry);
    void setTexts();

    int m_propsId;
    int m_instanceId;
    int m_wormholeId;
    int m_groupId;
    bool m_open = true;
    std::string m_name;
    std::string m_title;
    std::string m_detail;
    engine::Sprite* m_icon = nullptr;  // nodes of the layout
    engine::LabelTTF* m_titleLabel = nullptr;
    RichTextLabel* m_detailLabel = nullptr;  // the attempts in colour mark-up
};
