// The tutorial overlay: one full-window dialog ("STaskGuideUI.xml", touch
// priority -2000) on the main HUD at z 499 that leads the player through the
// guides of the static table GuideConfig (slot 71). A guide row's child rows
// are its steps; most steps point at a tutorial target, a control some screen
// registered under an id 0..233 (setGuide*): the overlay darkens the window,
// draws the target again above the mask, puts a pointer on it and lets only
// that control take the touch. Advisor steps (Types 153..156) type a line in
// a speech bubble. A step is left by a tap on its target, by its timer, or by
// a screen calling showNext(0); showNext does nothing while no step runs.
//
// Steps hold copies of their text and attributes. Target slots hold their
// controls weakly (GuideEvent): a destroyed control, or one outside the
// running scene, counts as absent. Ids or Types outside 0..233 count as empty
// slots (logged); registrations outside that range are refused.
//
// The overlay keeps one reference of its own besides its parent's: it lives
// for the run and goes only through releaseInstance. Main thread only.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SourceCtrl/BaseXMLReader.h"
#include "UI/Dialog/SDialogBase.h"

namespace engine {
class Action;
class Sprite;
class Touch;
}  // namespace engine
class ChatUI;
class CMButton;
class CMScale9Button;
class GuideEvent;
class Kv2Build;
class RichTextLabel;
class SButton;
class SScale9Button;

class STaskGuideUI : public SDialogBase {
public:
    static constexpr int kTargetCount = 234;
    static constexpr int kTouchPriority = -2000;
    static constexpr int kZOrder = 499;
    static constexpr const char* kLayout = "STaskGuideUI.xml";
    static constexpr int kViewHome = 0;
    static constexpr int kViewSpacePort = 1;
    static constexpr int kViewBattleMap = 3;
    static constexpr float kFocusSeconds = 0.4f;
    static constexpr float kMinBubbleHeight = 72.f;
    static constexpr int kSoundTalk = 43;

    // One loaded step.
    struct GuideInfo {
        int Type = -1;
        bool AutoNext = true;
        bool HasText = false;
        std::string Text;  // the localised line
        int SaveGuide = -1;
        int NextGuide = -1;
        PropertyMap attributes;  // a copy of the step row
    };

    // Created on first use and put on the main HUD (z 499), hidden; a
    // detached overlay is put back on the HUD by the next call.
    static STaskGuideUI* getInstance();
    static bool hasInstance();
    // Removes the overlay from its parent with clean-up and forgets it.
    static void releaseInstance();
    // Shows step `index` of the running guide when it lies after the current
    // one and exists; otherwise nothing changes.
    static void show(int index);
    // The main view now on screen: 3 battle map, 1 space port, else 0 home.
    static int getMainView();

    // --- guides ----------------------------------------------------------------
    void StartTaskGuide(int id);
    // Leaves the current step: saves its progress (1913), shows the next
    // step or ends the guide (then starts its NextGuide). The argument is
    // the scheduler's and is ignored.
    void showNext(float dt);
    void showNextNow() { showNext(0); }
    void showNextDouble();
    // One-shot timers ending in showNext; cancelled only by the skip button.
    void showDelay(float seconds);
    void showNext2(float dt);
    void showDelay2(float seconds);
    void hide();
    void hideMask();
    bool hasGuide(int id);
    void addGuide(int type, bool autoNext, const char* text, int saveGuide, int nextGuide,
                  const PropertyMap& attributes);
    // False when "NoBuildID" names a building type the player owns.
    bool CheckAddGuide(const PropertyMap& row);

    int getGuideType() const;  // -1 when no step runs
    int getTaskID() const { return m_taskId; }
    int getLastTaskID() const { return m_lastTaskId; }
    int getBuildID() const { return m_buildId; }
    int getCurrentStep() const { return m_current; }
    const std::vector<GuideInfo>& getSteps() const { return m_steps; }
    bool canOperate() const { return m_bCanOperator; }
    bool hasMask() const { return m_mask; }

    // --- targets ---------------------------------------------------------------
    // Each replaces the slot's adapter (and the current target, when that was
    // it) and returns the new one; null (logged) for an id outside 0..233.
    GuideEvent* setGuideButton(int id, SButton* control, int parentLevel);
    GuideEvent* setGuideScale9Button(int id, SScale9Button* control, int parentLevel);
    GuideEvent* setGuideCMButton(int id, CMButton* control, int parentLevel);
    GuideEvent* setGuideCMScale9Button(int id, CMScale9Button* control, int parentLevel);
    GuideEvent* setGuideKv2Build(int id, Kv2Build* control, int parentLevel);
    GuideEvent* setGuideChatUI(int id, ChatUI* control, int parentLevel);
    // The registered control; null for an empty slot or a destroyed control.
    engine::Node* getGuideNode(int id);
    GuideEvent* getGuideEvent(int id);
    GuideEvent* getCurrentTarget() const { return m_target; }

    // --- presentation --------------------------------------------------------
    void updateGuideSprite();
    void GuideActionBegin();
    void GuideActionEnd();
    void showSayAction();
    void hideSayAction();
    // The typed line's end: acts only while the step that typed it is current.
    void showSayActionEnd(engine::Node* sender, void* data);
    void onSkipClick(engine::Node* sender, void* data);
    void onChangeLanguage(engine::Object* object);

    // --- engine ------------------------------------------------------------------
    void afterInit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void visit() override;

    // Controls of the layout (null when the layout lacks them).
    engine::Node* getMask() const { return m_mask1; }
    engine::Node* getPointer() const { return m_pointer; }
    engine::Node* getPointer2() const { return m_pointer2; }
    engine::Node* getSkipButton() const { return m_skip; }
    engine::Node* getSayNode() const { return m_pSayNode; }
    engine::Node* getHolder(int which) const { return which == 2 ? m_holder2 : m_holder1; }

private:
    STaskGuideUI();
    ~STaskGuideUI() override;

    struct Panel {
        engine::Node* node = nullptr;
        engine::Sprite* portrait = nullptr;
        engine::Node* bubble = nullptr;
        RichTextLabel* text = nullptr;
        engine::Node* name = nullptr;
        engine::Node* bar = nullptr;
        engine::Size2 bubbleSize;
    };

    void bindControls();
    void startGuide(int id, std::set<int>& chain);
    // The guide a start of `id` goes to instead, or -1.
    int redirectOf(int id);
    void showStep(int index);
    void showNormally(int index);
    GuideEvent* slot(int id, const char* method);
    GuideEvent* place(int id, GuideEvent* event);
    void placePointer(int type);
    void loadAnimation(const char* key, engine::Node* holder);
    void drawWithParentTransform(engine::Node* node);
    Panel& panel(int p) { return p == 1 ? m_panel1 : m_panel2; }
    const GuideInfo* currentStep() const;

    std::unique_ptr<GuideEvent> m_slots[kTargetCount];
    std::vector<GuideInfo> m_steps;
    int m_current = -1;
    GuideEvent* m_target = nullptr;  // one of the slots
    bool m_taken = false;
    bool m_bCanOperator = false;
    bool m_mask = true;
    int m_taskId = -1;
    int m_lastTaskId = -1;
    int m_buildId = -1;
    int m_talkStep = -1;
    int m_startDepth = 0;
    float m_textMargin = 0.f;

    engine::Node* m_mask1 = nullptr;  // controls of the layout
    engine::Node* m_pointer = nullptr;
    engine::Node* m_pointer2 = nullptr;
    engine::Node* m_skip = nullptr;
    engine::Node* m_pSayNode = nullptr;
    engine::Node* m_touchHint = nullptr;
    engine::Node* m_continueMark = nullptr;
    engine::Node* m_holder1 = nullptr;
    engine::Node* m_holder2 = nullptr;
    Panel m_panel1;
    Panel m_panel2;
};
