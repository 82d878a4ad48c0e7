// The codex's card detail (dialog type 21, "CommanderIllustrationAttrib.xml",
// priority -77): the large card "5/1", the type name "5/2/1/1", the
// description "5/2/2" and the comment "6/2" (each from its layout text as
// format), the skill name "6/1" in the type's colour, and previous "7/1" and
// next "8/1" buttons (their parents shown or hidden) that step through the
// codex under its filter. The codex is held weakly: once it is gone the
// buttons hide and step nowhere. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"
#include "engine/Object.h"

class CMButton;
class CommanderIllustrations;
class CommanderMetaBigItem;
class SDialogBack;
namespace engine {
class LabelTTF;
}

class CommanderIllustrationAttrib : public SDialogBase {
public:
    static constexpr int kDialogType = 21;
    static constexpr int kPriority = -77;
    static constexpr const char* kLayout = "CommanderIllustrationAttrib.xml";

    // Autoreleased; null when init fails.
    static CommanderIllustrationAttrib* create(int priority);
    explicit CommanderIllustrationAttrib(int priority = kPriority);
    ~CommanderIllustrationAttrib() override;

    void afterInit() override;

    void setIllustrationsListPage(CommanderIllustrations* codex);
    CommanderIllustrations* getIllustrationsListPage() const;
    void setCommanderId(long long id);
    void setSkillId(int cardId);
    void updatePageInfo();
    void updatePrevNextBtnStatus();
    long long getCommanderId() const { return m_commanderId; }
    int getSkillId() const { return m_cardId; }

    void onPrevBtnClicked(engine::Node* sender, void* data);
    void onNextBtnClicked(engine::Node* sender, void* data);

private:
    void step(bool next);

    long long m_commanderId = -1;
    int m_cardId = -1;
    SDialogBack* m_titleBar = nullptr;          // "1"
    CommanderMetaBigItem* m_card = nullptr;     // "5/1"
    engine::LabelTTF* m_typeName = nullptr;     // "5/2/1/1"
    engine::LabelTTF* m_description = nullptr;  // "5/2/2"
    engine::LabelTTF* m_skillName = nullptr;    // "6/1"
    engine::LabelTTF* m_comment = nullptr;      // "6/2"
    CMButton* m_prev = nullptr;                 // "7/1"
    CMButton* m_next = nullptr;                 // "8/1"
    engine::WeakRef<CommanderIllustrations> m_codex;
};

// Open the dialog over the current one (kept on the back stack) for a card
// or an owned commander, stepping through the codex given (null: no steps).
void CommanderIllustrationAttrib_ShowWithSkillID(int cardId, CommanderIllustrations* codex);
void CommanderIllustrationAttrib_ShowWithCommanderID(long long commanderId, CommanderIllustrations* codex);
