// The buy-item info list (dialog type 65, "SMallUIInfoUI.xml", priority
// -75): the buy-item cards of one list type in list "3/1", credit goods of
// AssortID 0 to 3 for types 1 to 4, badge goods for 5, honour goods for 6.
// "1" the title bar, "20/1/1" honour (shown for type 6 only), "20/2/1"
// badges (type 5 only), "20/3/1" credits, "21" the optional guide arrow that
// points at one card until the list scrolls.
//
// A tap on a card opens the mall purchase box unless the card is sold out.
// In the scene it observes 2600 and 2601. The card set is built once per
// dialog. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SDialogBase.h"

class SScale9ButtonList;
class SMallUIInfoUIItem;
namespace engine {
class SortedObjectArray;
}

class SMallUIInfoUI : public SDialogBase {
public:
    static constexpr int kDialogType = 65;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "SMallUIInfoUI.xml";
    static constexpr float kToastSeconds = 3.5f;

    SMallUIInfoUI();
    ~SMallUIInfoUI() override;

    // Changes to the dialog (the current one goes on the back stack), then
    // fills it when it is the current dialog.
    static void show(int listType, const std::string& title, bool cleanup, int guidePropsId);
    // The arguments of the last show.
    static int getRequestedPage() { return s_page; }
    static const std::string& getRequestedTitle() { return s_title; }
    static int getRequestedPropsId() { return s_propsId; }
    static int getShowCount() { return s_count; }
    static void resetRequests();

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    void setInfo(int listType, const char* title, int guidePropsId);
    void onPlayerResourceInfoChange(engine::Object* message);
    void onItemClick(engine::Node* sender, void* data);
    void onScrollValueChanged(engine::Node* sender, void* data);
    void showGuidArrow(SMallUIInfoUIItem* card);

    SScale9ButtonList* getList() const { return m_list; }
    engine::SortedObjectArray* getCardSet() const { return m_cards; }
    engine::Node* getGuideArrow() const { return m_arrow; }
    int getGuidePropsId() const { return m_guidePropsId; }
    int getListType() const { return m_listType; }

private:
    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    engine::SortedObjectArray* m_cards = nullptr;
    engine::LabelTTF* m_honour = nullptr;
    engine::LabelTTF* m_badge = nullptr;
    engine::LabelTTF* m_credits = nullptr;
    engine::Node* m_arrow = nullptr;
    int m_guidePropsId = -1;
    int m_listType = 0;

    static int s_page;
    static std::string s_title;
    static int s_propsId;
    static int s_count;
};
