/*
 * Draws one prize card and plays its light effects. setInfo() only stores the prize; updateData()
 * turns its kind and id into a picture name and labels, then takes the picture from the frame
 * store at once or loads it asynchronously, and both ways end in loadImageCallback(). A tap goes
 * to the caller's callback or, without one, to an information box chosen by kind. An effect clears
 * its done flag, runs timed actions on the highlight sprites and has a call action inside the
 * sequence set the flag again, which is what the owner polls.
 */
#include "UI/Dialog/Mall/SLotteryItem.h"

#include <cstdlib>

#include "Common/Controls/CMButton.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/MsgBox/SItemInfoBox.h"
#include "UI/Portrait/Portrait.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionRepeat.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionSpawn.h"
#include "engine/FrameStore.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TextureStore.h"

namespace {
const engine::Color3B kBlueText(202, 229, 255);
const engine::Color3B kYellowText(28, 233, 1);

struct ResourceLook {
    const char* image;
    const char* nameKey;  // null: the name label keeps its text
    void (*info)(int);    // null: no information box
};
// The row index is the resource id, so the order of the rows must not change.
const ResourceLook kResources[] = {
    {"resource_metal_big.png", "MallItemText2", &SItemInfoBox::showWithMetal},
    {"resource_he3_big.png", "MallItemText3", &SItemInfoBox::showWithHe3},
    {"resource_gold_big.png", "MallItemText4", &SItemInfoBox::showWithGold},
    {"resource_mallpoint_big.png", "MallItemText1", &SItemInfoBox::showWithCredit},
    {"resource_vouchers_big.png", nullptr, nullptr},
    {"Props37.png", "MallItemText6", &SItemInfoBox::showWithBadge},
    {"Props39.png", nullptr, &SItemInfoBox::showWithHonor},
    {"quest_shred.png", "MallItemText8", &SItemInfoBox::showWithDebris},
    {"corps_cups.png", nullptr, nullptr},
    {"quest_exp.png", nullptr, nullptr},
    {"quest_sp.png", "MallItemText7", &SItemInfoBox::showWithSP},
};
const int kResourceCount = static_cast<int>(sizeof(kResources) / sizeof(kResources[0]));

// Indexed by the id of a star prize, 0 to 2.
const char* const kStars[] = {"instance_star1_01.png", "instance_star2_05.png", "instance_star1_05.png"};

const char* text(const char* key) {
    return CCLocalizedString(key, key);
}

// Turns a missing attribute into an empty string, because building a std::string from a null
// pointer is undefined.
std::string attr(unsigned slot, int id, const char* key) {
    const char* v = SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(slot, id, key);
    return v ? v : "";
}

// Resets a sprite rather than fading it: earlier actions stop and the opacity drops to 0, so even
// a shown sprite stays unseen until a following FadeTo raises it.
void fade(engine::Sprite* s, bool show) {
    if (!s) return;
    s->stopAllActions();
    s->setVisible(show);
    s->setOpacity(0);
}
}  // namespace

SLotteryItem::SLotteryItem(int priority) : SLotteryItem("SLotteryItem.xml", priority, {kWidth, kHeight}) {}

SLotteryItem::SLotteryItem(const char* layout, int priority, const engine::Size2& size)
    : SFileNode(layout, priority) {
    setContentSize(size);
}

SLotteryItem::~SLotteryItem() = default;

// A control the layout lacks is tolerated: its pointer is tested before each use in the other
// methods.
bool SLotteryItem::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_image, "1");
    FindControl(&m_frame, "2");
    FindControl(&m_level, "3");
    FindControl(&m_name, "5");
    FindControl(&m_count4, "4");
    if (FindControl(&m_button, "10")) m_button->setTapFunc(this, ENGINE_CALLND(SLotteryItem::onViewInfo));
    FindControl(&m_light, "7");
    FindControl(&m_blink1, "11");
    FindControl(&m_blink2, "12");
    FindControl(&m_bigAnim, "13");
    FindControl(&m_burst, "14");
    return true;
}

// Changes nothing on screen by itself; the card is redrawn when updateData() runs. For id -1 the
// other arguments are ignored.
void SLotteryItem::setInfo(long long id, int kind, bool countSelector, int count, bool blueStyle) {
    m_id = id;
    if (id == -1) {
        m_kind = -1;
        m_countSelector = false;
        m_count = -1;
        m_blueStyle = true;
    } else {
        m_kind = kind;
        m_countSelector = countSelector;
        m_count = count;
        m_blueStyle = blueStyle;
    }
    setDataDirty(true);
}

// An id outside the table returns before the lookup and leaves picture name and labels as they
// were.
void SLotteryItem::showResource() {
    if (m_id < 0 || m_id >= kResourceCount) return;
    const ResourceLook& r = kResources[m_id];
    m_imageName = r.image;
    if (r.nameKey && m_name) m_name->setString(text(r.nameKey));
    if (m_count4)
        m_count4->setString(ZurEvadi::stringWithFormat(text("X%s"), ZurEvadi::GetCountString(m_count, true)));
}

// Works in two halves: the switch by kind settles the picture name, the texts and the gem level,
// and the code after it loads the picture and applies what is common to all kinds. The empty card
// stops early with a hidden picture and its frames.
void SLotteryItem::updateData() {
    if (m_image) m_image->setVisible(m_id != -1);
    if (m_id == -1) {
        applyFrames();
        return;
    }
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    int gemLevel = -1;
    bool haveImage = true;
    switch (m_kind) {
        case kProps: {
            const int id = static_cast<int>(m_id);
            const std::string blueprint = attr(StaticTableSlot::Props, id, "UnionBluePrintID");
            // A prop with a blueprint id borrows only the picture of that row. With id 500 and
            // blueprint "120", the image comes from row 120, while name and gem level still come
            // from row 500.
            const int imageRow = blueprint.empty() ? id : std::atoi(blueprint.c_str());
            m_imageName = attr(StaticTableSlot::Props, imageRow, "ImageFileName") + ".png";
            const std::string gem = attr(StaticTableSlot::Props, id, "GemLevel");
            if (!gem.empty()) gemLevel = std::atoi(gem.c_str());
            if (m_name) m_name->setString(attr(StaticTableSlot::Props, id, "Name"));
            if (m_count4)
                m_count4->setString(
                    ZurEvadi::stringWithFormat(text("X%s"), ZurEvadi::GetCountString(m_count, true)));
            break;
        }
        case kShipBody:
            m_imageName = attr(StaticTableSlot::ShipBody, static_cast<int>(m_id), "ImageFile1") + ".png";
            break;
        case kResource:
            showResource();
            break;
        case kPortrait:
            m_imageName = Portrait_GetPortrait(static_cast<int>(m_id), false);
            break;
        case kShipModel: {
            ShipModelInfoEx* model = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetShipModelInfo(m_id, true);
            // An id nobody holds comes back as an empty design, whose hull has no row.
            const std::string hull =
                model ? attr(StaticTableSlot::ShipBody, model->design.bodyId, "ImageFile1") : std::string();
            if (!hull.empty()) {
                m_imageName = hull + ".png";
            } else {
                engine::Log::print("SLotteryItem::updateData() no ship model %lld: no picture", m_id);
                // Without this the card would go on to load whatever name an earlier prize left in
                // m_imageName.
                haveImage = false;
            }
            break;
        }
        case kShipPart:
            m_imageName = attr(StaticTableSlot::ShipPart, static_cast<int>(m_id), "ImageFileName") + ".png";
            break;
        case kStar:
            // The range check keeps the index inside kStars.
            if (m_id >= 0 && m_id <= 2) m_imageName = kStars[m_id];
            break;
        case kCommander:
            if (m_id >= 0) {
                const char* v =
                    source->FindAttribute(StaticTableSlot::Commander, 0, static_cast<int>(m_id), "ImageFileName");
                m_imageName = std::string(v ? v : "") + ".png";
            }
            break;
        default:
            break;
    }
    if (!haveImage) {
        if (m_image) m_image->setVisible(false);
    } else if (m_image && !m_imageName.empty()) {
        // Kept alive until the picture is set; the completion lets go.
        retain();
        // Must be set before either branch: with the frame already in the store the callback runs
        // inside this call, and with the flag off it would return early and never give back the
        // reference taken above.
        m_loading = true;
        if (engine::FrameStore::get().frameByName(m_imageName))
            loadImageCallback(nullptr);
        else
            engine::TextureStore::get().addImageAsync(m_imageName, this,
                                                      ENGINE_NOTIFY(SLotteryItem::loadImageCallback));
    }
    if (m_level) {
        // The stored gem level counts from 0 and the label from 1: "0" is shown as 1 and "4" as 5.
        // A prize without the attribute keeps -1, which hides the label.
        m_level->setVisible(gemLevel >= 0);
        if (gemLevel >= 0) m_level->setString(ZurEvadi::stringWithFormat(text("L%d"), gemLevel + 1));
    }
    applyFrames();
    const engine::Color3B& colour = m_blueStyle ? kBlueText : kYellowText;
    if (m_name) m_name->setColor(colour);
    if (m_count4) m_count4->setColor(colour);
    if (m_image) ZurEvadi::setSpriteGrayMode(m_image, m_gray);
}

// Picks the button and frame pictures by style, for the empty card too. A frame that cannot be
// made leaves the current one in place.
void SLotteryItem::applyFrames() {
    if (m_button)
        if (engine::SpriteFrame* f =
                ZurEvadi::createIconSprite(m_blueStyle ? "lottery_frame_blue.png" : "lottery_frame_yellow.png"))
            m_button->setNormalFrame(f);
    if (m_frame)
        if (engine::SpriteFrame* f = ZurEvadi::createIconSprite(m_blueStyle ? "lotteryItem_frame_blue.png"
                                                                           : "lotteryItem_frame_yellow.png"))
            m_frame->setDisplayFrame(f);
}

// Ignores its argument and looks the picture up by m_imageName. When no frame is found the old one
// stays, but the scale is still set and the reference still released.
void SLotteryItem::loadImageCallback(engine::Object*) {
    if (!m_loading) return;
    m_loading = false;
    if (m_image) {
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_imageName)) m_image->setDisplayFrame(frame);
        // The scale depends on the kind: a picture 100 wide is drawn 50 wide, a hull about 71 and
        // a star 30.
        float scale = 0.5f;
        if (m_kind == kShipBody || m_kind == kShipModel) scale = 0.71425f;
        else if (m_kind == kStar) scale = 0.3f;
        m_image->setScale(scale);
    }
    // Has to stay the last statement, since it may drop the final reference and destroy the card.
    release();
}

// The target is held weakly, so the card does not keep it alive; once it is gone, taps fall back
// to the information box.
void SLotteryItem::setTapFunc(engine::Object* target, engine::CallNDFn callback) {
    m_tapTarget.reset(target);
    m_tapCallback = callback;
}

// A live target with a callback takes the tap alone. Otherwise the kind picks the box, and kinds
// without a case here ignore the tap.
void SLotteryItem::onViewInfo(engine::Node* node, void* data) {
    if (engine::Object* target = m_tapTarget.get()) {
        if (m_tapCallback) {
            (target->*m_tapCallback)(node, data);
            return;
        }
    }
    switch (m_kind) {
        case kProps:
            SItemInfoBox::show(static_cast<int>(m_id), m_countSelector ? 1 : 0, false);
            break;
        case kResource:
            // Some resources have no box, hence the null test besides the range check.
            if (m_id >= 0 && m_id < kResourceCount && kResources[m_id].info) kResources[m_id].info(m_count);
            break;
        case kShipModel:
            SShipInfoUI::show(m_id, false);
            break;
        default:
            break;
    }
}

// The done flag comes before the fade-out, so the next card can light up while this one is still
// fading. With a delay of 0.1 the flag is set after 0.15 s and the light is dark after 0.45 s. A
// negative delay counts as 0.
void SLotteryItem::StartAnimation(float delay) {
    m_stepDone = false;
    if (!m_light) {
        // Without a highlight no action would ever set the flag, and whoever polls it would wait
        // forever.
        m_stepDone = true;
        return;
    }
    // Also stops a sequence still running from an earlier step, whose call would otherwise report
    // this step done too soon.
    fade(m_light, true);
    m_light->runAction(engine::ActionSequence::create(
        {engine::ActionFadeTo::create(0.05f, 255), engine::ActionDelay::create(delay > 0.f ? delay : 0.f),
         engine::ActionCall::create(this, ENGINE_CALL(SLotteryItem::setAnimationDone)),
         engine::ActionFadeTo::create(0.3f, 0)}));
}

void SLotteryItem::setAnimationDone() {
    m_stepDone = true;
}

namespace {
// Four rounds of 0.4 s, 1.6 s in all: 0.1 s up, 0.1 s down, 0.2 s dark.
engine::Action* blinkFirst() {
    return engine::ActionRepeat::create(
        engine::ActionSequence::create({engine::ActionFadeTo::create(0.1f, 255), engine::ActionFadeTo::create(0.1f, 0),
                                        engine::ActionDelay::create(0.2f)}),
        4);
}
// One round of 0.4 s that starts with the dark part, so this sprite flashes in the gaps of
// blinkFirst(). The caller repeats it.
engine::Action* blinkSecond() {
    return engine::ActionSequence::create({engine::ActionDelay::create(0.2f), engine::ActionFadeTo::create(0.1f, 255),
                                           engine::ActionFadeTo::create(0.1f, 0)});
}
}  // namespace

// The two blinks alternate for 1.6 s, and the second one, which ends last, reports the end. If it
// is missing, the card itself waits the same 4 x 0.4 s, so the flag is set either way.
void SLotteryItem::StartPrizeAnimation() {
    m_prizeDone = false;
    if (m_light) m_light->setVisible(false);
    fade(m_blink1, true);
    fade(m_blink2, true);
    if (m_bigAnim) m_bigAnim->setVisible(false);
    if (m_burst) m_burst->setVisible(false);
    if (m_blink1) m_blink1->runAction(blinkFirst());
    engine::Action* done = engine::ActionCall::create(this, ENGINE_CALL(SLotteryItem::setPrizeAnimationDone));
    if (m_blink2)
        m_blink2->runAction(engine::ActionSequence::create({engine::ActionRepeat::create(blinkSecond(), 4), done}));
    else
        runAction(engine::ActionSequence::create({engine::ActionDelay::create(1.6f), done}));
}

// Adds the big animation and the burst to the blinks, but only the blink sequence, or the card's
// own delay in its place, reports the end.
void SLotteryItem::StartBigPrizeAnimation() {
    m_prizeDone = false;
    if (m_light) m_light->setVisible(false);
    fade(m_blink1, true);
    fade(m_blink2, true);
    if (m_blink1) m_blink1->runAction(blinkFirst());
    engine::Action* done = engine::ActionCall::create(this, ENGINE_CALL(SLotteryItem::setPrizeAnimationDone));
    if (m_blink2) {
        // The fourth flash is written out so that the end is reported at its peak: 3 x 0.4 + 0.2 +
        // 0.1 = 1.5 s, the delay used in the other branch. The sprite is hidden at that moment, so
        // the last fade is not seen.
        m_blink2->runAction(engine::ActionSequence::create(
            {engine::ActionRepeat::create(blinkSecond(), 3), engine::ActionDelay::create(0.2f),
             engine::ActionFadeTo::create(0.1f, 255), done, engine::ActionFadeTo::create(0.1f, 0)}));
    } else {
        runAction(engine::ActionSequence::create({engine::ActionDelay::create(1.5f), done}));
    }
    if (m_bigAnim) {
        m_bigAnim->stopAllActions();
        m_bigAnim->setVisible(true);
        if (engine::ActionAnimate* anim =
                ZurEvadi::animateWithPrefixAndDelay("lottery_animation", 6, 0.08f, false, 1, 1))
            m_bigAnim->runAction(anim);
    }
    if (m_burst) {
        m_burst->stopAllActions();
        m_burst->setVisible(true);
        // A local copy for the lambda, which runs after this method has returned.
        engine::Sprite* burst = m_burst;
        m_burst->runAction(engine::ActionRepeat::create(
            engine::ActionSequence::create(
                {engine::ActionCall::create(this,
                                            [burst]() {
                                                // Each of the four rounds leaves the sprite at scale
                                                // 1.5 and opacity 0; without this reset the later
                                                // rounds would show nothing. They take 4 x 0.25 = 1
                                                // s and so end before the blinks.
                                                burst->setScale(1.f);
                                                burst->setOpacity(255);
                                            }),
                 engine::ActionSpawn::create({engine::ActionScaleTo::create(0.15f, 1.5f),
                                              engine::ActionFadeTo::create(0.15f, 0)}),
                 engine::ActionDelay::create(0.1f)}),
            4));
    }
}

// Ends either prize animation by hiding its sprites. Their actions are not stopped here; the next
// start does that for the sprites it uses.
void SLotteryItem::setPrizeAnimationDone() {
    m_prizeDone = true;
    for (engine::Sprite* s : {m_blink1, m_blink2, m_bigAnim, m_burst})
        if (s) s->setVisible(false);
}

// The flag is kept so that updateData() applies the same mode again after a new prize is set.
void SLotteryItem::setIconGrayMode(bool gray) {
    m_gray = gray;
    if (m_image) ZurEvadi::setSpriteGrayMode(m_image, gray);
}
