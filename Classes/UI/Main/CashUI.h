// The HUD's resource bar ("CashUIItem.xml"): money, helium-3 and metal, each
// a count (short form, "1.5K"), an icon and a bar against the storage cap of
// the highest store (building type 4), with add buttons that open the
// resource mall and a board whose buttons show the resource detail panel or
// open the mall. Rows "1" money, "2" helium-3, "3" metal: bar "n/1", icon
// "n/3", count "n/5"; add buttons "1/7", "2/8", "3/9"; the detail panel "4";
// the board buttons "5/10" to "5/15".
//
// Entering the stage shows the amounts at once and observes "2601", "1201"
// and "2604"; each of them counts the changed rows from the shown amount to
// the new one over 2 s and bounces their icons. Main thread only.
#pragma once

#include <cstdint>

#include "Common/Layout/SFileNode.h"

class ResourceInfoLayer;
class SProgressBar;

namespace engine {
class Sprite;
}

class CashUI : public SFileNode {
public:
    static constexpr const char* kLayout = "CashUIItem.xml";
    static constexpr int kRows = 3;
    static constexpr float kCountSeconds = 2.f;
    static constexpr float kIconScale = 0.65f;

    // The amounts last shown; -1 before anything is shown.
    struct stResource {
        int64_t credits = -1;
        int64_t second = -1;
        int64_t helium = -1;
        int64_t metal = -1;
        int64_t money = -1;
    };

    // Autoreleased, its layout loaded; null when the layout fails to load.
    static CashUI* create(int priority);

    bool initLayout() override;
    void updateData() override;
    void onEnter() override;
    void onExit() override;

    void handleMessage(engine::Object* message);
    void onResourceClick(engine::Node* sender, void* data);
    void onResourceBoardClick(engine::Node* sender, void* data);
    void buttonCallback(engine::Node* sender, void* data);
    void setLabelAction(engine::LabelTTF* label, float duration, int64_t from, int64_t to, bool shortForm);
    void iconAction(engine::Sprite* sprite);

    const stResource& getShown() const { return m_shown; }
    // Row 0 money, 1 helium-3, 2 metal.
    engine::LabelTTF* getCountLabel(int row) const { return validRow(row) ? m_labels[row] : nullptr; }
    engine::Sprite* getIcon(int row) const { return validRow(row) ? m_icons[row] : nullptr; }
    SProgressBar* getBar(int row) const { return validRow(row) ? m_bars[row] : nullptr; }
    ResourceInfoLayer* getResourceInfo() const { return m_resourceInfo; }

private:
    explicit CashUI(int priority);

    static bool validRow(int row) { return row >= 0 && row < kRows; }
    // The storage level (-1 without a store) and the caps of its table row.
    static int storageLevel();
    void setCaps(int level);
    void removeGuideArrows();

    engine::LabelTTF* m_labels[kRows] = {nullptr, nullptr, nullptr};  // controls of the layout
    engine::Sprite* m_icons[kRows] = {nullptr, nullptr, nullptr};
    SProgressBar* m_bars[kRows] = {nullptr, nullptr, nullptr};
    ResourceInfoLayer* m_resourceInfo = nullptr;
    stResource m_shown;
};
