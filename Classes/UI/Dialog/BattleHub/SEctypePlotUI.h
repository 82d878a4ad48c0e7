// The story dialogue of an instance: two speaker panels, side 0 and side 1,
// each with a portrait, a name and a speech bubble whose text types itself
// out. Each ended touch shows the next line; the tap after the last line
// removes the dialogue. Lines are the rows of the EctypePlot table under the
// instance id ("Pos", "NPC", "Name", "Comment1", "PlayerName"); the NPC
// portraits are its rows under 10000 ("ImageFileName"). A pop-up layer of
// its own at -127, not a dialog type.
// Layout "SEctypePlotUI.xml": panels "1" (side 0) and "2" (side 1), each
// with "1" portrait, "2" bubble, "3" text (RichTextLabel), "4" name,
// "5" accent; "10" and "11" the markers. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "UI/Dialog/SDialogBase.h"
#include "engine/Geometry.h"

class RichTextLabel;

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SEctypePlotUI : public SDialogBase {
public:
    static constexpr int kTouchPriority = -127;
    static constexpr int kPortraitRows = 10000;
    static constexpr int kSayAudio = 43;
    static constexpr float kMinBubbleHeight = 72.f;
    static constexpr const char* kLayout = "SEctypePlotUI.xml";

    explicit SEctypePlotUI(int ectypeId);
    ~SEctypePlotUI() override;
    // Constructed and initialised (layout loaded); autoreleased.
    static SEctypePlotUI* create(int ectypeId);

    // Callers start the dialogue here; it shows nothing.
    static void show(int ectypeId);
    // Whether a dialogue is on screen; nothing sets it, so false.
    static bool isShow();

    void onEnter() override;
    void onExit() override;
    void afterInit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void showNext();
    // False (nothing shown) for a line whose "Pos" or "NPC" is out of range.
    bool showSayAction();
    void hideSayAction();
    void showSayActionEnd(engine::Node* sender, void* data);

    int getLineIndex() const { return m_lineIndex; }
    int getLineCount() const { return static_cast<int>(m_lines.size()); }
    int getSpeakingSide() const { return m_side; }
    engine::Node* getPanel(int side) const { return valid(side) ? m_panels[side] : nullptr; }
    engine::Sprite* getPortrait(int side) const { return valid(side) ? m_portraits[side] : nullptr; }
    engine::Node* getBubble(int side) const { return valid(side) ? m_bubbles[side] : nullptr; }
    RichTextLabel* getText(int side) const { return valid(side) ? m_texts[side] : nullptr; }
    engine::LabelTTF* getNameLabel(int side) const { return valid(side) ? m_names[side] : nullptr; }
    engine::Node* getNextMarker() const { return m_nextMarker; }
    engine::Node* getFirstMarker() const { return m_firstMarker; }
    float getTextMargin() const { return m_textMargin; }
    // The portrait image of the current line ("" before the first).
    const std::string& getShownPortrait() const { return m_shownPortrait; }

private:
    static bool valid(int side) { return side == 0 || side == 1; }

    engine::Node* m_panels[2] = {nullptr, nullptr};
    engine::Sprite* m_portraits[2] = {nullptr, nullptr};
    engine::Node* m_bubbles[2] = {nullptr, nullptr};
    engine::Node* m_accents[2] = {nullptr, nullptr};
    engine::LabelTTF* m_names[2] = {nullptr, nullptr};
    RichTextLabel* m_texts[2] = {nullptr, nullptr};
    engine::Node* m_firstMarker = nullptr;
    engine::Node* m_nextMarker = nullptr;
    engine::Size2 m_bubbleSizes[2];
    float m_textMargin = 0.f;
    std::vector<std::string> m_portraitNames;
    int m_ectypeId = 0;
    int m_lineIndex = 0;
    int m_side = 0;
    std::vector<std::map<std::string, std::string, std::less<>>> m_lines;
    std::string m_shownPortrait;

    static SEctypePlotUI* s_current;
};
