// One box of a wormhole in the search list, on "SearchWormholeItem.xml"
// (257 x 392): "1" the name of what it brings, "4/1" the box's name, "2"
// the building it needs (layout format: name, level), "3" the icon of the
// first reward (the props item first, else by the reward order, else the
// commander), "5" the search button. Contents come from the box's row of
// the Box table; every amount shown is multiplied by the wormhole's bonus
// for its building level and truncated. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class CMScale9Button;
class SIconItem;
struct BoxInfo;
namespace engine {
class LabelTTF;
}

class SearchWormholeItem : public SScale9ButtonItemBase {
public:
    static constexpr float kWidth = 257.f;
    static constexpr float kHeight = 392.f;
    static constexpr const char* kLayout = "SearchWormholeItem.xml";
    static constexpr float kToastSeconds = 3.5f;

    // Autoreleased; null when initialisation fails.
    static SearchWormholeItem* create(int boxId, int neededLevel, const std::string& name, int buildingId,
                                      double bonus);

    // Stores the values and reads the box's contents (a missing attribute 0).
    void setInfo(int boxId, int neededLevel, const std::string& name, int buildingId, double bonus);
    // Called as (row, null) by a search tap that passes the level check.
    void setSearchCallback(engine::Object* target, engine::CallNDFn callback);

    bool initLayout() override;
    void updateData() override;

    // The first reward of the box by the reward order (the props item by its
    // id): its code and amount times the bonus; false when there is none.
    bool getLootdItemInfo(const BoxInfo& box, int& code, int& count) const;
    // The localised name of the first amount (props item, then commander).
    std::string getLootdName(const BoxInfo& box) const;
    // Enabled with building type 0 at the needed level and attempts left.
    void updateSearchBtnStatus();
    void onSearchBtnClicked(engine::Node* sender, void* data);

    int getBoxId() const { return m_boxId; }
    int getNeededLevel() const { return m_neededLevel; }
    double getBonus() const { return m_bonus; }
    const std::string& getName() const { return m_name; }
    const BoxInfo& getContents() const { return *m_contents; }
    SIconItem* getIcon() const { return m_icon; }
    CMScale9Button* getSearchButton() const { return m_searchButton; }
    engine::LabelTTF* getRequirementLabel() const { return m_requirement; }
    engine::LabelTTF* getLootLabel() const { return m_lootLabel; }
    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }

private:
    SearchWormholeItem();
    ~SearchWormholeItem() override;

    int scaled(int amount) const;

    int m_boxId = -1;
    int m_neededLevel = -1;
    int m_buildingId = -1;
    double m_bonus = 1.0;
    std::string m_name;
    std::unique_ptr<BoxInfo> m_contents;
    engine::WeakRef<engine::Object> m_searchTarget;
    engine::CallNDFn m_searchFn = nullptr;
    // Controls of the layout, owned by it.
    engine::LabelTTF* m_lootLabel = nullptr;
    engine::LabelTTF* m_nameLabel = nullptr;
    engine::LabelTTF* m_requirement = nullptr;
    SIconItem* m_icon = nullptr;
    CMScale9Button* m_searchButton = nullptr;
};
