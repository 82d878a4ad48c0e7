// The online award notice: one reward (an item, an image with a count, or a
// formatted text) on a panel that slides up from the bottom edge, stays
// 2.5 s and slides away, as the pack contents box does.
//
// One box, a child of the HUD at z 200, layout "SOnlineAwardBox.xml" at
// priority -200; not in the pop-up list. Rebuilt after a language change
// ("2647"). Every show plays sound 30. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class SOnlineAwardBox : public SFileNode {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 200;
    static constexpr int kOpenSound = 30;  // "EPopup"
    static constexpr float kStaySeconds = 2.5f;

    // The item's image and "%s x%d" with its name; a negative id keeps the
    // previous contents.
    static void show(int propsId, int count);
    // The image and "x%d"; a null file keeps the previous contents.
    static void show(const char* imageFile, int count);
    // The image and "%s x%d"; the line under it: for mode 1
    // "SOnlineAwardBox_TEXT2" with the role record's value at 58 (the item
    // group at (80, 0)), else "SOnlineAwardBox_TEXT1" (at (0, 0)).
    static void show(const char* imageFile, const char* name, int count, int mode);
    // The text group, written from its layout format with the text, the
    // number and the two amounts abbreviated. The fifth value is not used.
    static void show(const char* text, int number, int amount1, int amount2, int unused);
    static void hide();
    static SOnlineAwardBox* getInstance();

    bool initLayout() override;

private:
    SOnlineAwardBox();
    ~SOnlineAwardBox() override;

    static SOnlineAwardBox* createInstance();
    void showItemGroup(bool item);
    void setIcon(const std::string& image);
    void setText(const char* path, const std::string& text);
    void doShowAnimate();
    void onLanguageChanged(engine::Object* object);
};
