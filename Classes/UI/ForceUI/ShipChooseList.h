// The panel from which ships are picked for the formation grid, on
// "ShipChooseList.xml". Its rows are the home stock's models (count above 0,
// model known) in the stock's key order, with the edited apron's own ships
// added. Two views: the full view (container "1": list "1/2/7", arc slider
// "1/2/1", typed count "1/2/3/1", ship icon "1/2/4", maximum "1/2/2", view
// button "1/2/5", join button "1/2/8") hands {model, body, count} over on
// join, the count held to the commander's ships per apron for the body and
// to the row's count; the brief view (container "2", list "2/2/1") hands
// {model, body, -1} over 0.001 s after a tap. Either way the list then
// hides itself. Showing rebuilds the rows from the stock; hiding drops the
// selection. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Layout/SFileNode.h"

class ArcSlider;
class CMButton;
class CMScale9Button;
class CursorTextField;
class SScale9ButtonList;
class SShipBigIcon;
class ShipChooseListItem;
namespace engine {
class LabelTTF;
}

class ShipChooseList : public SFileNode {
public:
    static constexpr const char* kLayout = "ShipChooseList.xml";
    static constexpr float kBriefDelay = 0.001f;
    static constexpr float kHalfRowWidth = 70.f;

    enum EViewType : int32_t {
        kViewFull = 0,
        kViewBrief = 1,
    };

    // What the join callback gets, valid during the call.
    struct SJoinShipArg {
        int64_t model = -1;
        int32_t body = -1;
        int32_t count = 0;  // -1 from the brief view
    };

    // Autoreleased, its layout loaded; null when the layout fails.
    static ShipChooseList* create(int priority);
    explicit ShipChooseList(int priority);
    ~ShipChooseList() override;

    bool initLayout() override;
    void updateData() override {}
    void setVisible(bool visible) override;
    // The list and every ancestor visible.
    bool isVisible() const override;

    // Called as (the list, SJoinShipArg*).
    void setJoinCallback(engine::Object* target, engine::CallNDFn fn);
    void setCommanderId(int64_t id) { m_commander = id; }
    int64_t getCommanderId() const { return m_commander; }
    void setViewType(EViewType type);
    EViewType getViewType() const { return m_viewType; }
    void setDefaultSelectItem(int64_t model, bool add, int count);
    void setAutoSetupSelectItem(int64_t model, int count, bool add);

    // Rows and their upkeep.
    void loadShipArrageArry();
    void addShip(int index, int64_t model, int body, int count, const char* name);
    void updateList(int64_t model, int count, bool add);
    ShipChooseListItem* findItem(int64_t model, bool fallback) const;
    void scrollToItem(int64_t model, bool check);
    void updateShipInfoPanel();
    void updateShowPanelStatus();

    // Entry points.
    void onClickItem(engine::Node* row, void* data);
    void onNumSliderDrag(engine::Node* slider, void* data);
    void onEnterInputChange(engine::Node* field, void* data);
    void onClickJoinBtn(engine::Node* button, void* data);
    void onClickViewBtn(engine::Node* button, void* data);
    void onDelayPostAutoDisposShipModalID(float dt);

    // The typed count: not a number reads 0, beyond the int range saturates.
    static int readCount(const char* text);

    const std::vector<ShipChooseListItem*>& getRows() const { return m_rows; }
    SScale9ButtonList* getList() const { return m_list; }
    ArcSlider* getSlider() const { return m_slider; }
    CursorTextField* getCountInput() const { return m_input; }
    CMScale9Button* getJoinButton() const { return m_join; }
    CMButton* getViewButton() const { return m_view; }
    int64_t getSelectedModel() const { return m_selected; }
    int getChosenCount() const { return m_chosen; }
    int64_t getPreviousModel() const { return m_previous; }

private:
    void doDelayPostAutoDisposShipModalID();
    void bindList();
    void call(void* data);

    SScale9ButtonList* m_list = nullptr;
    std::vector<ShipChooseListItem*> m_rows;  // held by the list
    ArcSlider* m_slider = nullptr;
    CursorTextField* m_input = nullptr;
    SShipBigIcon* m_icon = nullptr;
    engine::LabelTTF* m_maxLabel = nullptr;
    CMButton* m_view = nullptr;
    CMScale9Button* m_join = nullptr;
    int64_t m_commander = -1;
    int m_chosen = -1;
    int64_t m_selected = -1;
    EViewType m_viewType = kViewFull;
    engine::WeakRef<engine::Object> m_joinTarget;
    engine::CallNDFn m_joinFn = nullptr;
    int64_t m_previous = -1;
};
