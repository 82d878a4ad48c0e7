// The pack contents box: after an item use (1056) a panel slides up from
// the bottom edge with one line per resource and item obtained (a small icon
// and an abbreviated count), stays 2.5 s and slides away. With nothing to
// list it shows the toast of a metal, He3 or money pack instead.
//
// One box, a child of the HUD at z 200, layout "QuestAwardBox.xml" at
// priority -200; no touches, not in the pop-up list. Rebuilt after a
// language change ("2647"). Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class QuestAwardBox : public SFileNode {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 200;
    static constexpr int kOpenSound = 30;  // "EPopup"
    static constexpr int kMaxItems = 10;
    static constexpr int kLinesPerRow = 10;
    static constexpr float kLineWidth = 130.f;
    static constexpr float kRowHeight = 40.f;
    static constexpr float kIconSize = 42.f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr float kStaySeconds = 2.5f;

    // Fills the lines from the item-use reply and slides the panel when a
    // line was added; returns whether one was. A record too short for its
    // item list is dropped (logged) and gives false.
    static bool show(const unsigned char* record, int length);
    static void hide();
    static QuestAwardBox* getInstance();

    bool initLayout() override;

    engine::Node* getPanel() const { return m_panel; }
    engine::Node* getLines() const { return m_lines; }

private:
    QuestAwardBox();
    ~QuestAwardBox() override;

    bool iniAwardItems(const unsigned char* record, int length);
    void addAwardItem(int index, int kind, int count, int id, bool flag);
    void addQuestAwardItem(int index, int count, const char* imageFile);
    void addCountLabel(float x, float y, int count);
    void doShowAnimate();
    void onLanguageChanged(engine::Object* object);

    engine::Node* m_panel = nullptr;  // "1", of the layout
    engine::Node* m_lines = nullptr;  // "1/1"
};
