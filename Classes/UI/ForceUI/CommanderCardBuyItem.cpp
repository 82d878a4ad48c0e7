/*
 * Drives one slot of the card draw through independent timed action sequences, one per effect
 * sprite, kept in step by their durations alone. The page fills in the card first, because its
 * type picks the colour of the light frames and decides whether the longer divine part is played.
 * Starting a flip marks the slot as animating; a finish step marks it idle again, settles what is
 * visible and calls the page's handler last. The visibility of the first buy button is shared
 * state: once a tap has hidden it, the finish and re-entry code treats the card as taken. Handlers
 * are checked when a sequence is built, so they have to be registered before the flip.
 */
#include "UI/ForceUI/CommanderCardBuyItem.h"

#include <vector>

#include "Common/Effects/BaseAnimate.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/ForceUI/CardColourFrame.h"
#include "UI/ForceUI/ForceUI.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionRotateBy.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {

constexpr int kButtonSound = 46;
constexpr int kButtonSoundShort = 43;
constexpr int kWaitingEffect = 66;
// Cards of this type end their claim through claimDivineAnimate instead of through the card
// sprite's own sequence.
constexpr int kDivineType = 5;
// The arguments go in this order: the colour as a string, then the price as an int.
const char* const kPriceMarkup =
    "<img src='resource_mallpoint.png' align='1'><font size='20' color='%s'> %d</font></img>";

engine::Action* hide() {
    return engine::ActionHide::create();
}
engine::Action* show() {
    return engine::ActionShow::create();
}
engine::Action* fade(float t, int opacity) {
    return engine::ActionFadeTo::create(t, static_cast<uint8_t>(opacity));
}
engine::Action* delay(float t) {
    return engine::ActionDelay::create(t);
}
engine::Action* scale(float t, float s) {
    return engine::ActionScaleTo::create(t, s);
}
engine::Action* rotate(float t, float degrees) {
    return engine::ActionRotateBy::create(t, degrees);
}
// Null entries are dropped, so a frame animation that could not be built leaves the fade and scale
// beside it running.
engine::Action* spawn(std::initializer_list<engine::Action*> actions) {
    std::vector<engine::Action*> present;
    for (engine::Action* a : actions)
        if (a) present.push_back(a);
    return engine::ActionSpawn::create(present);
}
// A missing step (a handler not set, a frame set not found) is left out.
void run(engine::Node* node, const std::vector<engine::Action*>& steps) {
    // A null node is accepted because prepareSprite returns null for a control the layout lacks.
    // With no step left, no sequence is created at all.
    if (!node) return;
    std::vector<engine::Action*> present;
    for (engine::Action* a : steps)
        if (a) present.push_back(a);
    if (!present.empty()) node->runAction(engine::ActionSequence::create(present));
}
// The actions are stopped first, since a show step still waiting in a sequence would make the node
// visible again later.
void stopAndHide(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
}

}  // namespace

// The item comes back autoreleased, so a caller that keeps it has to retain it or add it to a
// parent. When the layout fails, the reference from new is dropped here.
CommanderCardBuyItem* CommanderCardBuyItem::create(int priority) {
    CommanderCardBuyItem* item = new CommanderCardBuyItem(priority);
    if (!item->initLayout()) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

CommanderCardBuyItem::CommanderCardBuyItem(int priority) : SFileNode(kLayout, priority) {}

CommanderCardBuyItem::~CommanderCardBuyItem() = default;

// Controls are bound by their path in the layout once the base class has loaded it. Any of them
// may be absent: the pointer is then null and later code tests it before use.
bool CommanderCardBuyItem::initLayout() {
    if (!SFileNode::initLayout()) return false;
    setContentSize(engine::Size2(214, 364));
    m_prepare = FindControl("1");
    if (FindControl(&m_prepareList, "1/1")) {
        // The list only displays the prepare effect, so it must not take touches. Its items with
        // tags 1 to 3 go to indexes 0 to 2.
        m_prepareList->setTouchEnabled(false);
        for (int tag = 1; tag <= 3; ++tag) m_particles[tag - 1] = m_prepareList->GetButtonByTag(tag);
    }
    FindControl(&m_card, "2");
    FindControl(&m_typeFrame, "2/1");
    FindControl(&m_portrait, "2/2");
    FindControl(&m_typeIcon, "2/3");
    FindControl(&m_name, "2/4");
    FindControl(&m_level, "2/5");
    FindControl(&m_skillName, "2/12");
    SButton* detail = nullptr;
    if (FindControl(&detail, "2/11"))
        detail->setTapFunc(this, ENGINE_CALLND(CommanderCardBuyItem::onDetailBtnClicked));
    // Comparing the address tells the two passes apart: the first binds "3", the second "8". Both
    // buttons share one handler.
    for (SScale9Button** button : {&m_buyButton, &m_buyButton2}) {
        if (!FindControl(button, button == &m_buyButton ? "3" : "8")) continue;
        (*button)->setTapFunc(this, ENGINE_CALLND(CommanderCardBuyItem::onMallBtnClicked));
        (*button)->setAudioEffect(kButtonSound);
    }
    FindControl(&m_priceLabel, "4");
    FindControl(&m_flash, "5");
    FindControl(&m_ring, "6");
    FindControl(&m_burstA, "7");
    FindControl(&m_explosion, "9");
    FindControl(&m_burstB, "10");
    FindControl(&m_badge, "11/1");
    FindControl(&m_wordScan, "11/2/1");
    FindControl(&m_stamp, "14");
    FindControl(&m_crystalFlash, "15");
    FindControl(&m_spare, "16");
    FindControl(&m_crystal, "17");
    FindControl(&m_divineLight, "51");
    FindControl(&m_divineBgLight, "61");
    // The casts give the list a single element type. These sprites stay hidden until a claim
    // sequence shows them.
    for (engine::Node* n : {static_cast<engine::Node*>(m_flash), static_cast<engine::Node*>(m_divineLight),
                            static_cast<engine::Node*>(m_ring), static_cast<engine::Node*>(m_burstA),
                            static_cast<engine::Node*>(m_explosion), static_cast<engine::Node*>(m_burstB),
                            static_cast<engine::Node*>(m_badge), static_cast<engine::Node*>(m_wordScan),
                            static_cast<engine::Node*>(m_divineBgLight), static_cast<engine::Node*>(m_stamp),
                            static_cast<engine::Node*>(m_crystalFlash), static_cast<engine::Node*>(m_spare),
                            static_cast<engine::Node*>(m_crystal)})
        if (n) n->setVisible(false);
    return true;
}

void CommanderCardBuyItem::onEnter() {
    SFileNode::onEnter();
    // Runs after the base class has entered, and brings back the effect that fits what was visible
    // when the item left the scene.
    restoreAnimationStatus();
}

void CommanderCardBuyItem::onExit() {
    SFileNode::onExit();
    // Leaving in mid-animation settles the slot at once. This fires the flip handler, not the
    // claim handler, even when a claim was playing.
    if (m_state == kStateAnimating) onFlipAnimateFinished();
}

// ---- the card ----

void CommanderCardBuyItem::setPropsID(int cardId) {
    // The id is stored before the lookup. For a negative or unknown id the method returns early,
    // and the face, type and level keep their previous values.
    m_cardId = cardId;
    if (cardId < 0) return;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (!source->hasPropertyMap(StaticTableSlot::Commander, 0, cardId)) {
        engine::Log::print("CommanderCardBuyItem::setPropsID() no card %d", cardId);
        return;
    }
    const PropertyMap& row = source->FindPropertyMap(StaticTableSlot::Commander, 0, cardId);
    const std::string image = std::string(BaseXMLReader::GetProps(row, "Image", "")) + ".png";
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(image)) {
        if (m_portrait) m_portrait->setDisplayFrame(frame);
        // The ring gets the portrait for now; a claim replaces it with the light frame of the
        // card's colour when that frame is found.
        if (m_ring) m_ring->setDisplayFrame(frame);
    }
    if (m_name) m_name->setString(BaseXMLReader::GetProps(row, "Name", ""));
    // The type has to be read before the skill colour, type frame and icon below, and the claim
    // effects use it too.
    m_cardType = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "Type", "0"));
    if (m_skillName) {
        m_skillName->setString(BaseXMLReader::GetProps(row, "SkillName", ""));
        m_skillName->setColor(ZurEvadi::GetTextColor(ForceUI_GetCommanderTypeFontColor(m_cardType)));
    }
    // This puts the level back to the lowest, so setCardLevel has to be called after setPropsID,
    // not before it.
    setCardLevel(0);
    std::string frame;
    ForceUI_CardTypeFrame(m_cardType, frame, 0);
    if (m_typeFrame)
        if (engine::SpriteFrame* f = ZurEvadi::createIconSprite(frame)) m_typeFrame->setDisplayFrame(f);
    std::string icon;
    ForceUI_CardTypeIcon(m_cardType, -1, icon, true);
    if (m_typeIcon)
        if (engine::SpriteFrame* f = ZurEvadi::createIconSprite(icon)) m_typeIcon->setDisplayFrame(f);
}

void CommanderCardBuyItem::setCardLevel(int level) {
    m_cardLevel = level;
    // Levels count from zero but are shown from one: level 0 reads "1" and level 4 reads "5".
    if (m_level) m_level->setString(ZurEvadi::stringWithFormat("%d", level + 1));
}

void CommanderCardBuyItem::setClamed() {
    // The flag keeps fillPriceMarkup from writing a price over this text until reset clears it.
    m_claimed = true;
    if (m_priceLabel) m_priceLabel->setString(CCLocalizedString("NewText1", "NewText1"));
}

void CommanderCardBuyItem::fillPriceMarkup() {
    if (!m_priceLabel || m_claimed) return;
    const int credits = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->credits;
    // The colour reflects the credits at the moment of the call and does not follow later changes.
    // With a price of 100, credits of 100 give white and 99 give red.
    m_priceLabel->setString(ZurEvadi::stringWithFormat(
        kPriceMarkup, credits >= m_mallPrice ? "#ffffff" : "#ff0000", m_mallPrice));
}

void CommanderCardBuyItem::setNeedMalls(int price) {
    m_mallPrice = price;
    const bool affordable = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->credits >= price;
    // Undoes the hiding done by setButtonText. Price label and button text replace each other,
    // which is why the button's own label is emptied below.
    if (m_priceLabel) m_priceLabel->setVisible(true);
    fillPriceMarkup();
    const int sound = affordable ? kButtonSound : kButtonSoundShort;
    if (m_buyButton2) m_buyButton2->setAudioEffect(sound);
    if (m_buyButton) {
        m_buyButton->setLabel("");
        m_buyButton->setAudioEffect(sound);
    }
}

void CommanderCardBuyItem::setButtonText(const char* text) {
    // Null changes nothing, so a price already showing stays.
    if (!text) return;
    if (m_priceLabel) m_priceLabel->setVisible(false);
    if (m_buyButton) m_buyButton->setLabel(text);
}

void CommanderCardBuyItem::setTouchable(bool on) {
    if (m_buyButton) m_buyButton->setTouchEnabled(on);
    if (m_buyButton2) m_buyButton2->setTouchEnabled(on);
}

std::string CommanderCardBuyItem::getAffectFrameName(const std::string& name) const {
    // The result has no extension; callers append ".png" or "_01.png". It depends on the type,
    // which is -1 until setPropsID has found a card.
    return CardColourFrame::nameFor(name, m_cardType);
}

BaseAnimate* CommanderCardBuyItem::getWaitingEffect() const {
    // Null before the first normal flip and again once the effect has been destroyed, since the
    // slot does not own it.
    return m_waitingEffect.get();
}

// ---- handlers ----

void CommanderCardBuyItem::setMallBtnClickCallback(engine::Object* target, engine::CallNDFn fn) {
    // A later call replaces the handler, and passing null for either part switches it off, because
    // isSet needs both. The other setters work the same way.
    m_mallCallback.target.reset(target);
    m_mallCallback.fn = fn;
}
void CommanderCardBuyItem::setDetailBtnClickCallback(engine::Object* target, engine::CallNDFn fn) {
    m_detailCallback.target.reset(target);
    m_detailCallback.fn = fn;
}
void CommanderCardBuyItem::setFlipAnimateFinishedCallback(engine::Object* target, engine::CallFn fn) {
    m_flipFinishedCallback.target.reset(target);
    m_flipFinishedCallback.fn = fn;
}
void CommanderCardBuyItem::setClaimAnimateFinishedCallback(engine::Object* target, engine::CallFn fn) {
    m_claimFinishedCallback.target.reset(target);
    m_claimFinishedCallback.fn = fn;
}
void CommanderCardBuyItem::setCardShowCallback(engine::Object* target, engine::CallFn fn) {
    m_cardShowCallback.target.reset(target);
    m_cardShowCallback.fn = fn;
}
void CommanderCardBuyItem::setCrystalShowCallback(engine::Object* target, engine::CallFn fn) {
    m_crystalShowCallback.target.reset(target);
    m_crystalShowCallback.fn = fn;
}

engine::Action* CommanderCardBuyItem::callOf(const PlainCallback& cb) {
    // The null for an unset handler is meant for run, which leaves that step out and keeps the
    // rest of the sequence and its timing.
    return cb.isSet() ? engine::ActionCall::create(cb.target.get(), cb.fn) : nullptr;
}

void CommanderCardBuyItem::onMallBtnClicked(engine::Node*, void*) {
    // Besides preventing a second tap, the hidden button tells the finish methods to leave the
    // card face showing, and restoreAnimationStatus not to bring back the waiting effect.
    if (m_buyButton) m_buyButton->setVisible(false);
    if (m_buyButton2) m_buyButton2->setVisible(false);
    if (!m_mallCallback.isSet()) return;
    // The handler receives a pointer to this tag. It is a member, not a local, so the pointer
    // stays valid for as long as the item does.
    m_mallData = getTag();
    engine::Object* target = m_mallCallback.target.get();
    // The handler may drop the last reference to its target or to this item, so both are held
    // until the call has returned.
    target->retain();
    retain();
    (target->*m_mallCallback.fn)(this, &m_mallData);
    release();
    target->release();
}

void CommanderCardBuyItem::onDetailBtnClicked(engine::Node*, void*) {
    if (!m_detailCallback.isSet()) return;
    engine::Object* target = m_detailCallback.target.get();
    target->retain();
    // Held for the same reason as in the mall handler. This handler gets null as its data, so it
    // has to identify the slot by the sender.
    retain();
    (target->*m_detailCallback.fn)(this, nullptr);
    release();
    target->release();
}

// ---- states ----

void CommanderCardBuyItem::turnOffCardNode() {
    // Stops the card and hides the waiting effect, but leaves the card's own visibility to the
    // caller.
    if (m_card) m_card->stopAllActions();
    if (BaseAnimate* effect = m_waitingEffect.get()) effect->setVisible(false);
}

void CommanderCardBuyItem::reset() {
    m_cardId = -1;
    m_claimed = false;
    m_mallPrice = 100;
    m_cardType = -1;
    m_commanderId = -1;
    m_playCrystalChange = false;
    // This covers actions on the item itself. The effect sprites run their own sequences and are
    // stopped one by one below.
    stopAllActions();
    m_state = kStateIdle;
    stopAndHide(m_ring);
    if (m_prepare) m_prepare->setVisible(true);
    if (m_card) m_card->setVisible(false);
    turnOffCardNode();
    startPrepareAnimation();
    for (engine::Node* n :
         {static_cast<engine::Node*>(m_ring), static_cast<engine::Node*>(m_burstA),
          static_cast<engine::Node*>(m_explosion), static_cast<engine::Node*>(m_burstB),
          static_cast<engine::Node*>(m_badge), static_cast<engine::Node*>(m_divineBgLight),
          static_cast<engine::Node*>(m_wordScan), static_cast<engine::Node*>(m_stamp),
          static_cast<engine::Node*>(m_flash), static_cast<engine::Node*>(m_divineLight),
          static_cast<engine::Node*>(m_crystalFlash), static_cast<engine::Node*>(m_crystal)})
        stopAndHide(n);
    // Works only after m_claimed has been cleared above, and writes the default price of 100 until
    // setNeedMalls sets the real one.
    fillPriceMarkup();
    // The buttons stay dead until the page calls setTouchable(true).
    setTouchable(false);
}

void CommanderCardBuyItem::restoreDNAParticleAnimateStatus() {
    for (engine::Node* particle : m_particles) {
        if (!particle) continue;
        // Any earlier registration is removed first, so each particle is scheduled afresh with
        // priority 1.
        particle->unscheduleUpdate();
        particle->scheduleUpdateWithPriority(1);
    }
}

void CommanderCardBuyItem::startPrepareAnimation() {
    restoreDNAParticleAnimateStatus();
    if (m_prepareList) m_prepareList->setVisible(true);
}

void CommanderCardBuyItem::stopPrepareAnimation() {
    if (m_prepareList) m_prepareList->setVisible(false);
}

void CommanderCardBuyItem::restoreAnimationStatus() {
    // Three cases: prepare effect showing, its particles are restarted; card open but not bought,
    // the waiting effect is rebuilt; buy button hidden, nothing is touched. normalFlip is called
    // directly so that the slot stays idle.
    const bool prepareShown = m_prepareList && m_prepareList->isVisible();
    if (prepareShown) restoreDNAParticleAnimateStatus();
    if (m_buyButton && m_buyButton->isVisible() && !prepareShown) normalFlip();
}

void CommanderCardBuyItem::flipCard(bool claim) {
    // The crystal flag is read below, so it has to be set before this call and again after each
    // reset. An unclaimed flip has no closing step of its own: the state stays animating until a
    // finish method or reset clears it.
    m_state = kStateAnimating;
    if (!claim)
        normalFlip();
    else if (m_playCrystalChange)
        claimCrystalAnimate();
    else
        claimCardAnimate();
}

void CommanderCardBuyItem::normalFlip() {
    stopPrepareAnimation();
    if (!m_card) return;
    m_card->stopAllActions();
    // About 70 per cent of 255, so an unclaimed card looks dimmed. The finish methods restore 255
    // once it has been bought.
    m_card->setOpacity(178);
    m_card->setVisible(true);
    // The previous effect is removed before a new one is made; otherwise repeated flips or scene
    // entries would stack them on the card.
    if (BaseAnimate* old = m_waitingEffect.get()) old->removeFromParentAndCleanup(true);
    m_waitingEffect.reset(nullptr);
    if (BaseAnimate* effect =
            ZurEvadi::animateAtNodeRepeat(kWaitingEffect, m_card, engine::Vec2(92, 154), 0)) {
        effect->setScaleX(3.04f);
        effect->setScaleY(4.33f);
        effect->setVisible(true);
        m_waitingEffect.reset(effect);
    }
    if (m_prepareList && m_prepareList->isVisible()) stopAndHide(m_prepareList);
}

engine::Sprite* CommanderCardBuyItem::prepareSprite(engine::Sprite* sprite, const std::string& frame,
                                                    bool additive) {
    // An empty name or a frame that cannot be found keeps the current picture. Passing false for
    // additive leaves the blend mode as it is and does not reset it.
    if (!sprite) return nullptr;
    sprite->stopAllActions();
    if (!frame.empty())
        if (engine::SpriteFrame* f = ZurEvadi::createIconSprite(frame)) sprite->setDisplayFrame(f);
    if (additive) sprite->setBlendFunc(engine::kBlendAdditive);
    return sprite;
}

void CommanderCardBuyItem::claimCardAnimate() {
    const bool divine = m_cardType == kDivineType;
    // The card-show handler fires 0.2 s into the claim, while the flash is still brightening and
    // before the card appears at 0.5 s.
    run(prepareSprite(m_flash, getAffectFrameName("get_card_light") + ".png", true),
        {hide(), fade(0, 0), show(), fade(0.2f, 128), callOf(m_cardShowCallback), fade(0.2f, 255),
         delay(0.2f), fade(1.6f, 10), hide()});
    run(prepareSprite(m_ring, getAffectFrameName("daw_card_light1") + "_01.png", true),
        {hide(), fade(0, 255), delay(0.4f), show(), spawn({rotate(0.8f, 90), fade(0.8f, 128)}), hide()});
    run(prepareSprite(m_burstA, getAffectFrameName("daw_card_light3") + ".png", true),
        {hide(), scale(0, 1), fade(0, 255), delay(0.8f), show(),
         spawn({fade(0.6f, 25), scale(0.6f, 3.2f), rotate(0.6f, 60)}), hide()});
    run(prepareSprite(m_burstB, getAffectFrameName("daw_card_light2") + ".png", true),
        {hide(), scale(0, 1), fade(0, 255), delay(0.8f), show(),
         spawn({fade(0.6f, 128), scale(0.6f, 3.0f), rotate(0.6f, 60)}), hide()});
    // The empty name keeps the sprite's present picture. If the explosion frames are missing,
    // spawn still plays the fade and the scaling.
    run(prepareSprite(m_explosion, "", true),
        {hide(), scale(0, 1), fade(0, 255), delay(0.8f), show(),
         spawn({fade(0.6f, 128), scale(0.6f, 2),
                ZurEvadi::animateWithPrefixAndDelay("draw_card_explode", 6, 0.6f, true, 1, 1)}),
         hide()});
    // The card appears at 0.5 s and is opaque at 0.9 s. For other than divine cards the claim ends
    // one second later, at 1.9 s.
    std::vector<engine::Action*> card = {hide(), fade(0, 0), delay(0.5f), show(), fade(0.4f, 255)};
    if (!divine) {
        card.push_back(delay(1));
        card.push_back(
            engine::ActionCall::create(this, ENGINE_CALL(CommanderCardBuyItem::onCliamAnimateFinished)));
    }
    run(prepareSprite(m_card, "", false), card);
    if (m_prepareList) {
        m_prepareList->stopAllActions();
        run(m_prepareList, {show(), delay(0.1f), hide()});
    }
    // A divine card has no finish step in its own sequence, so this call has to supply it.
    if (divine) claimDivineAnimate();
}

void CommanderCardBuyItem::claimCrystalAnimate() {
    const bool divine = m_cardType == kDivineType;
    run(prepareSprite(m_flash, getAffectFrameName("get_card_light") + ".png", true),
        {hide(), fade(0, 0), show(), fade(0.2f, 128), callOf(m_cardShowCallback), fade(0.2f, 255),
         delay(0.2f), fade(0.4f, 10), hide()});
    run(prepareSprite(m_ring, getAffectFrameName("daw_card_light1") + "_01.png", true),
        {hide(), fade(0, 255), delay(0.4f), show(), spawn({rotate(0.2f, 24), fade(0.2f, 32)}), hide()});
    run(prepareSprite(m_burstA, getAffectFrameName("daw_card_light3") + ".png", true),
        {hide(), scale(0, 1), fade(0, 255), delay(0.8f), show(),
         spawn({fade(0.2f, 25), scale(0.2f, 3.2f), rotate(0.2f, 20)}), hide()});
    stopAndHide(m_explosion);
    std::vector<engine::Action*> card = {hide(), fade(0, 0), delay(0.5f), show(), fade(0.4f, 255)};
    // A divine card hides at 0.5 + 0.4 + 0.1 = 1.0 s. Another card hides at 1.4 s, just as the
    // crystal appears, and its claim ends at 1.7 s.
    if (divine) {
        card.insert(card.end(), {delay(0.1f), hide()});
    } else {
        card.insert(card.end(), {delay(0.5f), hide(), delay(0.3f),
                                 engine::ActionCall::create(
                                     this, ENGINE_CALL(CommanderCardBuyItem::onCliamAnimateFinished))});
    }
    run(prepareSprite(m_card, "", false), card);
    if (m_prepareList) {
        m_prepareList->stopAllActions();
        run(m_prepareList, {show(), delay(0.1f), hide()});
    }
    // Visible from 1.3 s to 1.62 s, which covers the change from card to crystal at 1.4 s.
    run(prepareSprite(m_crystalFlash, "", false),
        {hide(), fade(0, 255), delay(1.3f), show(), delay(0.12f), fade(0.1f, 50), delay(0.1f), hide()});
    std::vector<engine::Action*> crystal = {hide(),       scale(0, 2),
                                            fade(0, 255), delay(1.4f),
                                            show(),       spawn({scale(0.3f, 0.45f), rotate(0.3f, 360)})};
    // The handler is called at 1.7 s, when the crystal has shrunk into place. The fade and turn
    // after it are added only with a handler set, and move the final hide from 1.7 s to 2.0 s.
    if (m_crystalShowCallback.isSet())
        crystal.insert(crystal.end(), {callOf(m_crystalShowCallback),
                                       spawn({fade(0.1f, 0), rotate(0.1f, 180)}), rotate(0.2f, 240)});
    crystal.push_back(hide());
    run(prepareSprite(m_crystal, getAffectFrameName("daw_card_light2") + ".png", false), crystal);
    if (divine) claimDivineAnimate();
}

void CommanderCardBuyItem::claimDivineAnimate() {
    // The badge carries the end of every divine claim. It drops in at 1.8 s, rests from 2.0 s, and
    // calls the finish step at 2.0 + 1.6 + 0.2 = 3.8 s. Without that step the slot would stay
    // animating.
    run(prepareSprite(m_badge, "", false),
        {hide(), delay(1.8f), scale(0, 4), fade(0, 255), show(), scale(0.2f, 1), delay(1.6f), fade(0.2f, 80),
         hide(),
         engine::ActionCall::create(this, ENGINE_CALL(CommanderCardBuyItem::onCliamAnimateFinished))});
    // The background light is started from here at 2.2 s. This light lasts until 4.0 s and the
    // background until 4.4 s, so both outlast the finish step at 3.8 s; reset stops them.
    run(prepareSprite(m_divineLight, getAffectFrameName("get_card_light") + ".png", true),
        {hide(), fade(0, 0), delay(2.2f),
         engine::ActionCall::create(this, ENGINE_CALL(CommanderCardBuyItem::startDivineBgLightRotateAnimate)),
         show(), fade(1, 255), fade(0.8f, 0), hide()});
    // The stamp shrinks from scale 8 to 2 wide and 0.01 high, a thin line, and at 2.55 s hands
    // over to the word scan.
    run(prepareSprite(m_stamp, "", true),
        {hide(), delay(2.35f), scale(0, 8), show(), engine::ActionScaleTo::create(0.2f, 2, 0.01f),
         engine::ActionCall::create(this, ENGINE_CALL(CommanderCardBuyItem::startDivineWordScanAnimate)),
         hide()});
}

void CommanderCardBuyItem::startDivineBgLightRotateAnimate() {
    if (!m_divineBgLight) return;
    // Stopping first lets a repeated claim restart the turn without two sequences working on the
    // sprite at once.
    m_divineBgLight->stopAllActions();
    run(m_divineBgLight,
        {fade(0, 255), show(), rotate(1.8f, 20), spawn({fade(0.4f, 10), rotate(0.4f, 6)}), hide()});
}

void CommanderCardBuyItem::startDivineWordScanAnimate() {
    if (!m_wordScan) return;
    m_wordScan->stopAllActions();
    m_wordScan->setBlendFunc(engine::kBlendAdditive);
    // The start is set outright, so a scan cut short earlier cannot shift this one. It sweeps from
    // -89 to 451 and moves back while hidden.
    m_wordScan->setPositionX(-89);
    run(m_wordScan, {show(), engine::ActionMoveBy::create(0.6f, engine::Vec2(540, 0)), hide(),
                     engine::ActionMoveBy::create(0, engine::Vec2(-540, 0))});
}

void CommanderCardBuyItem::onCliamAnimateFinished() {
    // Idle is set before the handler runs, so a handler that calls reset or flipCard starts from a
    // settled slot.
    m_state = kStateIdle;
    if (!(m_buyButton && m_buyButton->isVisible())) {
        // After a change to crystals the card must stay hidden, so it is brought back only in the
        // plain variant.
        if (!m_playCrystalChange && m_card) {
            m_card->setOpacity(255);
            m_card->setVisible(true);
        }
        if (m_prepareList) m_prepareList->setVisible(false);
        if (m_ring) m_ring->setVisible(false);
        turnOffCardNode();
    }
    if (!m_claimFinishedCallback.isSet()) return;
    engine::Object* target = m_claimFinishedCallback.target.get();
    target->retain();
    (target->*m_claimFinishedCallback.fn)();
    target->release();
}

void CommanderCardBuyItem::onFlipAnimateFinished() {
    m_state = kStateIdle;
    // Hiding the prepare list also matters on re-entry: restoreAnimationStatus then takes an
    // unbought card as open and rebuilds its waiting effect.
    stopPrepareAnimation();
    if (!(m_buyButton && m_buyButton->isVisible())) {
        if (!m_playCrystalChange && m_card) {
            m_card->setOpacity(255);
            m_card->setVisible(true);
        }
        for (engine::Node* n :
             {static_cast<engine::Node*>(m_prepareList), static_cast<engine::Node*>(m_flash),
              static_cast<engine::Node*>(m_ring), static_cast<engine::Node*>(m_burstA)})
            if (n) n->setVisible(false);
    }
    if (!m_flipFinishedCallback.isSet()) return;
    engine::Object* target = m_flipFinishedCallback.target.get();
    // The target is known only through a weak reference, so it is held in case the handler
    // releases it.
    target->retain();
    (target->*m_flipFinishedCallback.fn)();
    target->release();
}

engine::Node* CommanderCardBuyItemFactory::createControl(int priority, AttributeMap&) {
    // The attributes are not used here. The result is autoreleased, or null when the layout cannot
    // be loaded.
    return CommanderCardBuyItem::create(priority);
}
