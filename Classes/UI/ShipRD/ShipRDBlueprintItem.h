// The card of one ship design in the research centre and the production
// dialog ("ShipRDBlueprintItem.xml", 268 x 462, pressed scale 0.98): "3"
// name, "4" level mark, "5" features, "11" combat assessment (a format with
// one integer), "2" body picture; the needs group "6" (the blueprint item
// "6/0" and the part items "6/1" to "6/11"), the lock group "7" ("7/1" the
// research building level it waits for) and the details group "8" ("8/3"
// opens the ship model viewer on the model).
//
// Kinds: a ready row (create(id, false)) shows the needs and glows when they
// are all met; a locked row (create(id, true)) shows the lock; an active row
// (createActivateItem, createPubActivateItem) shows the details button and
// the needs without condition marks (a public row, blueprint id -1, none).
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class CMButton;
class ShipPartItem;
namespace engine {
class LabelTTF;
class ShaderProgram;
class Sprite;
}  // namespace engine

class ShipRDBlueprintItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "ShipRDBlueprintItem.xml";
    static constexpr float kWidth = 268.f;
    static constexpr float kHeight = 462.f;
    static constexpr float kDownScale = 0.98f;
    static constexpr int kPartSlots = 11;

    // Autoreleased; null when initialisation fails.
    static ShipRDBlueprintItem* create(int blueprintId, bool locked);
    static ShipRDBlueprintItem* createActivateItem(int blueprintId);
    static ShipRDBlueprintItem* createPubActivateItem(int modelId);

    // "+1" for group levels 3 and 6, "+2" for 4 and 7, "+3" for 8, else empty.
    static std::string levelMark(int groupLevel);

    int getShipModelId() const { return m_modelId; }
    int getShipBlueprintId() const { return m_blueprintId; }
    bool isActive() const { return m_active; }
    bool isLocked() const { return m_locked; }

    // The viewer's arrows over a list's rows: the blueprint before
    // `blueprintId` among the rows `listed` accepts, and the one right after it
    // when that row is accepted too; -1 otherwise.
    using RowFilter = bool (*)(const ShipRDBlueprintItem&);
    static int previousListedId(const std::vector<SScale9Button*>& rows, int blueprintId, RowFilter listed);
    static int nextListedId(const std::vector<SScale9Button*>& rows, int blueprintId, RowFilter listed);
    bool isNeedsMet() const { return m_needsMet; }
    int getBodyId() const { return m_bodyId; }
    int getGroupLevel() const { return m_groupLevel; }

    bool initLayout() override;
    void updateData() override;
    void draw() override;

    void initPartItemVector();
    void loadPartList();
    void updateName();
    void showHudeAnimate(const char* imageName);

    void onMoreInfoClick(engine::Node* sender, void* data);
    void onClickedShipModelItem(engine::Node* sender, void* data);
    void onClickedShipPartItem(engine::Node* sender, void* data);

    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }
    engine::LabelTTF* getLevelLabel() const { return m_levelLabel; }
    engine::LabelTTF* getFeatureLabel() const { return m_featureLabel; }
    engine::LabelTTF* getRequireLabel() const { return m_requireLabel; }
    engine::LabelTTF* getAssessLabel() const { return m_assessLabel; }
    engine::Sprite* getBodyImage() const { return m_bodyImage; }
    engine::Sprite* getGlowSprite() const { return m_glow; }
    CMButton* getDetailsButton() const { return m_detailsButton; }
    engine::Node* getNeedsGroup() const { return m_needsGroup; }
    engine::Node* getLockGroup() const { return m_lockGroup; }
    engine::Node* getDetailsGroup() const { return m_detailsGroup; }
    ShipPartItem* getBlueprintPartItem() const { return m_blueprintItem; }
    const std::vector<ShipPartItem*>& getPartItems() const { return m_partItems; }

private:
    ShipRDBlueprintItem(int blueprintId, int modelId, bool locked, bool active);
    ~ShipRDBlueprintItem() override;
    static ShipRDBlueprintItem* make(int blueprintId, int modelId, bool locked, bool active);
    void showLock();

    engine::LabelTTF* m_nameLabel = nullptr;  // controls of the layout
    engine::LabelTTF* m_levelLabel = nullptr;
    engine::LabelTTF* m_featureLabel = nullptr;
    engine::LabelTTF* m_requireLabel = nullptr;
    engine::LabelTTF* m_assessLabel = nullptr;
    engine::Sprite* m_bodyImage = nullptr;
    CMButton* m_detailsButton = nullptr;
    engine::Node* m_needsGroup = nullptr;
    engine::Node* m_lockGroup = nullptr;
    engine::Node* m_detailsGroup = nullptr;
    ShipPartItem* m_blueprintItem = nullptr;
    std::vector<ShipPartItem*> m_partItems;  // "6/1" to "6/11"; null for a missing one
    engine::Sprite* m_glow = nullptr;        // owned by the body picture's parent
    int m_opacityUniform = -1;
    engine::ShaderProgram* m_glowProgram = nullptr;
    int m_blueprintId;
    int m_modelId;
    int m_bodyId = -1;
    int m_groupLevel = -1;
    bool m_locked;
    bool m_active;
    bool m_needsMet = false;
    std::string m_modelName;
};
