// The resource mall (dialog type 68, "SMallResourceUI.xml", priority -75):
// tabs "4" tagged 1 metal, 2 He3, 3 money; the pack rows of the shown kind in
// list "5"; the bar "10/3/1/1" honour, "10/3/1/2" money, "10/3/1/3" metal,
// "10/3/1/4" He3, "10/3/1/5" credits (their layout texts are the formats) with
// the icons "10/3/1/12" to "10/3/1/15" that pulse when a value changed.
//
// In the scene it follows 2651: changed values count up over 2 s, 2601 is
// posted when one changed, and the rows are rebuilt. Entering without the
// storage capacities it asks for them (1236) and builds the rows again on
// their answer (1237); the optional hint "6" says why a tab has no pack.
// Main thread only.
#pragma once

#include <cstdint>

#include "UI/Dialog/SDialogBase.h"

class SScale9ButtonList;
class SScale9RadioButtonList;
namespace engine {
class LabelTTF;
class Sprite;
}

class SMallResourceUI : public SDialogBase {
public:
    static constexpr int kDialogType = 68;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "SMallResourceUI.xml";
    static constexpr float kCountSeconds = 2.f;

    SMallResourceUI();
    ~SMallResourceUI() override;

    // Opens the mall on a tab (1 metal, 2 He3, 3 money); a dialog open before
    // goes on the back stack. The title is not used.
    static void show(int tab, const char* title);

    void afterInit() override;
    void onEnter() override;
    void onExit() override;
    void onShowActionEnd() override {}

    void setInfo(int tab, const char* title);
    void onItemClick(engine::Node* sender, void* data);
    void loadItems(int kind);
    void loadResourceItems(int kind);
    void HandleResMassage(engine::Object* object);
    static void setLabelAction(engine::LabelTTF* label, float seconds, int64_t from, int64_t to, bool abbreviated);
    static void setIconAction(engine::Sprite* sprite);

    SScale9RadioButtonList* getTabList() const { return m_tabs; }
    SScale9ButtonList* getRowList() const { return m_rows; }
    int getKind() const { return m_kind; }
    // The storage capacities (1237), which the dialog asks for on entering
    // when the storage record names none: the rows are built again.
    void onStorageCaps(engine::Object* message);

private:
    // One bar value: refreshes its label, true when it changed.
    bool refreshValue(const char* labelPath, const char* iconPath, int value, int& last, bool abbreviated);

    SScale9RadioButtonList* m_tabs = nullptr;  // controls of the layout
    SScale9ButtonList* m_rows = nullptr;
    int m_kind = 0;
    int m_lastMetal = 0;
    int m_lastHe3 = 0;
    int m_lastMoney = 0;
    int m_lastCredits = 0;
};
