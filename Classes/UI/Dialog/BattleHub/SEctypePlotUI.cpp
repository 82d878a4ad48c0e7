/*
 * Plays a list of dialogue lines, one for each tap, on two panels that take turns. afterInit finds
 * the layout nodes, measures the bubbles and copies the table rows; showNext then steps
 * m_lineIndex through them. showSayAction sets m_side, and the hiding and end-of-text steps read
 * it, so it has to be set before they run. A change of speaker runs a timed opening sequence while
 * the other panel closes; the same speaker going on only gets new text and a resized bubble.
 */
#include "UI/Dialog/BattleHub/SEctypePlotUI.h"

#include <cstdlib>
#include <cstring>

#include "Common/Effects/CCRichTextTalk.h"
#include "Common/Effects/CCSizeTo.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Portrait/Portrait.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/ColorOpacity.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"

SEctypePlotUI* SEctypePlotUI::s_current = nullptr;

namespace {

std::string attr(const std::map<std::string, std::string, std::less<>>& row, const char* key) {
    auto it = row.find(key);
    return it == row.end() ? std::string() : it->second;
}

// Accepts only text that is a number to its end: "12" gives 12, while "12a" and empty text return
// false and leave out untouched.
bool readInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (!end || *end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

void setOpacityOf(engine::Node* node, uint8_t opacity) {
    if (auto* c = dynamic_cast<engine::ColorOpacity*>(node)) c->setOpacity(opacity);
}

void stopAndHide(engine::Node* node) {
    if (!node) return;
    node->setVisible(false);
    node->stopAllActions();
}

}  // namespace

SEctypePlotUI::SEctypePlotUI(int ectypeId) : SDialogBase(kLayout, kTouchPriority, false), m_ectypeId(ectypeId) {}

SEctypePlotUI::~SEctypePlotUI() {
    if (s_current == this) s_current = nullptr;
}

SEctypePlotUI* SEctypePlotUI::create(int ectypeId) {
    SEctypePlotUI* dialogue = new SEctypePlotUI(ectypeId);
    if (!dialogue->init()) {
        // Drops the reference that new gave, so a dialogue that fails to initialise is destroyed
        // here.
        dialogue->release();
        return nullptr;
    }
    dialogue->autorelease();
    return dialogue;
}

void SEctypePlotUI::show(int) {}

bool SEctypePlotUI::isShow() {
    return s_current != nullptr;
}

void SEctypePlotUI::onEnter() {
    SDialogBase::onEnter();
}

void SEctypePlotUI::onExit() {
    SDialogBase::onExit();
}

void SEctypePlotUI::afterInit() {
    SDialogBase::afterInit();
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(engine::Vec2(win.width / 2, win.height / 2));
    for (int side = 0; side < 2; ++side) {
        engine::Node* panel = FindControl(side == 0 ? "1" : "2");
        m_panels[side] = panel;
        if (!panel) continue;
        FindControl(&m_portraits[side], "1", panel);
        m_bubbles[side] = FindControl("2", panel);
        FindControl(&m_texts[side], "3", panel);
        FindControl(&m_names[side], "4", panel);
        m_accents[side] = FindControl("5", panel);
        panel->setVisible(false);
        // The size is recorded before any animation, since later lines change the bubble's content
        // size and still need the layout's width.
        if (m_bubbles[side]) m_bubbleSizes[side] = m_bubbles[side]->getContentSize();
    }
    m_firstMarker = FindControl("10");
    m_nextMarker = FindControl("11");
    if (m_firstMarker) m_firstMarker->setVisible(false);
    if (m_nextMarker) m_nextMarker->setVisible(false);
    // The margin is twice the gap between the tops of bubble and text, the bubble's y being its
    // centre and the text's its lower edge. A bubble at y 50 with height 100 ends at 100, a text
    // at y 10 with height 80 ends at 90, so the margin is 20.
    if (m_bubbles[0] && m_texts[0])
        m_textMargin = 2.f * ((m_bubbles[0]->getPositionY() + m_bubbleSizes[0].height / 2) -
                              (m_texts[0]->getPositionY() + m_texts[0]->getDimensions().height));

    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    m_portraitNames.clear();
    // An NPC number is a position in this list, not a row key, so the order of the rows decides
    // which portrait a line gets.
    for (const auto& row : source->GetAllSecondProperty(StaticTableSlot::EctypePlot, kPortraitRows))
        if (row.second) m_portraitNames.push_back(attr(*row.second, "ImageFileName") + ".png");
    m_lines.clear();
    const SecondPropertyMap& rows = source->GetAllSecondProperty(StaticTableSlot::EctypePlot, m_ectypeId);
    m_lines.resize(rows.size());
    for (const auto& row : rows) {
        if (row.first < 0 || row.first >= static_cast<int>(m_lines.size()) || !row.second) continue;
        m_lines[row.first] = std::map<std::string, std::string, std::less<>>(row.second->begin(), row.second->end());
    }
}

// ---- touches ----

bool SEctypePlotUI::onTouchBegan(engine::Touch*) {
    // Every touch is accepted wherever it lands, so a tap outside the bubbles also moves the
    // dialogue on.
    return true;
}

void SEctypePlotUI::onTouchMoved(engine::Touch*) {}

void SEctypePlotUI::onTouchEnded(engine::Touch*) {
    showNext();
}

// ---- lines ----

void SEctypePlotUI::showNext() {
    if (m_lineIndex >= static_cast<int>(m_lines.size())) {
        if (s_current == this) s_current = nullptr;
        // Removal can drop the last outside reference, so the dialogue holds one on itself until
        // the call is done. After the release no member may be used.
        retain();
        removeFromParentAndCleanup(true);
        release();
        return;
    }
    showSayAction();
    // The index advances even when the line was refused, so a bad row costs one tap and cannot
    // block the dialogue.
    ++m_lineIndex;
}

// Checks the row, picks speaker, portrait and text, lays the bubble out for the text's height, and
// then starts either the opening sequence or the short update. All checks come before the first
// change, so a refused line leaves the screen as it was. Nodes missing from the layout are skipped
// one by one.
bool SEctypePlotUI::showSayAction() {
    const auto& line = m_lines[m_lineIndex];
    int pos = -1, npc = -2;
    if (!readInt(attr(line, "Pos"), pos) || (pos != 0 && pos != 1) || !readInt(attr(line, "NPC"), npc) ||
        npc < -1 || npc >= static_cast<int>(m_portraitNames.size())) {
        engine::Log::print("SEctypePlotUI::showSayAction() line %d of instance %d: Pos \"%s\", NPC \"%s\" skipped",
                           m_lineIndex, m_ectypeId, attr(line, "Pos").c_str(), attr(line, "NPC").c_str());
        return false;
    }
    std::string text = attr(line, "Comment1");
    std::string name;
    std::string portrait;
    MSG_ROLE_INFO* role = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo();
    // The length is bounded by the field, because a name that fills it completely may have no
    // terminator.
    const std::string playerName(role->name, strnlen(role->name, sizeof(role->name)));
    // NPC -1 means that the player speaks, with name and head taken from the role record; other
    // numbers index the portrait list.
    if (npc == -1) {
        name = playerName;
        portrait = Portrait_GetPortrait(static_cast<uint8_t>(role->headId), false);
    } else {
        portrait = m_portraitNames[npc];
        name = attr(line, "Name");
    }
    // A filled "PlayerName" column only marks Comment1 as a format that takes the player's name;
    // its own value is not shown. The name is escaped so that characters in it are not read as
    // rich-text markup.
    if (!attr(line, "PlayerName").empty())
        text = ZurEvadi::stringWithFormat(text.c_str(), ZurEvadi::escapeMarkup(playerName));

    // Pos and side run opposite ways: Pos 0 speaks on side 1 and Pos 1 on side 0.
    m_side = 1 - pos;
    const int s = m_side;
    m_shownPortrait = portrait;
    if (m_portraits[s])
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(portrait)) m_portraits[s]->setDisplayFrame(frame);
    if (m_names[s]) m_names[s]->setString(name);

    engine::Node* panel = m_panels[s];
    // A hidden panel means that this side was not speaking. Its visibility must be read before it
    // is switched on below.
    const bool newSpeaker = panel && !panel->isVisible();
    if (newSpeaker) {
        panel->setVisible(true);
        // Closes the other side and plays the line sound itself, so either branch sounds once.
        hideSayAction();
    } else {
        AudioPlayer::getInstance()->play(kSayAudio);
    }
    // Cancels a delayed hide left from an earlier change of speaker, which would otherwise make
    // this panel vanish during the new line.
    if (panel) panel->stopAllActions();
    RichTextLabel* label = m_texts[s];
    if (label) label->setString(text);

    // With a margin of 20, a text 30 high needs 50 and is raised to the minimum of 72, while a
    // text 100 high gives 120. Placing the bubble's centre at h / 2 keeps its lower edge at 0, so
    // it grows upwards.
    float h = (label ? label->getTextHeight() : 0.f) + m_textMargin;
    if (h < kMinBubbleHeight) h = kMinBubbleHeight;
    const float w = m_bubbleSizes[s].width;
    engine::Node* bubble = m_bubbles[s];
    engine::Node* accent = m_accents[s];
    if (bubble) {
        bubble->setContentSize(engine::Size2(w, h));
        bubble->setPositionY(h / 2);
    }
    if (m_firstMarker) m_firstMarker->setVisible(false);
    if (m_nextMarker) m_nextMarker->setVisible(false);
    if (accent) accent->setPositionY(h / 2);
    // Puts the top of the label half a margin below the top of the bubble: for h 72, margin 20 and
    // label height 80 the y is -18, and the label's top lies at 62.
    if (label) label->setPositionY(h - m_textMargin / 2 - label->getDimensions().height);
    if (m_names[s]) m_names[s]->setPositionY(h - 10);

    if (newSpeaker) {
        engine::Node* portraitNode = m_portraits[s];
        // Stops what is left of an earlier closing animation before the opening starts, so the two
        // do not work on the same nodes.
        for (engine::Node* n : {portraitNode, static_cast<engine::Node*>(label),
                                static_cast<engine::Node*>(m_names[s]), bubble, accent})
            stopAndHide(n);
        setOpacityOf(bubble, 255);
        if (portraitNode) {
            setOpacityOf(portraitNode, 0);
            portraitNode->runAction(engine::ActionSequence::create(
                {engine::ActionShow::create(), engine::ActionFadeTo::create(1.f, 255)}));
        }
        // The delays form one sequence: the portrait fades in during the first second, the accent
        // flashes open at 1.0 and shrinks until 1.12, the bubble grows from then until 1.22, and
        // name and text appear at 1.2. Changing one delay means adjusting the others.
        if (bubble) {
            bubble->setContentSize(engine::Size2(w, 0));
            bubble->runAction(engine::ActionSequence::create({engine::ActionShow::create(),
                                                              engine::ActionDelay::create(1.12f),
                                                              CCSizeTo::create(0.1f, engine::Size2(w, h))}));
        }
        if (accent) {
            accent->setContentSize(engine::Size2(w, 0));
            accent->runAction(engine::ActionSequence::create(
                {engine::ActionShow::create(), engine::ActionDelay::create(1.f),
                 CCSizeTo::create(0.f, engine::Size2(w, 50)), CCSizeTo::create(0.12f, engine::Size2(w, 0))}));
        }
        if (m_names[s])
            m_names[s]->runAction(
                engine::ActionSequence::create({engine::ActionDelay::create(1.2f), engine::ActionShow::create()}));
        if (label) {
            label->setTalkEndCallback(this, ENGINE_CALLND(SEctypePlotUI::showSayActionEnd));
            label->runAction(engine::ActionSequence::create(
                {engine::ActionDelay::create(1.2f), engine::ActionShow::create(), CCRichTextTalk::create()}));
        }
    } else {
        if (label) {
            label->setTalkEndCallback(this, ENGINE_CALLND(SEctypePlotUI::showSayActionEnd));
            label->TalkText(text);
        }
        if (bubble) {
            // An opening still running from the previous line would resize the bubble to that
            // line's height, so it is stopped first.
            bubble->stopAllActions();
            bubble->runAction(CCSizeTo::create(0.1f, engine::Size2(w, h)));
        }
    }
    return true;
}

// Works on the side opposite m_side, so the new speaker's side must already be set. The panel
// itself is hidden after 0.1 seconds, when the fades and the bubble's shrinking have finished.
void SEctypePlotUI::hideSayAction() {
    const int o = 1 - m_side;
    AudioPlayer::getInstance()->play(kSayAudio);
    const float w = m_bubbleSizes[o].width;
    if (m_portraits[o]) m_portraits[o]->runAction(engine::ActionFadeTo::create(0.1f, 0));
    if (m_texts[o]) m_texts[o]->runAction(engine::ActionFadeTo::create(0.1f, 0));
    if (m_bubbles[o]) m_bubbles[o]->runAction(CCSizeTo::create(0.1f, engine::Size2(w, 0)));
    if (m_accents[o])
        m_accents[o]->runAction(engine::ActionSequence::create({engine::ActionDelay::create(0.1f),
                                                                CCSizeTo::create(0.f, engine::Size2(w, 50)),
                                                                CCSizeTo::create(0.12f, engine::Size2(w, 0))}));
    if (m_panels[o])
        m_panels[o]->runAction(
            engine::ActionSequence::create({engine::ActionDelay::create(0.1f), engine::ActionHide::create()}));
    if (m_nextMarker) m_nextMarker->setVisible(false);
}

void SEctypePlotUI::showSayActionEnd(engine::Node*, void*) {
    engine::Node* bubble = m_bubbles[m_side];
    if (!bubble || !m_nextMarker) return;
    const engine::Vec2 p = bubble->getPosition();
    const engine::Size2 size = bubble->getContentSize();
    // The marker sits at the outer edge, right for side 1 and left for side 0, and 15 above the
    // bubble's lower edge: a bubble centred at y 50 with height 100 puts it at y 15.
    const float x = m_side == 1 ? p.x + size.width / 2 : p.x - size.width / 2;
    m_nextMarker->setPosition(engine::Vec2(x, p.y - (size.height / 2 - 15)));
    m_nextMarker->setVisible(true);
}
