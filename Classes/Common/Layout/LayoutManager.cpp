/*
 * Turns XML layout files into trees of nodes and XML action files into actions. A file request
 * gets its parsed document from a cache; LoadNode then gathers an element's attributes, has
 * InitControl build the node through the built-in table or a registered factory, applies the
 * common attributes and passes the child elements to the loader that suits the container.
 * Priorities run down this path, one less per level, and a control can change the value its
 * subtree inherits. Documents, kept attribute maps and the registered factories belong to the one
 * shared manager, so element pointers hold until Removecache. Action loading uses the same
 * documents and one current duration, which carries over from action to action, so the order of
 * reading matters.
 */
#include "Common/Layout/LayoutManager.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "Common/Effects/ActionFact.h"
#include "Common/Effects/AlphaTo.h"
#include "Common/Display/AnimateWrapLabel.h"
#include "Common/Effects/BrightnessAction.h"
#include "Common/Effects/CCFightAnimation.h"
#include "Common/Effects/CCPlaySound.h"
#include "Common/Effects/CCRichTextTalk.h"
#include "Common/Effects/CCSizeTo.h"
#include "Common/Effects/CCTurnOnTiles.h"
#include "Common/Effects/CCUseShader.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/ComboBox.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Display/CustomLabelTTF.h"
#include "Common/Controls/DragView.h"
#include "Common/Controls/LabelButton.h"
#include "Common/Layout/LayoutDocumentReader.h"
#include "Common/Display/LinePanel.h"
#include "Common/Display/LinkLabel.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/MultilineTextField.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Display/ProgressBar.h"
#include "Common/Display/RepeatProgressBar.h"
#include "Common/Display/RepeatSprite.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Effects/SActionNode.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SButtonList.h"
#include "Common/Layout/SFileNode.h"
#include "Common/Display/SIconNumber.h"
#include "Common/Controls/SPageScroller.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SRadioButtonList.h"
#include "Common/Controls/SSPopMenu.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "Common/Controls/SToggleButton.h"
#include "Common/Controls/SUIButton.h"
#include "Common/Controls/Scale9ControlSlider.h"
#include "Common/Display/Scale9ProgressBar.h"
#include "Common/Controls/ScrollBar.h"
#include "Common/Display/SimpleHtmlParser.h"
#include "Common/Helpers/ZurEvadi.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/ClientControlTable.h"
#include "UI/Main/FaceUI.h"
#include "UI/SpacePort/SpaceDynamicBg.h"
#include "UI/SpacePort/SpaceGridBack.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeOutUpTiles.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionFlipX.h"
#include "engine/ActionFlipY.h"
#include "engine/ActionHide.h"
#include "engine/ActionJumpBy.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionOrbitCamera.h"
#include "engine/ActionPlace.h"
#include "engine/ActionProgressTo.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionRotateBy.h"
#include "engine/ActionRotateTo.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShaky3D.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/ActionSplitRows.h"
#include "engine/ActionTintBy.h"
#include "engine/ActionTintTo.h"
#include "engine/ActionTurnOffTiles.h"
#include "engine/ActionWaves.h"
#include "engine/Blending.h"
#include "engine/ClippingNode.h"
#include "engine/ColorNode.h"
#include "engine/ColorOpacity.h"
#include "engine/ControlSlider.h"
#include "engine/DrawNode.h"
#include "engine/Files.h"
#include "engine/GLState.h"
#include "engine/IntCast.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ObjectDict.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgramStore.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/Scale9Sprite.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/TileMap.h"

namespace {

// A component of a layout's pair or rectangle, held to the layout number
// range as GetFloat holds single numbers (not a number reads as 0).
float heldComponent(float v) {
    // The limit is the one GetInt and GetFloat clamp to, so a number inside a pair cannot get
    // further than the same number written as an attribute of its own.
    const float limit = static_cast<float>(LayoutManager::kNumberLimit);
    // Not-a-number is tested first because its comparisons are false: clamp would hand it back
    // unchanged, and it would spread through the position and size sums that follow.
    return std::isnan(v) ? 0.f : std::clamp(v, -limit, limit);
}

// Pairs in layout text go through here instead of straight to parseVec2, so both components are
// within the layout range before a caller multiplies them by a reference size or adds them to a
// position. With {12, -5} both are in range and come out unchanged.
engine::Vec2 layoutVec2(const std::string& text) {
    const engine::Vec2 v = engine::parseVec2(text);
    return engine::Vec2(heldComponent(v.x), heldComponent(v.y));
}

engine::Size2 layoutSize2(const std::string& text) {
    const engine::Size2 s = engine::parseSize2(text);
    return engine::Size2(heldComponent(s.width), heldComponent(s.height));
}

// Origin and size are held one by one, in the order x, y, width, height. The text form is a pair
// of pairs, as in the default {{0,0},{0,0}} that the menu items use for their insets.
engine::Rect2 layoutRect2(const std::string& text) {
    const engine::Rect2 r = engine::parseRect2(text);
    return engine::Rect2(heldComponent(r.origin.x), heldComponent(r.origin.y), heldComponent(r.size.width),
                         heldComponent(r.size.height));
}

// A priority moved by a layout's offset, kept far enough inside the int range
// that the controls' own +1 steps cannot overflow it.
int offsetPriority(int priority, int offset) {
    // The limit is 1073741823. The sum is made in long long, so two large ints cannot overflow
    // before the clamp: 2147483647 moved by 10 is first 2147483657 and then 1073741823, while an
    // ordinary -127 moved by 5 is just -122.
    constexpr long long kLimit = INT_MAX / 2;
    return static_cast<int>(std::clamp(static_cast<long long>(priority) + offset, -kLimit, kLimit));
}

// GetValue by a C text key, without a key copy (its length taken once, not
// at every comparison); the default's length is known where it is written.
bool lookUp(const AttributeMap& attributes, std::string_view key, std::string& out, std::string_view def) {
    // Writes out on both paths: the stored text on a hit, the default on a miss. Callers lean on
    // this when they reuse one string for key after key, since a miss cannot leave the value of
    // the key before it behind. The result tells whether the key was there, so an attribute
    // present with empty text still counts as found.
    auto it = attributes.find(key);
    if (it == attributes.end()) {
        if (def.empty())
            out.clear();
        else
            out.assign(def.data(), def.size());
        return false;
    }
    out = it->second;
    return true;
}

LayoutManager* s_layoutManager = nullptr;  // constant-initialised: static registrars may run first

// atoi's reading: blanks, an optional sign, leading digits; none gives 0.
// Clamped to the int range instead of overflowing.
int atoiClamped(const char* p, const char* end) {
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
    // The sign is taken once, before the digits. A second sign is not a digit, so text such as --5
    // has no leading digits and reads as 0.
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    long long v = 0;
    // The loop gives up as soon as the value passes 2147483648, so v stays far below the long long
    // limit however many digits follow. Stopping just above that number, not at INT_MAX, lets
    // -2147483648 be read exactly; the checks after the sign is applied then bring larger values
    // to INT_MAX or INT_MIN.
    while (p < end && *p >= '0' && *p <= '9') {
        v = v * 10 + (*p++ - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// Gives 0 to 15, or -1 for a character that is not a hexadecimal digit. hexPair needs the -1 to
// know where to stop, since 0 is a digit's own value.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The pair at `pos`: its leading hexadecimal digits (none, or past the end, 0).
uint8_t hexPair(const std::string& text, size_t pos) {
    int v = 0;
    // Both bounds count: at most two characters are read, and none past the end of the text. In
    // #1G the pair at 1 takes the 1, stops at the G and gives 1, not 16, because the
    // multiplication by 16 happens when a second digit arrives.
    for (size_t i = pos; i < pos + 2 && i < text.size(); ++i) {
        int d = hexDigit(text[i]);
        if (d < 0) break;
        v = v * 16 + d;
    }
    return static_cast<uint8_t>(v);
}

// A file name a layout may name: relative and without "..".
bool isSafeFileName(const std::string& name, const char* key) {
    // A leading slash or backslash marks an absolute name, and so does a colon as the second
    // character, the form of a drive letter. An empty name passes this test. The search for two
    // dots looks at the whole text and not at path parts, so a name such as a..b.png is refused as
    // well.
    const bool absolute = !name.empty() && (name[0] == '/' || name[0] == '\\' ||
                                            (name.size() > 1 && name[1] == ':'));
    if (absolute || name.find("..") != std::string::npos) {
        engine::Log::print("LayoutManager::InitControl() %s \"%s\" refused: absolute or holding \"..\"", key,
                           name.c_str());
        return false;
    }
    return true;
}

// The colour text's length check (reported, then read all the same).
engine::Color3B checkedColor(const std::string& text) {
    // Seven characters are one leading character and three pairs of digits, as in #FF8000. The
    // report does not stop the load: GetTextColor copes with short or long text and reads what is
    // there.
    if (text.size() != 7) engine::Log::assertFailed("Color Format Error", __FILE__, "InitControl", __LINE__);
    return LayoutManager::GetTextColor(text);
}

// The caller passes its own line number, because __LINE__ written in here would name this helper
// for each call. The operation text tells the calls of different methods apart in the log.
void checkGLError(const char* operation, int line) {
    const unsigned error = engine::GLState::get().getError();
    if (error != engine::GLState::kNoError)
        engine::Log::print("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, operation, line);
}

// The label text keys: localised "Text" with line breaks, normalised font,
// size, alignments (vertical default given).
struct TextKeys {
    std::string text;
    std::string font;
    int size = 20;
    // Horizontal: 0 left, 1 centre, 2 right. Vertical below: 0 top, 1 centre, 2 bottom. These are
    // the numbers GetTextHAlign and GetTextVAlign give.
    int hAlign = 0;
    int vAlign = 0;
};

// Reads the keys shared by the plain labels before they are created, since their create calls take
// text, font, size and alignments together. The vertical default comes as a name and goes through
// the same conversion as a written value. AnimateWrapLabel passes Bottom, the other callers Top.
TextKeys readTextKeys(const AttributeMap& attributes, std::string_view vAlignDefault) {
    TextKeys keys;
    std::string v;
    lookUp(attributes, "Text", v, "");
    keys.text = LayoutManager::GetLocalizedText(v);
    lookUp(attributes, "FontName", keys.font, "Droid Sans");
    // The name is changed in place, after the default has been filled in, so the default font
    // passes through the same normalisation as a written one.
    ZurEvadi::NormalFontName(keys.font);
    lookUp(attributes, "FontSize", v, "20");
    keys.size = LayoutManager::GetInt(v);
    lookUp(attributes, "VAlign", v, vAlignDefault);
    keys.vAlign = LayoutManager::GetTextVAlign(v);
    lookUp(attributes, "HAlign", v, "Left");
    keys.hAlign = LayoutManager::GetTextHAlign(v);
    return keys;
}

// Both "SizeX" and "SizeY" as integers, else (0, 0); plus "RelSize" x R when asked.
engine::Size2 readDimensions(const AttributeMap& attributes, const engine::Size2& reference, bool withRel,
                             bool* both = nullptr) {
    std::string x;
    std::string y;
    // Both keys must be there to count. With SizeX alone hasBoth is false and the fixed part stays
    // (0, 0), so half a size is dropped instead of making a box with one zero side.
    const bool hasBoth = lookUp(attributes, "SizeX", x, "") && lookUp(attributes, "SizeY", y, "");
    // Reported apart from the size, because a zero size does not tell whether the keys were
    // missing: RelSize alone can give a real size while both is still false. Controls that need
    // SizeX and SizeY test this flag.
    if (both) *both = hasBoth;
    engine::Size2 size;
    if (hasBoth)
        size = engine::Size2(static_cast<float>(LayoutManager::GetInt(x)), static_cast<float>(LayoutManager::GetInt(y)));
    std::string rel;
    // The relative part is added to the fixed one. SizeX 20, SizeY 10 and RelSize {0.5, 1} against
    // a 960 x 640 reference give 20 + 480 = 500 by 10 + 640 = 650. Callers that pass withRel as
    // false leave RelSize out of the box entirely.
    if (withRel && lookUp(attributes, "RelSize", rel, "")) {
        const engine::Size2 r = layoutSize2(rel);
        size = engine::Size2(size.width + r.width * reference.width, size.height + r.height * reference.height);
    }
    return size;
}

// One draw of the process-wide 48-bit generator in [0, 1), single precision.
float randomUnit() {
    return static_cast<float>(lrand48()) / 2147483648.0f;
}

// Holds the last duration read, in seconds, beyond the element and the file it was read from. An
// action without Time or RandomTime therefore runs as long as the one read before it, and 1 second
// applies until something sets another value.
float s_actionDuration = 1.0f;  // the current duration of action files

}  // namespace

// The 53 built-in element names, in the order they are tested. Names without
// a branch here fall to the control factories.
const LayoutManager::BuiltinElement LayoutManager::kBuiltinElements[] = {
    {"CCLayer", &LayoutManager::initLayer},
    {"SPageScroller", &LayoutManager::initPageScroller},
    {"PopupLayer", &LayoutManager::initPopupLayer},
    {"CCNode", &LayoutManager::initNode},
    {"CCNodeRGBA", &LayoutManager::initNodeRGBA},
    {"CCLayerColor", &LayoutManager::initLayerColor},
    {"CCSprite", &LayoutManager::initSprite},
    {"RepeatSprite", &LayoutManager::initRepeatSprite},
    {"RepeatProgressBar", &LayoutManager::initRepeatProgressBar},
    {"CCScale9Sprite", &LayoutManager::initScale9Sprite},
    {"SProgressBar", &LayoutManager::initSProgressBar},
    {"CCLabelTTF", &LayoutManager::initLabelTTF},
    {"CCLabelBMFont", &LayoutManager::initLabelBMFont},
    {"CCLabelAtlas", &LayoutManager::initLabelAtlas},
    {"LinkLabel", &LayoutManager::initLinkLabel},
    {"CustomLabelTTF", &LayoutManager::initCustomLabelTTF},
    {"AnimateWrapLabel", &LayoutManager::initAnimateWrapLabel},
    {"SimpleHtmlParser", &LayoutManager::initSimpleHtmlParser},
    {"RichTextLabel", &LayoutManager::initRichTextLabel},
    {"TextInput", &LayoutManager::initTextInput},
    {"MultiTextInput", &LayoutManager::initMultiTextInput},
    {"LabelButton", &LayoutManager::initLabelButton},
    {"SScale9Button", &LayoutManager::initScale9Button},
    {"SScale9ToggleButton", &LayoutManager::initScale9ToggleButton},
    {"Button", &LayoutManager::initButton},
    {"FaceUI", &LayoutManager::initFaceUI},
    {"UIButton", &LayoutManager::initUIButton},
    {"ToggleButton", &LayoutManager::initToggleButton},
    {"SScale9ButtonList", &LayoutManager::initScale9ButtonList},
    {"SScale9RadioButtonList", &LayoutManager::initScale9ButtonList},
    {"SButtonList", &LayoutManager::initButtonList},
    {"SRadioButtonList", &LayoutManager::initButtonList},
    {"ProgressBar", &LayoutManager::initProgressBar},
    {"Scale9ProgressBar", &LayoutManager::initScale9ProgressBar},
    {"IconNumber", &LayoutManager::initIconNumber},
    {"CCControlSlider", &LayoutManager::initControlSlider},
    {"Scale9ControlSlider", &LayoutManager::initScale9ControlSlider},
    {"SSPopMenu", &LayoutManager::initPopMenu},
    {"DragView", &LayoutManager::initDragView},
    {"ScrollBar", &LayoutManager::initScrollBar},
    {"SFileNode", &LayoutManager::initFileNode},
    {"ActionNode", &LayoutManager::initActionNode},
    {"CCParticleSystemQuad", &LayoutManager::initParticleSystem},
    {"ComboBox", &LayoutManager::initComboBox},
    {"CCProgressTimer", &LayoutManager::initProgressTimer},
    {"CCRenderTexture", &LayoutManager::initRenderTexture},
    {"LinePanel", &LayoutManager::initLinePanel},
    {"SpaceGridBack", &LayoutManager::initSpaceGridBack},
    {"CCTMXTiledMap", &LayoutManager::initTiledMap},
    {"SpaceDynamicBg", &LayoutManager::initSpaceDynamicBg},
    {"CMButton", &LayoutManager::initCMButton},
    {"CMScale9Button", &LayoutManager::initCMScale9Button},
    {"CCClippingNode", &LayoutManager::initClippingNode},
};

// Makes the manager on first use and again on the first use after a release. Pointers taken before
// a release are dead afterwards, so callers should ask again instead of keeping one.
LayoutManager* LayoutManager::shareLayoutManager() {
    if (!s_layoutManager) s_layoutManager = new LayoutManager();
    return s_layoutManager;
}

void LayoutManager::releaseLayoutManager() {
    // The pointer is reset after the delete so that the next shareLayoutManager call builds a
    // fresh manager. Deleting null does nothing, so releasing twice in a row is harmless.
    delete s_layoutManager;
    s_layoutManager = nullptr;
}

// The client's own controls, whatever the program links and after a release.
LayoutManager::LayoutManager() : m_factories(new engine::ObjectDict()) {
    // The table gets this object directly. s_layoutManager is not set until the constructor has
    // returned, so registration code that asked for the shared manager during this call would
    // start building another one.
    ClientControlTable::registerAll(*this);
}

LayoutManager::~LayoutManager() {
    // The cached documents are held by plain pointers and need this explicit call; dropping the
    // maps alone would leak them. The factory table goes after them, by giving up the reference
    // the constructor obtained.
    Removecache();
    m_factories->release();
}

// --- loading -----------------------------------------------------------------

TiXmlDocument* LayoutManager::GetDocument(const char* path) {
    // Gives the parsed document for a path, from the cache when it has been read before. The
    // manager keeps ownership: callers do not delete the result and must not use it past
    // Removecache. Null means the text could not be parsed. A null path is looked up as the empty
    // name.
    const std::string key = path ? path : "";
    auto it = m_documents.find(key);
    if (it != m_documents.end()) {
        // True marks a document that has been asked for again, and attributesOf keeps attribute
        // maps for such documents alone. On the first load the flag is false and attributes are
        // read into a scratch map; the second load fills the attribute cache, and the third finds
        // the maps ready. Files used once cost no extra memory that way.
        m_ownedDocuments[it->second] = true;
        return it->second;
    }

    TiXmlDocument* document = new TiXmlDocument();
    unsigned long length = 0;
    // Read in place from the pack (zero-padded), not from a copy.
    const char* text = SourceCtrl::shareSourceCtrl()->findPackFile(key.c_str(), &length);
    // A file that is not found becomes empty text. The one-pass reader gives false for it, TinyXML
    // then reports an empty document, and the request ends in the same failure path as a broken
    // file, with a string that the log calls can print.
    if (!text) text = "";
    document->SetTabSize(0);  // no row and column tracking: nothing reads them
    // A false result only means the text is not of the plain form, so TinyXML gets the same text
    // and decides whether it is an error. The reader leaves the document cleared when it refuses,
    // so nothing it had already built is mixed into the second parse.
    if (!LayoutDocumentReader::read(text, *document)) document->Parse(text, nullptr, TIXML_ENCODING_UNKNOWN);
    // One check serves both ways of reading: the one-pass reader clears the error state, so after
    // its success there is none here. A failed document is deleted before it reaches the maps,
    // which means a later request for the same path reads the file again.
    if (document->Error()) {
        engine::Log::print("LayoutManager::LoadFromFile() failed: %s, %s, %d", key.c_str(),
                           document->ErrorDesc(), document->ErrorId());
        engine::Log::print("Length:%d,%d, %s", static_cast<int>(std::strlen(text)), static_cast<int>(length),
                           text);
        delete document;
        return nullptr;
    }
    // Two maps are filled together: the path leads to the document, and the document's address
    // leads to its asked-for-again flag. attributesOf has an element and no path, so it needs the
    // second one. Removecache has to empty both.
    m_documents[key] = document;
    m_ownedDocuments[document] = false;
    return document;
}

engine::Node* LayoutManager::LoadFromFile(const char* path, int priority, engine::Node* parent,
                                          NodeInfoList* /*list*/) {
    // The document is borrowed from the cache and left there. This form passes no record list on,
    // so callers that want NodeInfo records get the document first and use the other overload.
    TiXmlDocument* document = GetDocument(path);
    if (!document) return nullptr;
    return LoadFromFile(document, priority, parent, nullptr);
}

engine::Node* LayoutManager::LoadFromFile(TiXmlDocument* document, int priority, engine::Node* parent,
                                          NodeInfoList* list) {
    if (!document) return nullptr;
    // The root is the first element; a declaration or comments before it are passed over. A text
    // holding nothing but comments parses without error and still has no root, hence the check.
    const TiXmlElement* root = document->RootElement();
    if (!root) {
        engine::Log::print("LayoutManager::LoadFromFile() the document holds no element");
        return nullptr;
    }
    // The parent is passed as context, for UseParentRel and for controls that look at it. The
    // finished node comes back unattached, and adding it somewhere is the caller's part.
    return LoadNode(root, priority, parent, list, nullptr, nullptr);
}

// Sorted, so the list is the same whatever order the map itself keeps. The paths are copies and
// outlive a later Removecache.
std::vector<std::string> LayoutManager::cachedDocumentPaths() const {
    std::vector<std::string> paths;
    paths.reserve(m_documents.size());
    for (const auto& d : m_documents) paths.push_back(d.first);
    std::sort(paths.begin(), paths.end());
    return paths;
}

namespace {
// One level deeper for the scope.
class Deeper {
public:
    // The count goes back down in the destructor, so it is right again on the early returns of
    // LoadNode too. Copying is ruled out because a copy would lower the depth a second time.
    explicit Deeper(size_t& depth) : m_depth(depth) { ++m_depth; }
    ~Deeper() { --m_depth; }
    Deeper(const Deeper&) = delete;
    Deeper& operator=(const Deeper&) = delete;

private:
    size_t& m_depth;
};
}  // namespace

engine::Node* LayoutManager::LoadNode(const TiXmlElement* element, int priority, engine::Node* parent,
                                      NodeInfoList* list, NodeInfo* parentInfo, std::string* zOrderOut) {
    // Builds one element and its subtree. The priority comes in by value, the record list may be
    // null, and zOrderOut, when given, receives the element's AddZOrder text. The node returned
    // has its children but is not yet added to the parent.
    if (!element) return nullptr;
    // The attributes are read only until the control is made; the loads it
    // and the children start are one level deeper.
    if (m_attributeRoom.size() <= m_loadDepth) m_attributeRoom.emplace_back(new AttributeMap());
    AttributeMap& local = *m_attributeRoom[m_loadDepth];
    local.clear();
    // Has to come after this call has picked its room and before InitControl. An included file
    // starts a whole load from within InitControl; without the raised depth that load would clear
    // and refill the map being read here.
    const Deeper deeper(m_loadDepth);
    AttributeMap& attributes = attributesOf(element, local);
    if (zOrderOut) {
        // Cleared first because loadGenericChildren passes one string for a whole row of children.
        // Otherwise a child without AddZOrder would take over the text of the sibling before it.
        zOrderOut->clear();
        auto z = attributes.find("AddZOrder");
        if (z != attributes.end()) *zOrderOut = z->second;
    }

    // A copy that InitControl may change. The changed value goes to the children, while the
    // caller's own priority and so the siblings stay as they were. A topmost pop-up layer built
    // with 0 comes back with -127 and its child elements start at -128.
    int p = priority;
    engine::Node* node = InitControl(element->ValueStr(), attributes, p, parent);
    // Without a node the whole subtree is skipped, since the children have nothing to be added to.
    // No record is made either.
    if (!node) return nullptr;

    NodeInfo* info = nullptr;
    if (list) {
        // The record joins the list before the children are loaded, so the list runs in document
        // order with parents ahead of their descendants, and index is the record's own place in
        // it. The plain pointer info remains valid while the list grows, because the records live
        // outside it. record->element points into the document and dies with it.
        std::unique_ptr<NodeInfo> record(new NodeInfo());
        record->priority = p;
        record->element = element;
        record->node = node;
        record->index = static_cast<int>(list->size());
        record->parent = parentInfo;
        info = record.get();
        list->push_back(std::move(record));
    }

    // Takes p, not the priority passed in, so that AddPriority and the fixed priorities of pop-up
    // layers and menus reach the subtree.
    loadChildren(element, node, parent, p, list, info);
    return node;
}

// Gives the element's attributes as a map, filled into local or found in the cache. A cached map
// is handed out by reference and is read while nested loads add further entries, so the cache must
// be a container that leaves existing entries in place on insertion. Callers should treat the map
// as shared by later loads of the same element.
AttributeMap& LayoutManager::attributesOf(const TiXmlElement* element, AttributeMap& local) {
    // The parser refuses an element with a repeated attribute: each name once.
    // The attributes are put in order first, so each pair is built at the end
    // of the map instead of moving the ones after it.
    const auto read = [element](AttributeMap& into) {
        // The count comes first because it decides where the pointers are sorted and how much room
        // the map reserves. TinyXML keeps attributes in a linked list, so counting means walking
        // it.
        size_t n = 0;
        for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) ++n;
        // Up to 24 attributes are sorted in an array on the stack. With 25 or more the vector is
        // sized to the count and used instead; for fewer it is empty and allocates nothing.
        constexpr size_t kInPlace = 24;
        const TiXmlAttribute* inPlace[kInPlace];
        std::vector<const TiXmlAttribute*> more(n > kInPlace ? n : 0);
        const TiXmlAttribute** order = n > kInPlace ? more.data() : inPlace;
        // Reset to serve as the fill position in the second walk, after which it equals the first
        // count again.
        n = 0;
        for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) order[n++] = a;
        // Insertion sort: a handful of names, often nearly in order already.
        for (size_t i = 1; i < n; ++i) {
            const TiXmlAttribute* a = order[i];
            size_t j = i;
            // Shifts larger names one place up until the slot for a is free. SizeX, ID, Text
            // becomes ID, SizeX, Text: ID moves in front of SizeX, and Text stays after one
            // comparison. The comparison must be the map's own, or the hints below would point to
            // the wrong place.
            for (; j > 0 && AttributeMap::compareNames(a->NameTStr(), order[j - 1]->NameTStr()) < 0; --j)
                order[j] = order[j - 1];
            order[j] = a;
        }
        into.reserve(into.size() + n);
        // The hint is the end of the map, which is right as long as the names arrive in rising
        // order and the map starts empty. LoadNode clears its room for that reason, and the other
        // maps passed in are new.
        for (size_t i = 0; i < n; ++i) into.emplace_hint(into.end(), order[i]->NameTStr(), order[i]->ValueStr());
    };
    auto it = m_attributeCache.find(element);
    if (it != m_attributeCache.end()) return it->second;
    auto owner = m_ownedDocuments.find(element->GetDocument());
    // Attributes are kept by element address, which is sound only while the manager owns the
    // document. A document handed in by a caller can be deleted at will, and a later element at
    // the same address would then find foreign attributes. Those documents, and the ones asked for
    // just once, use the scratch map.
    if (owner == m_ownedDocuments.end() || !owner->second) {
        read(local);
        return local;
    }
    AttributeMap& kept = m_attributeCache[element];
    read(kept);
    return kept;
}

const LayoutManager::BuiltinElement* LayoutManager::findBuiltin(const std::string& name) {
    // A row added to or taken from the table needs this number changed with it, which makes a row
    // lost in an edit stop the build.
    static_assert(sizeof(kBuiltinElements) / sizeof(kBuiltinElements[0]) == 53, "53 built-in element names");
    // The names by length: a lookup compares the few of its length, in the
    // list's order.
    static const std::vector<std::vector<const BuiltinElement*>> byLength = [] {
        // Index n holds the entries whose name has n characters. CCNode, Button and FaceUI all
        // have six and share list 6, in the order of the table, so a six-letter name is compared
        // with these few and not with 53. The lists are built on the first call and refer to the
        // static table.
        std::vector<std::vector<const BuiltinElement*>> lists;
        for (const BuiltinElement& e : kBuiltinElements) {
            const size_t length = std::strlen(e.name);
            if (lists.size() <= length) lists.resize(length + 1);
            lists[length].push_back(&e);
        }
        return lists;
    }();
    // A name longer than the longest built-in has no list, and this test keeps the index below
    // within bounds. Null sends the name on to the registered factories.
    if (name.size() >= byLength.size()) return nullptr;
    // Lengths are equal within a list, so memcmp over the name's size is a full comparison; the
    // first letter is tested ahead of it as a cheap way out.
    for (const BuiltinElement* e : byLength[name.size()])
        if (e->name[0] == name[0] && std::memcmp(e->name, name.data(), name.size()) == 0) return e;
    return nullptr;
}

// Makes one node and gives it the common attributes. The priority goes both ways: AddPriority and
// some controls change it for the caller, who passes it to the children. Null means that neither a
// built-in branch nor a factory produced a node.
engine::Node* LayoutManager::InitControl(const std::string& name, AttributeMap& attributes, int& priority,
                                         engine::Node* parent) {
    std::string v;
    // Prologue: the reference size and the priority.
    engine::Size2 reference = engine::Stage::get().winSize();
    // Relative sizes and positions are measured against the window unless the element asks for its
    // parent. A root has no parent, so the request is then ignored and the window stays the
    // reference.
    if (parent && lookUp(attributes, "UseParentRel", v, "false") && IsTrue(v))
        reference = parent->getContentSize();
    // Done before the control is built, so the branch or factory already sees the moved priority.
    // It is relative to what the parent handed down: 5 with AddPriority -10 becomes -5.
    if (lookUp(attributes, "AddPriority", v, "")) priority = offsetPriority(priority, GetInt(v));

    // A branch sets this to false when it has dealt with the size itself. applyCommonAttributes
    // then leaves the content size alone, which would otherwise overwrite what a label or list
    // worked out from the same SizeX and SizeY.
    bool sizeStep = true;
    engine::Node* node = nullptr;
    if (const BuiltinElement* builtin = findBuiltin(name)) {
        if (builtin->branch)
            node = (this->*(builtin->branch))(name, attributes, priority, parent, reference, sizeStep);
    }
    // Reached for names outside the table and also when a built-in branch gave nothing, for
    // example because a required key is missing. In that second case a factory registered under
    // the same name gets its chance; without one the element is dropped.
    if (!node) {
        CustomControlFactory* factory = GetControlFactory(name);
        if (!factory) return nullptr;
        node = factory->createControl(priority, attributes);
        if (!node) return nullptr;
    }
    // Last, so the common keys act on a finished control and override what its branch set for the
    // same property. The scale a sprite gets from SizeX, for instance, is replaced when ScaleX is
    // written too.
    applyCommonAttributes(node, attributes, reference, sizeStep);
    return node;
}

namespace {

// The common attribute keys, in the map's (byte) order.
enum CommonKey {
    // The value is an index into kCommonKeyNames and into the found values, so a new key goes to
    // the same sorted place in both lists. One out of order would be missed by the walk in
    // CommonKeys.
    kAnchorPointX,
    kAnchorPointY,
    kBlendFunc,
    kColor,
    kID,
    kIgnoreAnchorPoint,
    kPosition,
    kPositionX,
    kPositionY,
    kRelPos,
    kRelPosX,
    kRelPosY,
    kRelSize,
    kRotation,
    kScale,
    kScaleFullScreen,
    kScaleX,
    kScaleY,
    kSizeX,
    kSizeY,
    kTouchEnabled,
    kUseSmall,
    kVisible,
    kZOrder,
    kCommonKeyCount
};
// Sorted by character code, with a prefix before the longer name: Position, PositionX, PositionY.
// ID stands before IgnoreAnchorPoint because the capital D sorts below the small g.
constexpr std::string_view kCommonKeyNames[kCommonKeyCount] = {
    "AnchorPointX", "AnchorPointY", "BlendFunc",    "Color",           "ID",      "IgnoreAnchorPoint",
    "Position",     "PositionX",    "PositionY",    "RelPos",          "RelPosX", "RelPosY",
    "RelSize",      "Rotation",     "Scale",        "ScaleFullScreen", "ScaleX",  "ScaleY",
    "SizeX",        "SizeY",        "TouchEnabled", "UseSmall",        "Visible", "ZOrder",
};

// The common attributes of one element, gathered in one walk of the sorted
// map beside the sorted key list instead of a search per key. get() answers
// as lookUp does.
class CommonKeys {
public:
    // Walks two sorted lists side by side and moves on in whichever has the smaller name. With
    // FrameName, ID and SizeX the key index first runs to ID, FrameName is skipped as smaller, ID
    // matches, and the index runs on to SizeX. Each step advances at least one list, so the walk
    // is as long as the two together at most.
    explicit CommonKeys(const AttributeMap& attributes) {
        int k = 0;
        for (auto it = attributes.begin(); it != attributes.end() && k < kCommonKeyCount;) {
            const int order = AttributeMap::compareNames(it->first, kCommonKeyNames[k]);
            if (order == 0) {
                // Keeps the address of the text in the map, not a copy. The map must not change
                // while this object is in use, which holds within applyCommonAttributes.
                m_values[k++] = &it->second;
                ++it;
            } else if (order < 0) {
                ++it;
            } else {
                ++k;
            }
        }
    }
    // Null when the element does not have the key.
    const std::string* find(CommonKey key) const { return m_values[key]; }

private:
    // Starts as nulls, so keys the walk passed over or never reached read as missing.
    const std::string* m_values[kCommonKeyCount] = {};
};

}  // namespace

// The order of the steps is part of the result. Absolute positions come before the relative ones
// that build on them, and the size comes before full-screen scaling, which divides by it. Missing
// keys mostly leave the node as its branch built it; the anchor point and the tag are the
// exceptions and are set either way.
void LayoutManager::applyCommonAttributes(engine::Node* node, const AttributeMap& attributes,
                                          const engine::Size2& reference, bool sizeStep) {
    const CommonKeys common(attributes);
    // Read in place: no copy of the values.
    const auto at = [&common](CommonKey key) { return common.find(key); };
    const std::string* v = nullptr;
    // 1, 2: anchor.
    if ((v = at(kIgnoreAnchorPoint))) node->ignoreAnchorPointForPosition(IsTrue(*v));
    {
        const std::string* x = at(kAnchorPointX);
        const std::string* y = at(kAnchorPointY);
        // Set even when neither key is written: a missing coordinate is 0, so an element that says
        // nothing is anchored at (0, 0) whatever its create call had chosen. A centred sprite
        // needs both keys at 0.5.
        node->setAnchorPoint(engine::Vec2(x ? GetFloat(*x) : 0.f, y ? GetFloat(*y) : 0.f));
    }

    // 3: absolute position.
    if ((v = at(kPosition))) {
        node->setPosition(layoutVec2(*v));
    } else {
        if ((v = at(kPositionX))) node->setPositionX(GetFloat(*v));
        if ((v = at(kPositionY))) node->setPositionY(GetFloat(*v));
    }
    // 4: relative offsets on top.
    if ((v = at(kRelPos))) {
        node->setPosition(ZurEvadi::getPosByRel(node->getPosition(), layoutVec2(*v), reference));
    } else {
        if ((v = at(kRelPosX)))
            node->setPositionX(ZurEvadi::getPosXByRel(node->getPositionX(), GetFloat(*v), reference.width));
        if ((v = at(kRelPosY)))
            node->setPositionY(ZurEvadi::getPosYByRel(node->getPositionY(), GetFloat(*v), reference.height));
    }

    // 5: size.
    if (sizeStep) {
        const std::string* x = at(kSizeX);
        const std::string* y = at(kSizeY);
        const std::string* rel = at(kRelSize);
        const engine::Size2 r = rel ? layoutSize2(*rel) : engine::Size2();
        // A fixed size needs both SizeX and SizeY; one alone is ignored here. With RelSize alone
        // the size is the product: {0.5, 0.25} of 960 x 640 gives 480 x 160. Without any usable
        // key the content size stays the control's own.
        if (x && y) {
            engine::Size2 size(GetFloat(*x), GetFloat(*y));
            if (rel)
                size = engine::Size2(ZurEvadi::getSizeXByRel(size.width, r.width, reference.width),
                                     ZurEvadi::getSizeYByRel(size.height, r.height, reference.height));
            node->setContentSize(size);
        } else if (rel) {
            node->setContentSize(engine::Size2(r.width * reference.width, r.height * reference.height));
        }
    }

    // 6: scale. Full screen covers (or, with "UseSmall", fits) the window;
    // a node without a width or height cannot be scaled to it.
    if ((v = at(kScaleFullScreen)) && IsTrue(*v)) {
        const engine::Size2 size = node->getContentSize();
        // Guards the divisions below. A node with no width or height keeps its scale, and since
        // this branch was chosen, Scale, ScaleX and ScaleY are not read for it.
        if (size.width != 0.f && size.height != 0.f) {
            const engine::Size2 win = engine::Stage::get().winSize();
            const float sx = win.width / size.width;
            const float sy = win.height / size.height;
            const std::string* small = at(kUseSmall);
            // One factor for both axes keeps the proportions. A 480 x 480 node in a 960 x 640
            // window has factors 2 and 1.33: the larger covers the window and runs over its
            // height, the smaller fits inside and leaves bars at the sides. Any UseSmall text
            // other than false chooses the smaller.
            const float s = (!small || *small == "false") ? std::max(sx, sy) : std::min(sx, sy);
            node->setScaleX(s);
            node->setScaleY(s);
        }
    } else if ((v = at(kScale))) {
        node->setScale(GetFloat(*v));
    } else {
        if ((v = at(kScaleX))) node->setScaleX(GetFloat(*v));
        if ((v = at(kScaleY))) node->setScaleY(GetFloat(*v));
    }

    // 7 to 9.
    if ((v = at(kRotation))) node->setRotation(GetFloat(*v));
    if ((v = at(kVisible))) node->setVisible(IsNotFalse(*v));
    // This order is what loadGenericChildren uses when it adds the node, unless the element also
    // has AddZOrder.
    if ((v = at(kZOrder))) node->setZOrder(GetInt(*v));

    // 10 to 12: by the node's protocols.
    if ((v = at(kColor))) {
        // The attribute is taken by nodes that offer the colour interface and passes without a
        // message on others, so a Color on a plain node does nothing.
        if (engine::ColorOpacity* rgba = dynamic_cast<engine::ColorOpacity*>(node)) {
            if (v->size() != 7)
                engine::Log::assertFailed("Color Format Error", __FILE__, "InitControl", __LINE__);
            rgba->setColor(GetTextColor(*v));
        }
    }
    if ((v = at(kTouchEnabled))) {
        if (engine::Layer* layer = dynamic_cast<engine::Layer*>(node)) layer->setTouchEnabled(IsNotFalse(*v));
    }
    if ((v = at(kBlendFunc))) {
        if (engine::Blending* blending = dynamic_cast<engine::Blending*>(node)) {
            // Set by GetBlendFunc when the text held at least two names. Otherwise the node keeps
            // its own blending instead of being given the fallback pair, and the log names the
            // text.
            bool valid = false;
            const engine::BlendPair blend = GetBlendFunc(*v, &valid);
            if (valid) {
                blending->setBlendFunc(blend);
            } else {
                engine::Log::print("LayoutManager::InitControl() BlendFunc \"%s\" needs two factor names",
                                   v->c_str());
            }
        }
    }

    // 13: the tag.
    node->setTag((v = at(kID)) ? GetInt(*v) : -999);
}

// The attribute maps and flags are keyed by addresses inside the documents, so they are emptied
// before the documents are deleted. Afterwards element pointers held elsewhere, such as those in
// NodeInfo records, are dead. It must not run during a load, which is still walking a document's
// elements.
void LayoutManager::Removecache() {
    m_attributeCache.clear();
    m_ownedDocuments.clear();
    for (auto& d : m_documents) delete d.second;
    m_documents.clear();
}

// --- lookups -------------------------------------------------------------------

bool LayoutManager::GetValue(const std::string& key, std::string& out, const AttributeMap& attributes,
                             const std::string& def) {
    // The same contract as lookUp, for callers with ordinary strings: out is written on both
    // paths, and the result tells the stored text from the default.
    auto it = attributes.find(key);
    if (it == attributes.end()) {
        out = def;
        return false;
    }
    out = it->second;
    return true;
}

// Fills a label from a format text and its arguments, with an upper bound in bytes. False means
// that the label was not touched, so its earlier text stays. The names where and path serve the
// log message.
bool LayoutManager::ApplyLabelFormat(engine::LabelTTF* label, const std::string& format,
                                     const ZurEvadi::FormatArg* args, size_t count, size_t maxBytes,
                                     const char* where, const std::string& path) {
    if (!label) return false;
    bool formatted = false;
    // The arguments are checked against the format before the text is used. A format that asks for
    // something else, perhaps after an edit of the layout file, ends in a log line and not in a
    // half-filled label.
    std::string text = ZurEvadi::formatChecked(format.c_str(), args, count, &formatted);
    if (!formatted) {
        engine::Log::print("%s() format \"%s\" of %s does not fit its arguments", where, format.c_str(), path.c_str());
        return false;
    }
    if (text.size() > maxBytes) {
        // Step back over continuation bytes to the lead byte of the cut character.
        size_t cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        // Everything from the cut on goes, so a character that does not fit is dropped whole. With
        // maxBytes 4 and two letters followed by a three-byte character, byte 4 and byte 3 are
        // continuations, byte 2 is the lead, and the text becomes the two letters.
        text.resize(cut);
    }
    label->setString(text);
    return true;
}

// Follows a path of tags downwards. For 3/12 the child tagged 3 is found first, then its child
// tagged 12 is the result. A part without leading digits reads as 0, so an empty path asks for the
// child with tag 0. A null start gives null.
engine::Node* LayoutManager::GetChildByID(const std::string& path, engine::Node* from) {
    const char* p = path.c_str();
    const char* end = p + path.size();
    while (from) {
        const char* slash = static_cast<const char*>(std::memchr(p, '/', static_cast<size_t>(end - p)));
        if (!slash) return from->getChildByTag(atoiClamped(p, end));
        // When no child has the tag, from becomes null and ends the loop, so a path that breaks
        // off halfway gives null and not the last node reached.
        from = from->getChildByTag(atoiClamped(p, slash));
        p = slash + 1;
    }
    return nullptr;
}

// --- factories -------------------------------------------------------------------

void LayoutManager::RegisterControlFactory(const char* name, CustomControlFactory* factory) {
    // Takes over the caller's reference to the factory, also when the name is null or already
    // taken: past this check the release at the end runs on each path. The caller must not release
    // it again or rely on the factory being alive after a refused registration.
    if (!factory) return;
    // The first registration of a name stays. The manager's constructor registers the client's own
    // controls, so a later attempt to use one of those names has no effect unless the old entry is
    // removed first.
    if (name && !m_factories->has(name)) m_factories->set(name, factory);
    factory->release();
}

// Drops the table's entry. Nodes the factory has already made are not touched, and elements of
// that name are no longer built through it.
void LayoutManager::UnRegisterControlFactory(const char* name) {
    if (name) m_factories->remove(name);
}

// The pointer still belongs to the table and is good until the name is unregistered or the manager
// is released. InitControl takes null as an unknown control.
CustomControlFactory* LayoutManager::GetControlFactory(const std::string& name) const {
    return static_cast<CustomControlFactory*>(m_factories->get(name));
}

// --- value syntaxes ----------------------------------------------------------------

engine::Color3B LayoutManager::GetTextColor(const std::string& text) {
    // The first character is skipped without being looked at, and the pairs start at 1, 3 and 5:
    // #FF8000 gives 255, 128, 0. Short text leaves the missing parts at 0, so #F gives 15, 0, 0.
    return engine::Color3B(hexPair(text, 1), hexPair(text, 3), hexPair(text, 5));
}

int LayoutManager::GetTextHAlign(const std::string& name) {
    // Exact, case-sensitive names. Left and unknown text both end at 0, so a misspelt alignment
    // shows as left. GetTextVAlign works alike, with Top as its 0.
    if (name == "Center") return 1;
    if (name == "Right") return 2;
    return 0;
}

int LayoutManager::GetTextVAlign(const std::string& name) {
    if (name == "Center") return 1;
    if (name == "Bottom") return 2;
    return 0;
}

unsigned LayoutManager::GetGLFlag(const std::string& name) {
    // The numbers are OpenGL's own blend factors and go to the blend call unchanged. A name
    // outside the list gives 0, which is the value of GL_ZERO.
    static const struct {
        const char* name;
        unsigned value;
    } kFlags[] = {
        {"GL_ZERO", 0},          {"GL_ONE", 1},
        {"GL_SRC_COLOR", 0x300}, {"GL_ONE_MINUS_SRC_COLOR", 0x301},
        {"GL_SRC_ALPHA", 0x302}, {"GL_ONE_MINUS_SRC_ALPHA", 0x303},
        {"GL_DST_ALPHA", 0x304}, {"GL_ONE_MINUS_DST_ALPHA", 0x305},
        {"GL_DST_COLOR", 0x306}, {"GL_ONE_MINUS_DST_COLOR", 0x307},
    };
    for (const auto& f : kFlags)
        if (name == f.name) return f.value;
    return 0;
}

engine::BlendPair LayoutManager::GetBlendFunc(const std::string& text, bool* valid) {
    std::vector<std::string> names;
    // Further names after the second are ignored. Validity speaks of the number of names, not of
    // whether they are known ones. GL_SRC_ALPHA and GL_ONE give the pair 0x302 and 1.
    const bool ok = ZurEvadi::splitWithForm(text, names) && names.size() >= 2;
    if (valid) *valid = ok;
    // Callers that pass no valid pointer get a usable pair in this case; the others can tell it
    // from a written one by the flag.
    if (!ok) return engine::kBlendDefault;
    return engine::BlendPair(static_cast<int>(GetGLFlag(names[0])), static_cast<int>(GetGLFlag(names[1])));
}

void LayoutManager::FilterBR(std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Looks for the two characters backslash and n and puts one line break in their place. The
        // length test lets a lone backslash at the very end through as it is, and a backslash
        // before another letter is copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    // Building a new text and swapping it in takes one walk, while erasing in place would move the
    // rest for each break found.
    text.swap(out);
}

std::string LayoutManager::GetLocalizedText(const std::string& value) {
    // Translation comes first and the breaks second, so the marks may stand in the translated text
    // as well as in the layout. The other order would look up a text with real line breaks in it
    // instead of the one written in the file.
    std::string text = CCLocalizedString(value.c_str(), value.c_str(), false);
    FilterBR(text);
    return text;
}

uint8_t LayoutManager::GetAlpha(const std::string& text) {
    // Alpha is written as a fraction: 0.5 becomes 127.5 and is cut to 127, and 1 becomes 255. The
    // test for not above zero also catches not-a-number, and both ends are settled before the
    // cast, which is undefined for a double outside the range of a byte.
    const double v = engine::leadingNumber(text) * 255.0;
    if (!(v > 0.0)) return 0;
    if (v >= 255.0) return 255;
    return static_cast<uint8_t>(v);
}

int LayoutManager::GetInt(const std::string& text) {
    // Reads the leading number and holds it between plus and minus kNumberLimit. Later sums of a
    // few layout numbers then have room to spare. The log line shows no more than 24 characters of
    // the text, so a very long attribute cannot flood it.
    const int v = engine::leadingInt(text.c_str());
    if (v >= -kNumberLimit && v <= kNumberLimit) return v;
    const int limit = v < 0 ? -kNumberLimit : kNumberLimit;
    engine::Log::print("LayoutManager::GetInt() %.24s out of range, clamped to %d", text.c_str(), limit);
    return limit;
}

float LayoutManager::GetFloat(const std::string& text) {
    // The range test is made on the double, before narrowing, so a huge number is clamped instead
    // of turning into infinity as a float.
    const double v = engine::leadingNumber(text);
    if (v >= -kNumberLimit && v <= kNumberLimit) return static_cast<float>(v);
    const int limit = v < 0 ? -kNumberLimit : kNumberLimit;
    engine::Log::print("LayoutManager::GetFloat() %.24s out of range, clamped to %d", text.c_str(), limit);
    return static_cast<float>(limit);
}

// --- elements: nodes, layers and special nodes --------------------------------------

engine::Node* LayoutManager::initNode(const std::string&, AttributeMap&, int&, engine::Node*, const engine::Size2&,
                                      bool&) {
    // Nothing is read here; position, size, tag and the rest come from the common step that
    // follows each built control.
    return engine::Node::create();
}

engine::Node* LayoutManager::initNodeRGBA(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                          const engine::Size2&, bool&) {
    engine::ColorNode* node = engine::ColorNode::create();
    if (!node) return nullptr;
    // The cascades are switched on so that the colour and opacity set on this node carry to its
    // descendants, which is the point of this element compared with CCNode.
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    std::string v;
    if (lookUp(attributes, "Alpha", v, "")) node->setOpacity(GetAlpha(v));
    return node;
}

engine::Node* LayoutManager::initLayer(const std::string&, AttributeMap&, int& priority, engine::Node*,
                                       const engine::Size2&, bool&) {
    engine::Layer* layer = engine::Layer::create();
    if (layer) layer->setTouchPriority(priority);
    return layer;
}

engine::Node* LayoutManager::initLayerColor(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                            const engine::Size2& reference, bool& sizeStep) {
    // The window is the starting size when SizeX and SizeY are not both written, so a bare element
    // makes a full-window backdrop. The pair replaces it, and RelSize is added to whichever of the
    // two applies.
    engine::Size2 size = engine::Stage::get().winSize();
    std::string x;
    std::string y;
    if (lookUp(attributes, "SizeX", x, "") && lookUp(attributes, "SizeY", y, ""))
        size = engine::Size2(static_cast<float>(GetInt(x)), static_cast<float>(GetInt(y)));
    std::string v;
    if (lookUp(attributes, "RelSize", v, "")) {
        const engine::Size2 r = layoutSize2(v);
        size = engine::Size2(size.width + r.width * reference.width, size.height + r.height * reference.height);
    }
    // White and opaque unless told otherwise. BgColor changes the three colour parts and leaves
    // alpha at 255; Alpha is read after it, so the two keys work together.
    engine::Color4B color(255, 255, 255, 255);
    if (lookUp(attributes, "BgColor", v, "")) {
        const engine::Color3B c = checkedColor(v);
        color = engine::Color4B(c.r, c.g, c.b, 255);
    }
    if (lookUp(attributes, "Alpha", v, "")) color.a = GetAlpha(v);
    // The size goes straight into create, with RelSize already counted in. The common step would
    // work it out again by its own rules and overwrite it.
    sizeStep = false;
    return engine::LayerColor::create(color, size.width, size.height);
}

engine::Node* LayoutManager::initFileNode(const std::string&, AttributeMap& attributes, int& priority,
                                          engine::Node*, const engine::Size2&, bool&) {
    std::string file;
    // Without a file name, or with one that is refused, there is nothing to include. The name is
    // joined to fixed folders below, so the check has to come before its first use.
    if (!lookUp(attributes, "FileName", file, "") || !isSafeFileName(file, "FileName")) return nullptr;
    std::string v;
    // The presence of the key decides, whatever its value. The SFileNode then receives the file
    // and priority itself, and this element is that wrapper node instead of the included root.
    if (lookUp(attributes, "UseClass", v, "")) {
        SFileNode* node = new SFileNode(file.c_str(), priority);
        node->autorelease();
        return node;
    }
    // Eager: the included root is this element's node.
    if (!m_includesBuilding.insert(file).second) {
        engine::Log::print("LayoutManager::InitControl() SFileNode \"%s\" includes itself, not built", file.c_str());
        return nullptr;
    }
    // The included root becomes this element's node, so InitControl applies the common attributes
    // twice: first those in the file, then those written here. Anchor point and tag are set in
    // either round, so the including element must repeat AnchorPointX, AnchorPointY and ID when
    // they matter. The null parent makes the file's root measure against the window.
    engine::Node* root = LoadFromFile(("xml/UI/Dialog/" + file).c_str(), priority, nullptr, nullptr);
    // The second folder is tried whenever the first gave no node, be it a missing file or one
    // whose root was not built.
    if (!root) root = LoadFromFile(("xml/Effect/" + file).c_str(), priority, nullptr, nullptr);
    // Taken out after both attempts, so the same file can be included again by a sibling. Only
    // nesting counts as a cycle.
    m_includesBuilding.erase(file);
    return root;
}

engine::Node* LayoutManager::initActionNode(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                            const engine::Size2&, bool&) {
    std::string v;
    // The number in ActionType chooses what is built; without the key there is no default, and the
    // element is left out.
    if (!lookUp(attributes, "ActionType", v, "")) return nullptr;
    return ActionFact::createAction(GetInt(v));
}

engine::Node* LayoutManager::initParticleSystem(const std::string&, AttributeMap& attributes, int&,
                                                engine::Node*, const engine::Size2&, bool&) {
    std::string file;
    if (!lookUp(attributes, "FileName", file, "") || !isSafeFileName(file, "FileName")) return nullptr;
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    if (!particles) return nullptr;
    std::string v;
    if (lookUp(attributes, "PositionType", v, "")) {
        int type = GetInt(v);
        // Brought into 0 to 2 before the cast, so that the enum cannot hold a value its users do
        // not expect. Values outside become 0.
        if (type < 0 || type > 2) type = 0;
        particles->setPositionType(static_cast<engine::ParticleSystem::PositionType>(type));
    }
    return particles;
}

engine::Node* LayoutManager::initRenderTexture(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                               const engine::Size2&, bool&) {
    const engine::Size2 win = engine::Stage::get().winSize();
    // The texture is as large as the window in whole units, whatever sizes the element names;
    // those act through the common step.
    engine::RenderTexture* texture =
        engine::RenderTexture::create(engine::clampToInt(win.width), engine::clampToInt(win.height));
    if (!texture) return nullptr;
    std::string v;
    // With no shader, or a refused name, the sprite keeps the program it was created with. The
    // name is joined to the shaders folder, so the check comes first.
    if (lookUp(attributes, "ShaderFile", v, "") && isSafeFileName(v, "ShaderFile")) {
        engine::Files& files = engine::Files::get();
        std::string fragment;
        // An unreadable file is reported and the empty source goes on. It cannot give a linked
        // program, so the check further down switches to the standard one and the texture can
        // still be drawn.
        if (!files.read(files.fullPath("shaders/" + v), fragment))
            engine::Log::print("LayoutManager::InitControl() cannot read shaders/%s", v.c_str());
        engine::ShaderProgram* program =
            engine::ShaderProgram::createWithSources(engine::ProgramStore::standardVertexSource(), fragment);
        // OpenGL fixes the attribute locations at link time, so the three names are bound before
        // link. Bound afterwards they would have no effect until another link, and vertices would
        // go to the wrong slots.
        program->addAttribute(engine::ShaderProgram::kAttribNamePosition, engine::ShaderProgram::kAttribPosition);
        program->addAttribute(engine::ShaderProgram::kAttribNameColor, engine::ShaderProgram::kAttribColor);
        program->addAttribute(engine::ShaderProgram::kAttribNameTexCoord, engine::ShaderProgram::kAttribTexCoord);
        program->link();
        checkGLError("InitControl", __LINE__);
        // Uniform locations exist once the program is linked, which is why they are fetched after
        // it.
        program->updateUniforms();
        checkGLError("InitControl", __LINE__);
        if (!program->isLinked()) {
            engine::Log::print("LayoutManager::InitControl() shaders/%s did not link, the standard program is used",
                               v.c_str());
            program = engine::ProgramStore::get().programForKey(engine::ProgramStore::kPositionTextureColor);
        }
        if (program) texture->getSprite()->setShaderProgram(program);
    }
    // The default is true, so v holds usable text whether or not the key is written, and the
    // result of the lookup does not matter.
    lookUp(attributes, "AutoDraw", v, "true");
    texture->setAutoDraw(IsTrue(v));
    // This is the anchor of the sprite inside the render texture. The anchor of the node itself is
    // set by the common step and is a different one.
    texture->getSprite()->setAnchorPoint(engine::Vec2(0.f, 1.f));
    texture->setClearFlags(engine::RenderTexture::kClearColor);
    return texture;
}

engine::Node* LayoutManager::initLinePanel(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                           const engine::Size2& reference, bool& sizeStep) {
    std::string x;
    std::string y;
    std::string rel;
    const bool both = lookUp(attributes, "SizeX", x, "") && lookUp(attributes, "SizeY", y, "");
    const bool hasRel = lookUp(attributes, "RelSize", rel, "");
    const engine::Size2 r = hasRel ? layoutSize2(rel) : engine::Size2();
    engine::Size2 size;
    if (both) size = engine::Size2(GetFloat(x), GetFloat(y));
    if (hasRel) size = engine::Size2(size.width + r.width * reference.width, size.height + r.height * reference.height);
    // One zero side is allowed, as for a straight line; with both at zero there is nothing to draw
    // and no panel is made. This is tested after RelSize has been added, so a panel sized by
    // RelSize alone passes.
    if (size.width == 0.f && size.height == 0.f) return nullptr;
    std::string frame;
    if (!lookUp(attributes, "FrameName", frame, "")) return nullptr;
    std::string v;
    const engine::Rect2 inset = lookUp(attributes, "InsetRect", v, "") ? layoutRect2(v) : engine::Rect2();
    LinePanel* panel = LinePanel::create(frame, inset, size);
    if (!panel) return nullptr;
    if (lookUp(attributes, "Margin", v, "")) panel->setMargin(GetInt(v));
    // Called once the margin is in, so the panel is arranged with its final settings.
    panel->updateLayout();
    sizeStep = false;
    return panel;
}

// A topmost pop-up layer takes -127 for itself and its subtree.
engine::Node* LayoutManager::initPopupLayer(const std::string&, AttributeMap& attributes, int& priority, engine::Node*,
                                            const engine::Size2&, bool&) {
    PopupLayer* layer = PopupLayer::create();
    if (!layer) return nullptr;
    std::string v;
    lookUp(attributes, "Topmost", v, "true");
    // Written to the caller's variable, which is how the whole subtree gets the value: the first
    // level of children is loaded with -128. It replaces the inherited priority and any
    // AddPriority. The comparison is with the exact text true, and true is also the default, so a
    // layer that should keep its place must say otherwise.
    if (v == "true") priority = -127;
    layer->setPriority(priority);
    lookUp(attributes, "TouchFullMode", v, "true");
    layer->setTouchFullMode(v == "true");
    lookUp(attributes, "SwallowsTouches", v, "true");
    layer->setSwallowsTouches(v == "true");
    return layer;
}

engine::Node* LayoutManager::initPageScroller(const std::string&, AttributeMap& attributes, int& priority,
                                              engine::Node*, const engine::Size2&, bool&) {
    SPageScroller* pager = SPageScroller::create();
    if (!pager) return nullptr;
    pager->setTouchPriority(priority);
    std::string v;
    lookUp(attributes, "UpdatePos", v, "true");
    // On unless the key holds something other than the exact text true.
    pager->setUpdatePosition(v == "true");
    return pager;
}

// The view sizes itself; its first child becomes the map.
engine::Node* LayoutManager::initDragView(const std::string&, AttributeMap& attributes, int& priority, engine::Node*,
                                          const engine::Size2&, bool& sizeStep) {
    DragView* view = DragView::create();
    if (!view) return nullptr;
    view->setTouchPriority(priority);
    std::string v;
    if (lookUp(attributes, "TouchMode", v, "")) {
        // Other texts match neither line and leave the view's own mode in place, without a
        // message.
        if (v == "AllAtOnce") view->setTouchMode(engine::Layer::TouchMode::AllAtOnce);
        if (v == "OneByOne") view->setTouchMode(engine::Layer::TouchMode::OneByOne);
    }
    sizeStep = false;
    return view;
}

engine::Node* LayoutManager::initSpaceGridBack(const std::string&, AttributeMap&, int&, engine::Node*,
                                               const engine::Size2&, bool&) {
    return SpaceGridBack::create();
}

engine::Node* LayoutManager::initTiledMap(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                          const engine::Size2&, bool&) {
    std::string file;
    if (!lookUp(attributes, "FileName", file, "") || !isSafeFileName(file, "FileName")) return nullptr;
    engine::TileMap* map = engine::TileMap::create(file);
    if (!map) return nullptr;
    std::string v;
    if (lookUp(attributes, "CenterScreen", v, "") && IsTrue(v)) {
        const engine::Size2 w = engine::Stage::get().winSize();
        const engine::Size2 s = map->getContentSize();
        // An empty map has no scale that could fill the window, and the division would fail, so it
        // stays where it is.
        if (s.width > 0.f && s.height > 0.f) {
            // Scales by width first and by height when that leaves a gap, so the map covers the
            // window. In a 960 x 640 window a 1000 x 1000 map gets 0.96; a 2000 x 500 one would be
            // 240 high at 0.48 and gets 1.28 instead.
            float scale = w.width / s.width;
            if (s.height * scale < w.height) scale = w.height / s.height;
            map->setScale(scale);
            // Half the window less half the scaled map puts the map's corner so that its middle is
            // on the window's middle, which counts on the anchor (0, 0) the common step sets by
            // default. A further 100 * scale is taken off y: for the 1000 x 1000 map the position
            // is (0, 320 - 480 - 96) = (0, -256). A Position attribute replaces it.
            map->setPosition(engine::Vec2(w.width / 2 - s.width * scale / 2,
                                          w.height / 2 - s.height * scale / 2 - 100 * scale));
        } else {
            engine::Log::print("LayoutManager::InitControl() CCTMXTiledMap %s is empty, not centred", file.c_str());
        }
    }
    return map;
}

engine::Node* LayoutManager::initSpaceDynamicBg(const std::string&, AttributeMap& attributes, int&,
                                                engine::Node*, const engine::Size2& reference, bool& sizeStep) {
    engine::Size2 size;
    // Here one of the three keys is enough, unlike the controls that need SizeX and SizeY
    // together. The parts add up and a missing one is 0: RelSize {0.5, 1} of 960 x 640 with SizeX
    // 100 gives 580 x 640.
    bool any = false;
    std::string v;
    if (lookUp(attributes, "RelSize", v, "")) {
        const engine::Size2 r = layoutSize2(v);
        size = engine::Size2(r.width * reference.width, r.height * reference.height);
        any = true;
    }
    if (lookUp(attributes, "SizeX", v, "")) {
        size.width += static_cast<float>(GetInt(v));
        any = true;
    }
    if (lookUp(attributes, "SizeY", v, "")) {
        size.height += static_cast<float>(GetInt(v));
        any = true;
    }
    if (!any) return nullptr;
    SpaceDynamicBg* background =
        SpaceDynamicBg::create(engine::clampToInt(size.width), engine::clampToInt(size.height));
    if (!background) return nullptr;
    sizeStep = false;
    if (lookUp(attributes, "MaskColor", v, "")) background->setMaskColor(checkedColor(v));
    return background;
}

engine::Node* LayoutManager::initClippingNode(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                              const engine::Size2&, bool&) {
    engine::ClippingNode* clipper = engine::ClippingNode::create();
    if (!clipper) return nullptr;
    std::string corners[4];
    const char* keys[4] = {"BottomLeft", "BottomRight", "TopRight", "TopLeft"};
    bool all = true;
    // The lookup stands before all in the condition, so each corner is read even after one was
    // missing. The rectangle is used when the four are there; otherwise the clipper has no stencil
    // yet.
    for (int i = 0; i < 4; ++i) all = lookUp(attributes, keys[i], corners[i], "") && all;
    if (all) {
        engine::Vec2 points[4];
        // The corners go in as listed in keys, bottom left, bottom right, top right, top left,
        // which runs round the outline. Another order would cross the polygon over itself.
        for (int i = 0; i < 4; ++i) points[i] = layoutVec2(corners[i]);
        engine::DrawNode* stencil = engine::DrawNode::create();
        stencil->clear();
        const engine::Color4F white(1.f, 1.f, 1.f, 1.f);
        stencil->drawPolygon(points, 4, white, 1.f, white);
        // A stencil child named by StencilNodeID or StencilPolygonNodeID is set later, when the
        // children are loaded, and then takes the place of this one.
        clipper->setStencil(stencil);
    }
    std::string v;
    if (lookUp(attributes, "AlphaThreshold", v, "")) clipper->setAlphaThreshold(GetFloat(v));
    if (lookUp(attributes, "Inverted", v, "")) clipper->setInverted(IsTrue(v));
    return clipper;
}

// --- elements: lists, menus and sliders ----------------------------------------------

namespace {

// The list size rule: "SizeX" and "SizeY" (both), plus "RelSize" x R in
// floating point, cut toward zero. False when one of the two is missing.
bool listSize(const AttributeMap& attributes, const engine::Size2& reference, int& width, int& height) {
    std::string x;
    std::string y;
    // Both outputs are left alone on failure, and the list is not built. RelSize by itself is not
    // enough here.
    if (!(lookUp(attributes, "SizeX", x, "") && lookUp(attributes, "SizeY", y, ""))) return false;
    float w = static_cast<float>(LayoutManager::GetInt(x));
    float h = static_cast<float>(LayoutManager::GetInt(y));
    std::string rel;
    // Added in floating point and cut once at the end. SizeX 200, SizeY 100 and RelSize {0.1, 0.5}
    // of 960 x 640 give about 200 + 96 = 296 and 100 + 320 = 420.
    if (lookUp(attributes, "RelSize", rel, "")) {
        const engine::Size2 r = layoutSize2(rel);
        w += r.width * reference.width;
        h += r.height * reference.height;
    }
    // Held to the layout number range: the lists work out their masks and
    // rows from these in ints.
    width = static_cast<int>(heldComponent(w));
    height = static_cast<int>(heldComponent(h));
    return true;
}

// "Type", "ScrollEnabled", "ShowArcScrollBar" with "ScrollBarOffsetX" and
// "EnableMask" of every list; the direction first.
void readListDirection(SScrollView* view, const AttributeMap& attributes) {
    std::string v;
    // Unknown text leaves the list in its own direction. The callers read this ahead of the margin
    // and the scroll bar.
    if (lookUp(attributes, "Type", v, "")) {
        if (v == "Vertical") view->setDirectory(SScrollView::kVertical);
        if (v == "Horizontal") view->setDirectory(SScrollView::kHorizontal);
    }
}

void readListScrollBar(SScrollView* view, const AttributeMap& attributes, const char* thumb,
                       const char* back) {
    std::string v;
    // No bar unless the key is there and true. The offset is read after that and is 0 by default.
    if (!lookUp(attributes, "ShowArcScrollBar", v, "") || !LayoutManager::IsTrue(v)) return;
    lookUp(attributes, "ScrollBarOffsetX", v, "0");
    // The frame names come from the caller because the plain scale-9 list uses other images than
    // the radio lists and the SButtonList.
    view->setScroll(thumb, back, LayoutManager::GetInt(v), true);
    view->setScrollType(SScrollView::kScrollBar);
}

}  // namespace

engine::Node* LayoutManager::initScale9ButtonList(const std::string& name, AttributeMap& attributes,
                                                  int& priority, engine::Node*,
                                                  const engine::Size2& reference, bool& sizeStep) {
    int width = 0;
    int height = 0;
    if (!listSize(attributes, reference, width, height)) return nullptr;
    // The table sends both list names here, and the element name tells which one to build.
    const bool radio = name == "SScale9RadioButtonList";
    // In the radio case both pointers refer to one object, and the second gives access to the
    // setters the plain list lacks. In the plain case radioList is null, so its uses below are all
    // behind the radio test.
    SScale9RadioButtonList* radioList = radio ? SScale9RadioButtonList::create(width, height) : nullptr;
    SScale9ButtonList* list = radio ? radioList : SScale9ButtonList::create(width, height);
    if (!list) return nullptr;
    list->setPriority(priority);
    sizeStep = false;
    std::string v;
    readListDirection(list, attributes);
    // Negative margins become 0 before the cast. As an unsigned number -1 would be 4294967295 and
    // push the rows out of sight.
    if (lookUp(attributes, "Margin", v, "")) list->setMargin(static_cast<unsigned>(std::max(0, GetInt(v))));
    // Set before there are rows: the children are loaded after this function has returned, and the
    // list needs to know the wanted ID while they are being added.
    if (radio && lookUp(attributes, "SelectedID", v, "")) radioList->setDefaultSelectedID(GetInt(v));
    if (lookUp(attributes, "ScrollEnabled", v, "")) list->setScrollEnabled(IsTrue(v));
    readListScrollBar(list, attributes, radio ? "scrollbar1_thumb.png" : "slider_1.png",
                      radio ? "scrollbar1_back.png" : "slider_2.png");
    if (radio) {
        if (lookUp(attributes, "LinkNode", v, "")) radioList->setLinkNode(IsTrue(v));
        if (lookUp(attributes, "LinkGroupID", v, "")) radioList->setLinkGroupID(GetInt(v));
        if (lookUp(attributes, "CallbackAways", v, "")) radioList->setCallbackAways(IsTrue(v));
    }
    if (lookUp(attributes, "EnableMask", v, "")) list->setEnableMask(IsTrue(v));
    if (lookUp(attributes, "IgnoreFirstLineMargin", v, "")) list->setIgnoreFirstLineMargin(IsTrue(v));
    if (lookUp(attributes, "IndependentFirstLineMargin", v, ""))
        list->setIndependentFirstLineMargin(GetInt(v));
    return list;
}

// The engine's slider; "MaxVlaue" is the maximum's key as the files spell it.
engine::Node* LayoutManager::initControlSlider(const std::string&, AttributeMap& attributes, int& priority,
                                               engine::Node*, const engine::Size2&, bool&) {
    std::string background;
    std::string progress;
    std::string thumb;
    // Three frames are required, and without one of them no slider is made. The keys are spelled
    // as the code has them, ProccessFrameName among them; correcting a spelling here would stop
    // existing files from matching.
    if (!(lookUp(attributes, "BGFrameName", background, "") &&
          lookUp(attributes, "ProccessFrameName", progress, "") &&
          lookUp(attributes, "ThumbFrameName", thumb, "")))
        return nullptr;
    engine::Sprite* backgroundSprite = ZurEvadi::createSprite(background);
    engine::Sprite* progressSprite = ZurEvadi::createSprite(progress);
    engine::Sprite* thumbSprite = ZurEvadi::createSprite(thumb);
    engine::ControlSlider* slider =
        engine::ControlSlider::create(backgroundSprite, progressSprite, thumbSprite);
    if (!slider) return nullptr;
    float minimum = 0.f;
    float maximum = 0.f;
    std::string lo;
    std::string hi;
    // The limits count as a pair. If one is missing both stay 0, and the slider has an empty
    // range.
    if (lookUp(attributes, "MinValue", lo, "") && lookUp(attributes, "MaxVlaue", hi, "")) {
        minimum = GetFloat(lo);
        maximum = GetFloat(hi);
    }
    std::string v;
    const float value = lookUp(attributes, "DefValue", v, "") ? GetFloat(v) : 0.f;
    slider->setEnabled(true);
    // The limits go in ahead of the value, so that the value meets the final range and not the one
    // the slider was created with.
    slider->setMinimumValue(minimum);
    slider->setMaximumValue(maximum);
    slider->setValue(value);
    slider->setTouchPriority(priority);
    return slider;
}

engine::Node* LayoutManager::initScale9ControlSlider(const std::string&, AttributeMap& attributes,
                                                     int& priority, engine::Node*, const engine::Size2&,
                                                     bool&) {
    std::string x;
    std::string y;
    std::string cap;
    std::string fill;
    std::string thumb;
    // Five keys are needed. sizeStep is not changed, so SizeX and SizeY are applied again by the
    // common step as the content size.
    if (!(lookUp(attributes, "SizeX", x, "") && lookUp(attributes, "SizeY", y, "") &&
          lookUp(attributes, "CornerFrameName", cap, "") && lookUp(attributes, "MiddleFrameName", fill, "") &&
          lookUp(attributes, "ThumbFrameName", thumb, "")))
        return nullptr;
    Scale9ControlSlider* slider =
        Scale9ControlSlider::create(GetInt(x), GetInt(y), cap.c_str(), fill.c_str(), thumb.c_str());
    if (!slider) return nullptr;
    int minimum = 0;
    int maximum = 0;
    std::string lo;
    std::string hi;
    // The maximum's key is spelled MaxValue here, unlike in initControlSlider. This slider works
    // in whole numbers, so the limits and the value are read as ints.
    if (lookUp(attributes, "MinValue", lo, "") && lookUp(attributes, "MaxValue", hi, "")) {
        minimum = GetInt(lo);
        maximum = GetInt(hi);
    }
    std::string v;
    const int value = lookUp(attributes, "DefValue", v, "") ? GetInt(v) : 0;
    if (lookUp(attributes, "TextColor", v, "")) slider->setTipTextColor(checkedColor(v));
    // Without the key the tip text is off: the lookup's result is part of the condition, so the
    // cleared text is not even tested.
    slider->setShowTipText(lookUp(attributes, "ShowText", v, "") && IsTrue(v));
    if (lookUp(attributes, "FontSize", v, "")) slider->setTextFontSize(GetInt(v));
    slider->setEnabled(true);
    slider->setMinimumValue(minimum);
    slider->setMaximumValue(maximum);
    slider->setValue(value);
    slider->setTouchPriority(priority);
    slider->setCustomTouchHeight(50);
    return slider;
}

// "CustomRect" only on the plain list; the radio keys only on the radio one.
engine::Node* LayoutManager::initButtonList(const std::string& name, AttributeMap& attributes, int& priority,
                                            engine::Node*, const engine::Size2& reference, bool& sizeStep) {
    int width = 0;
    int height = 0;
    if (!listSize(attributes, reference, width, height)) return nullptr;
    // One builder for the plain and the radio list again, told apart by name. CallbackAways and
    // the two first-line margins are read for the scale-9 lists and have no effect on these.
    const bool radio = name == "SRadioButtonList";
    SRadioButtonList* radioList = radio ? SRadioButtonList::create(width, height) : nullptr;
    SButtonList* list = radio ? radioList : SButtonList::create(width, height);
    if (!list) return nullptr;
    list->setPriority(priority);
    // The list took its size in create with RelSize counted in, so the common step is told to keep
    // off.
    sizeStep = false;
    std::string v;
    if (!radio && lookUp(attributes, "CustomRect", v, "")) {
        const engine::Rect2 r = layoutRect2(v);
        list->setCustomRect(r.origin.x, r.origin.y, r.size.width, r.size.height);
    }
    readListDirection(list, attributes);
    if (lookUp(attributes, "Margin", v, "")) list->setMargin(static_cast<unsigned>(std::max(0, GetInt(v))));
    if (radio && lookUp(attributes, "SelectedID", v, "")) radioList->setDefaultSelectedID(GetInt(v));
    if (lookUp(attributes, "ScrollEnabled", v, "")) list->setScrollEnabled(IsTrue(v));
    readListScrollBar(list, attributes, "scrollbar1_thumb.png", "scrollbar1_back.png");
    if (radio) {
        if (lookUp(attributes, "LinkNode", v, "")) radioList->setLinkNode(IsTrue(v));
        if (lookUp(attributes, "LinkGroupID", v, "")) radioList->setLinkGroupID(GetInt(v));
    }
    if (lookUp(attributes, "EnableMask", v, "")) list->setEnableMask(IsTrue(v));
    return list;
}

// A vertical bar over 0..100 at 100; the element's priority is not passed.
engine::Node* LayoutManager::initScrollBar(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                           const engine::Size2&, bool&) {
    std::string x;
    std::string y;
    std::string frame;
    if (!(lookUp(attributes, "SizeX", x, "") && lookUp(attributes, "SizeY", y, "") &&
          lookUp(attributes, "FrameName", frame, "")))
        return nullptr;
    std::string back;
    const bool hasBack = lookUp(attributes, "BackFrameName", back, "");
    // The default insets, used when InsetRect is not written; the written rectangle replaces all
    // four numbers.
    engine::Rect2 insets(8.f, 20.f, 1.f, 1.f);
    std::string v;
    if (lookUp(attributes, "InsetRect", v, "")) insets = layoutRect2(v);
    // The background is optional, and null tells the bar that there is none, which an empty name
    // would not.
    ScrollBar* bar = ScrollBar::create(GetInt(x), GetInt(y), frame.c_str(), false,
                                       hasBack ? back.c_str() : nullptr, insets);
    if (!bar) return nullptr;
    lookUp(attributes, "Step", v, "1");
    bar->setValueStep(GetInt(v));
    // A stand-alone bar shows this range. For a linked one linkScrollBar later puts the view's own
    // limits and position in its place.
    bar->setRang(0, 100);
    bar->setValue(100);
    // The tag of the sibling this bar should follow. It is merely noted here, as the bar has no
    // siblings until it is added to its parent.
    if (lookUp(attributes, "LinkID", v, "")) bar->setLinkID(GetInt(v));
    return bar;
}

// The menu and its subtree take -200 whatever the layout's priority; its
// items are the "MenuItem" children, built by applyMenu after them.
engine::Node* LayoutManager::initPopMenu(const std::string&, AttributeMap& attributes, int& priority,
                                         engine::Node*, const engine::Size2&, bool& sizeStep) {
    std::string x;
    std::string y;
    if (!(lookUp(attributes, "SizeX", x, "") && lookUp(attributes, "SizeY", y, ""))) return nullptr;
    SSPopMenu* menu = SSPopMenu::create(GetInt(x), GetInt(y));
    if (!menu) return nullptr;
    sizeStep = false;
    // Written through the reference, so loadChildren hands -201 to the first level below the menu.
    // The value replaces what the parents and AddPriority had given.
    priority = kPopMenuPriority;
    menu->setTouchPriority(kPopMenuPriority);
    std::string v;
    if (lookUp(attributes, "ScrollEnabled", v, "")) menu->setMenuScrollable(IsTrue(v));
    // The title goes to the menu as written, without the translation that item texts get in
    // readItem.
    if (lookUp(attributes, "Text", v, "")) menu->setTitle(v.c_str());
    if (lookUp(attributes, "FontColor", v, "")) menu->setTitleColor(GetTextColor(v));
    return menu;
}

// Fixed frames and insets; the items are the "Item" children.
engine::Node* LayoutManager::initComboBox(const std::string&, AttributeMap& attributes, int& priority,
                                          engine::Node*, const engine::Size2&, bool&) {
    std::string x;
    std::string y;
    if (!(lookUp(attributes, "SizeX", x, "") && lookUp(attributes, "SizeY", y, ""))) return nullptr;
    std::string v;
    // The list opens above the box unless the key is written and not true.
    const bool above = lookUp(attributes, "ShowPopupOnTop", v, "") ? IsTrue(v) : true;
    const int offset = lookUp(attributes, "TextLeftOffset", v, "") ? GetInt(v) : 0;
    lookUp(attributes, "ArrowAlign", v, "Left");
    // Anything but the exact text Right puts the arrow on the left, the default included.
    const bool arrowAtRight = v == "Right";
    ComboBox* box = ComboBox::create(
        GetInt(x), GetInt(y), "combox_arrow.png", "combox_textfield.png", engine::Rect2(20.f, 20.f, 1.f, 1.f),
        "NullFrame.png", engine::Rect2(0.f, 0.f, 1.f, 1.f), priority, above, arrowAtRight, offset);
    if (!box) return nullptr;
    if (lookUp(attributes, "TextFieldFontColor", v, "")) box->setTextFieldFontColor(GetTextColor(v));
    return box;
}

// --- container children ----------------------------------------------------------------

void LayoutManager::loadChildren(const TiXmlElement* element, engine::Node* node, engine::Node* parent,
                                 int priority, NodeInfoList* list, NodeInfo* info) {
    // Ends the recursion for elements without child elements; comments and text between the tags
    // do not count.
    if (!element->FirstChildElement()) return;
    const std::string& name = element->ValueStr();
    // The containers with their own kind of children are picked by element name. Their loaders
    // return false, before touching a child, when the node is not of the class the name promises,
    // as can happen when a factory built it. The children are then loaded like those of a plain
    // node, so none is handled twice.
    if (name == "SButtonList" || name == "SRadioButtonList") {
        if (loadButtonListChildren(element, node, priority, list, info)) return;
    } else if (name == "SScale9ButtonList" || name == "SScale9RadioButtonList") {
        if (loadScale9ListChildren(element, node, priority, list, info)) return;
    } else if (name == "SSPopMenu") {
        if (loadPopMenuChildren(element, node, parent, priority, list, info)) return;
    } else if (name == "ComboBox") {
        if (loadComboBoxChildren(element, node, parent, priority, list, info)) return;
    } else if (name == "DragView") {
        if (loadDragViewChildren(element, node, priority, list, info)) return;
    } else if (name == "CCClippingNode") {
        if (loadClippingChildren(element, node, priority, list, info)) return;
    }
    loadGenericChildren(element, node, priority, list, info);
}

void LayoutManager::loadGenericChildren(const TiXmlElement* element, engine::Node* node, int priority,
                                        NodeInfoList* list, NodeInfo* info) {
    size_t count = 0;
    for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        ++count;
    // Makes room in one go for the children about to come. Action elements are counted too, so the
    // room may be a little more than needed.
    if (count > 1) node->reserveChildren(node->getChildrenCount() + count);
    std::string zText;
    for (const TiXmlElement* child = element->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        if (std::strcmp(child->Value(), "CCAction") == 0) {
            // Tagged with the holder's "ID", not the action element's.
            engine::Action* action = LoadAction(child, node);
            if (!action) continue;
            const char* id = element->Attribute("ID");
            // The same -999 that a node without ID gets as its tag. Code that wants to stop the
            // action later finds it by the holder's number.
            action->setTag(id ? GetInt(id) : -999);
            node->runAction(action);
            continue;
        }
        // One less per level, so a child's priority number is below its parent's. Passing the node
        // as parent makes its content size available to UseParentRel.
        engine::Node* childNode = LoadNode(child, priority - 1, node, list, info, &zText);
        if (!childNode) continue;
        // AddZOrder takes precedence; without it the order is the one the ZOrder attribute left on
        // the child, or the control's own.
        node->addChild(childNode, zText.empty() ? childNode->getZOrder() : GetInt(zText));
        // Done after addChild, because the search for the linked sibling runs through the holder's
        // children and stops at the bar. A view must therefore come before its bar in the file.
        if (std::strcmp(child->Value(), "ScrollBar") == 0)
            linkScrollBar(node, dynamic_cast<ScrollBar*>(childNode));
    }
}

namespace {
// List rows: at (0, 0) laid out by the list, elsewhere kept where they are;
// other nodes scroll with the rows. `load` builds a child element,
// `addButton(rows, button, laidOut, at)` adds a plain row.
template <class List, class RadioList, class Button, class Toggle, class Load, class AddButton>
bool loadListRows(const TiXmlElement* element, engine::Node* node, const char* radioName, Load load,
                  AddButton addButton) {
    // The element name and the class of the node must agree. For a radio list both casts have to
    // succeed, since rows go in through one pointer and other nodes through the other.
    const bool radio = std::strcmp(element->Value(), radioName) == 0;
    List* rows = dynamic_cast<List*>(node);
    RadioList* radioRows = radio ? dynamic_cast<RadioList*>(node) : nullptr;
    if (!rows || (radio && !radioRows)) {
        engine::Log::print("LayoutManager::LoadNode() %s is not built as its list, children added as nodes",
                           element->Value());
        return false;
    }
    for (const TiXmlElement* child = element->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        engine::Node* childNode = load(child);
        if (!childNode) continue;
        const engine::Vec2 at = childNode->getPosition();
        // The exact position (0, 0), which is what an element without position keys normally has,
        // means that the list places the row. A row meant to be fixed at the origin cannot be told
        // from that and is laid out too.
        const bool laidOut = at.x == 0.f && at.y == 0.f;
        if (radio) {
            // A radio list takes toggle buttons as its rows. A button of another class in it is
            // not a choice and goes on to addNode; in a plain list the test is for the general
            // button class instead.
            if (Toggle* toggle = dynamic_cast<Toggle*>(childNode)) {
                if (laidOut)
                    radioRows->addRadioButton(toggle);
                else
                    radioRows->addRadioButton(toggle, at);
                continue;
            }
        } else if (Button* button = dynamic_cast<Button*>(childNode)) {
            addButton(rows, button, laidOut, at);
            continue;
        }
        // For labels, pictures and other nodes that are not rows, which thus move with the content
        // instead of staying over it.
        rows->addNode(childNode);
    }
    return true;
}
}  // namespace

bool LayoutManager::loadButtonListChildren(const TiXmlElement* element, engine::Node* node, int priority,
                                           NodeInfoList* list, NodeInfo* info) {
    // Binds the shared row loop to the SButton family. The lambdas capture by reference, which is
    // fine because they are called within this call. AddZOrder is not asked for, hence the null as
    // last argument of LoadNode.
    return loadListRows<SButtonList, SRadioButtonList, SButton, SToggleButton>(
        element, node, "SRadioButtonList",
        [&](const TiXmlElement* child) { return LoadNode(child, priority - 1, node, list, info, nullptr); },
        [](SButtonList* rows, SButton* button, bool laidOut, const engine::Vec2& at) {
            if (laidOut)
                rows->addButton(button, true, nullptr, nullptr);
            else
                rows->addButton(button, at, true);
        });
}

bool LayoutManager::loadScale9ListChildren(const TiXmlElement* element, engine::Node* node, int priority,
                                           NodeInfoList* list, NodeInfo* info) {
    // The same loop for the scale-9 family. It needs its own adder because addButton takes one
    // argument more here for a row laid out by the list.
    return loadListRows<SScale9ButtonList, SScale9RadioButtonList, SScale9Button, SScale9ToggleButton>(
        element, node, "SScale9RadioButtonList",
        [&](const TiXmlElement* child) { return LoadNode(child, priority - 1, node, list, info, nullptr); },
        [](SScale9ButtonList* rows, SScale9Button* button, bool laidOut, const engine::Vec2& at) {
            if (laidOut)
                rows->addButton(button, true, nullptr, nullptr, -1);
            else
                rows->addButton(button, at, true);
        });
}

namespace {
// An item description: "ID" and "Text" both, else nothing (false).
bool readItem(const TiXmlElement* child, AttributeMap& attributes, int& id, std::string& text) {
    // Item elements never become nodes, so their attributes are read into the caller's map and not
    // through the cache. The caller goes on to read its own keys from that map.
    for (const TiXmlAttribute* a = child->FirstAttribute(); a; a = a->Next())
        attributes[a->Name()] = a->Value();
    std::string idText;
    if (!(lookUp(attributes, "ID", idText, "") && lookUp(attributes, "Text", text, ""))) return false;
    id = LayoutManager::GetInt(idText);
    // Translated without turning break marks into line breaks, so an item stays on one line.
    text = CCLocalizedString(text.c_str(), text.c_str(), false);
    return true;
}
}  // namespace

// "MenuItem" children are recorded items; other children are built beside
// the menu (on its parent) and added to it. The panel is built only when
// there are items: a menu without any shows nothing and builds nothing.
bool LayoutManager::loadPopMenuChildren(const TiXmlElement* element, engine::Node* node, engine::Node* parent,
                                        int priority, NodeInfoList* list, NodeInfo* info) {
    SSPopMenu* menu = dynamic_cast<SSPopMenu*>(node);
    // Nothing has been loaded at this point, so returning false lets loadChildren treat the
    // children in the ordinary way.
    if (!menu) return false;
    int items = 0;
    for (const TiXmlElement* child = element->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        if (std::strcmp(child->Value(), "MenuItem") == 0) {
            AttributeMap attributes;
            int id = 0;
            std::string text;
            // An item without ID or Text is passed over and not counted. A menu whose items are
            // all incomplete is treated like one without items.
            if (!readItem(child, attributes, id, text)) continue;
            std::string frame;
            std::string insets;
            lookUp(attributes, "FrameName", frame, "");
            // The zero rectangle is the default in text form, so that the one call to layoutRect2
            // below covers both cases.
            lookUp(attributes, "InsetRect", insets, "{{0,0},{0,0}}");
            menu->addMenuItem(id, text.c_str(), nullptr, nullptr, -1, frame.c_str(),
                              layoutRect2(insets));
            ++items;
            continue;
        }
        // The menu's parent is the reference for UseParentRel here, not the menu itself. It may be
        // null when the menu is the root, and the child then measures against the window. The
        // child is still added to the menu.
        engine::Node* childNode = LoadNode(child, priority - 1, parent, list, info, nullptr);
        if (childNode) menu->addChild(childNode);
    }
    // Called once after the loop, when the items are known, so that the panel is laid out for
    // their final number.
    if (items > 0) menu->applyMenu();
    return true;
}

// "Item" children are the box's entries; other children are built beside
// it and added to it.
bool LayoutManager::loadComboBoxChildren(const TiXmlElement* element, engine::Node* node,
                                         engine::Node* parent, int priority, NodeInfoList* list,
                                         NodeInfo* info) {
    ComboBox* box = dynamic_cast<ComboBox*>(node);
    if (!box) return false;
    for (const TiXmlElement* child = element->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        if (std::strcmp(child->Value(), "Item") == 0) {
            AttributeMap attributes;
            int id = 0;
            std::string text;
            // Entries keep the order of the file. Incomplete ones are skipped, and other keys of
            // an Item element have no effect.
            if (readItem(child, attributes, id, text)) box->addItem(id, text.c_str());
            continue;
        }
        // As for the menu, relative sizes refer to the box's parent, while the node ends up inside
        // the box.
        engine::Node* childNode = LoadNode(child, priority - 1, parent, list, info, nullptr);
        if (childNode) box->addChild(childNode);
    }
    return true;
}

// The bar follows the earlier sibling tagged with its link id: a scroll view,
// or a mark-up label's inner view. Anything else is reported and left alone.
void LayoutManager::linkScrollBar(engine::Node* node, ScrollBar* bar) {
    // A null bar comes from the failed cast of a ScrollBar element that was built as something
    // else. The link ID -1 means that the bar stands alone and is left with its own range.
    if (!bar || bar->getLinkID() == -1) return;
    engine::Node* sibling = nullptr;
    for (engine::Node* child : node->getChildren()) {
        // The search ends at the bar itself, so a sibling that comes after it does not count even
        // when its tag matches.
        if (child == bar) break;
        if (child->getTag() == bar->getLinkID()) {
            sibling = child;
            break;
        }
    }
    SScrollView* view = dynamic_cast<SScrollView*>(sibling);
    // Both casts give null when no sibling was found, so one test covers a missing target and one
    // of the wrong class.
    if (!view) {
        if (RichTextLabel* label = dynamic_cast<RichTextLabel*>(sibling)) view = label->getScrollView();
    }
    if (!view) {
        engine::Log::print(
            "LayoutManager::LoadNode() ScrollBar %d: no scroll view or mark-up label %d before it, "
            "not linked",
            bar->getTag(), bar->getLinkID());
        engine::Log::reportLocation(__FILE__, "LoadNode", __LINE__);
        return;
    }
    // From here on the view calls the bar when it scrolls. The two lines below bring the bar to
    // the present state at once, since that callback does not come before the first movement.
    view->setScrollValueChangedFunc(bar, ENGINE_CALLND(ScrollBar::setValueFunc));
    bar->setRang(engine::clampToInt(view->getMinPoint()), engine::clampToInt(view->getMaxPoint()));
    bar->setValue(engine::clampToInt(view->getRealPoint()));
}

// The first child is the map (its tag kept), later ones with "Speed" are
// parallax layers, the rest plain children.
bool LayoutManager::loadDragViewChildren(const TiXmlElement* element, engine::Node* node, int priority,
                                         NodeInfoList* list, NodeInfo* info) {
    DragView* view = dynamic_cast<DragView*>(node);
    if (!view) return false;
    for (const TiXmlElement* child = element->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        engine::Node* childNode = LoadNode(child, priority - 1, node, list, info, nullptr);
        if (!childNode) continue;
        // The test is for a missing map and not for the first element, so when the first child
        // could not be built, the next one that can takes its place.
        if (!view->getMap()) {
            // initMap changes the child's tag. It is saved and put back, or GetChildByID and code
            // that looks for the layout's ID would no longer find the map by it.
            const int tag = childNode->getTag();
            view->initMap(childNode);
            childNode->setTag(tag);
            continue;
        }
        // Read straight from the element, since the child's attribute map is not at hand here. A
        // Speed on the child that became the map has no effect.
        if (const char* speed = child->Attribute("Speed")) {
            view->addEnvironment(childNode, GetFloat(speed));
            continue;
        }
        view->addChild(childNode);
    }
    return true;
}

// "StencilNodeID" names the child that becomes the stencil; without it
// "StencilPolygonNodeID" names a child whose "Point" sub-elements (the
// first 32) make a white polygon stencil.
bool LayoutManager::loadClippingChildren(const TiXmlElement* element, engine::Node* node, int priority,
                                         NodeInfoList* list, NodeInfo* info) {
    static const unsigned kMaxPoints = 32;
    engine::ClippingNode* clipper = dynamic_cast<engine::ClippingNode*>(node);
    if (!clipper) return false;
    const char* stencilText = element->Attribute("StencilNodeID");
    const char* polygonText = element->Attribute("StencilPolygonNodeID");
    // -1 stands for not asked for, so a child that really has the ID -1 cannot be chosen. Children
    // without an ID carry -999 and do not match by accident.
    const int stencilId = stencilText ? GetInt(stencilText) : -1;
    // The polygon key counts only when StencilNodeID is not written at all, even if that key then
    // finds no child.
    const int polygonId = polygonText && !stencilText ? GetInt(polygonText) : -1;
    std::string zText;
    for (const TiXmlElement* child = element->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        engine::Node* childNode = LoadNode(child, priority - 1, node, list, info, &zText);
        if (!childNode) continue;
        const int tag = childNode->getTag();
        if (stencilId != -1 && tag == stencilId) {
            // The child serves as the clipping shape and is not added to the children, so it is
            // not drawn as a picture of its own.
            clipper->setStencil(childNode);
            continue;
        }
        if (polygonId != -1 && tag == polygonId) {
            engine::Size2 reference = engine::Stage::get().winSize();
            const char* useParent = child->Attribute("UseParentRel");
            // The reference of the points is the named child's own content size: it is the parent
            // of the Point elements. The flag is read from the child, not from the points.
            if (useParent && IsTrue(useParent)) reference = childNode->getContentSize();
            engine::Vec2 points[kMaxPoints];
            unsigned count = 0;
            // Stops at 32, the size of the array on the stack; later points are ignored.
            for (const TiXmlElement* p = child->FirstChildElement("Point"); p && count < kMaxPoints;
                 p = p->NextSiblingElement("Point")) {
                const char* value = p->Attribute("Value");
                engine::Vec2 point = value ? layoutVec2(value) : engine::Vec2();
                if (const char* rel = p->Attribute("RelPos")) {
                    const engine::Vec2 r = layoutVec2(rel);
                    point = point + engine::Vec2(r.x * reference.width, r.y * reference.height);
                }
                // Fixed part, relative part and the child's position add up, which takes the point
                // from the child's space to the clipper's. Value {10, 20} and RelPos {0.5, 0} with
                // a 200 x 100 reference and the child at (5, 5) give (10 + 100 + 5, 20 + 0 + 5) =
                // (115, 25).
                points[count++] = point + childNode->getPosition();
            }
            engine::DrawNode* stencil = engine::DrawNode::create();
            stencil->clear();
            const engine::Color4F white(1.f, 1.f, 1.f, 1.f);
            stencil->drawPolygon(points, count, white, 1.f, white);
            // The child itself is not added here. It was built for its position, size and tag, and
            // its points live on in the drawn stencil.
            clipper->setStencil(stencil);
            continue;
        }
        // The remaining children are ordinary content, added by the same order rule as in
        // loadGenericChildren. Action elements have no special handling in this loop.
        node->addChild(childNode, zText.empty() ? childNode->getZOrder() : GetInt(zText));
    }
    return true;
}

// --- elements: sprites, bars and icons ------------------------------------------------

engine::Node* LayoutManager::initSprite(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                        const engine::Size2& reference, bool& sizeStep) {
    std::string v;
    if (!lookUp(attributes, "FrameName", v, "")) return nullptr;
    engine::Sprite* sprite = ZurEvadi::createSprite(v);
    if (!sprite) return nullptr;
    if (lookUp(attributes, "Alpha", v, "")) sprite->setOpacity(GetAlpha(v));
    if (lookUp(attributes, "FlipX", v, "")) sprite->setFlipX(IsTrue(v));
    if (lookUp(attributes, "FlipY", v, "")) sprite->setFlipY(IsTrue(v));
    if (lookUp(attributes, "Rotation", v, "")) sprite->setRotation(GetFloat(v));
    if (lookUp(attributes, "Color", v, "")) sprite->setColor(GetTextColor(v));
    // Smoothing is a property of the texture, so it also affects other sprites that draw from the
    // same one.
    if (lookUp(attributes, "AntiTexture", v, "") && IsTrue(v) && sprite->getTexture())
        sprite->getTexture()->setAntiAliasTexParameters();
    engine::Size2 base;
    // The relative part of the target. It is used when SizeX or SizeY is written; with RelSize
    // alone sizeStep stays true and the common step turns it into a content size.
    if (lookUp(attributes, "RelSize", v, "")) {
        const engine::Size2 r = layoutSize2(v);
        base = engine::Size2(r.width * reference.width, r.height * reference.height);
    }
    // Sized by scaling; a side without content cannot be scaled to a target.
    const engine::Size2 content = sprite->getContentSize();
    // Each axis stands by itself, so one may be scaled and the other left. A 100 wide picture with
    // SizeX 20 and RelSize {0.5, 0} of 960 has a target of 20 + 480 = 500 and an x scale of 5.
    // SizeX 0 without RelSize gives no target and leaves the scale.
    if (lookUp(attributes, "SizeX", v, "")) {
        // The content size has to stay the picture's own: the scale is worked out from it, and a
        // new content size on top would count the wanted size twice.
        sizeStep = false;
        const float target = base.width + static_cast<float>(GetInt(v));
        if (target > 0.f && content.width != 0.f)
            sprite->setScaleX(target / content.width * (sprite->isFlipX() ? -1.f : 1.f));
    }
    if (lookUp(attributes, "SizeY", v, "")) {
        sizeStep = false;
        const float target = base.height + static_cast<float>(GetInt(v));
        if (target > 0.f && content.height != 0.f)
            sprite->setScaleY(target / content.height * (sprite->isFlipY() ? -1.f : 1.f));
    }
    return sprite;
}

engine::Node* LayoutManager::initRepeatSprite(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                              const engine::Size2&, bool&) {
    std::string v;
    if (!lookUp(attributes, "FrameName", v, "")) return nullptr;
    RepeatSprite* sprite = RepeatSprite::createWithSpriteFrameName(v, engine::Vec2(1.f, 1.f));
    if (!sprite) return nullptr;
    if (lookUp(attributes, "Alpha", v, "")) sprite->setOpacity(GetAlpha(v));
    if (lookUp(attributes, "Margin", v, "")) sprite->setMargin(GetFloat(v));
    if (lookUp(attributes, "RepeatCount", v, "")) sprite->setRepeatCount(GetInt(v));
    if (lookUp(attributes, "Dir", v, "")) sprite->setDir(layoutVec2(v));
    return sprite;
}

engine::Node* LayoutManager::initRepeatProgressBar(const std::string&, AttributeMap& attributes, int&,
                                                   engine::Node*, const engine::Size2&, bool&) {
    std::string v;
    // -1 stands for not given in both directions and goes to the bar as it is.
    lookUp(attributes, "Width", v, "-1");
    const int width = GetInt(v);
    lookUp(attributes, "Height", v, "-1");
    const int height = GetInt(v);
    std::string front;
    if (!lookUp(attributes, "FrontFrameName", front, "")) return nullptr;
    std::string back;
    lookUp(attributes, "BackFrameName", back, "");
    RepeatProgressBar* bar =
        RepeatProgressBar::createWithSpriteFrame(front, back, engine::Vec2(1.f, 1.f), width, height);
    if (!bar) return nullptr;
    if (lookUp(attributes, "Dir", v, "")) bar->setDir(layoutVec2(v));
    if (lookUp(attributes, "FontFrameAlpha", v, "")) bar->setFrontFrameOpacity(GetAlpha(v));
    if (lookUp(attributes, "BkgFrameAlpha", v, "")) bar->setBackgroundFrameOpacity(GetAlpha(v));
    if (lookUp(attributes, "BkgFrameGray", v, "")) bar->setBackgroundFrameGray(IsTrue(v));
    // The maximum is set before the value, so the value is taken against the right scale.
    if (lookUp(attributes, "MaxValue", v, "")) bar->setMaxValue(engine::clampToInt(GetFloat(v)));
    if (lookUp(attributes, "Value", v, "")) bar->setValue(engine::clampToInt(GetFloat(v)));
    if (lookUp(attributes, "MinRepeat", v, "")) bar->setMinRepeat(GetInt(v));
    if (lookUp(attributes, "MaxRepeat", v, "")) bar->setMaxRepeat(GetInt(v));
    if (lookUp(attributes, "Margin", v, "")) bar->setMargin(GetFloat(v));
    if (lookUp(attributes, "DrawOne", v, "")) bar->setDrawOne(IsTrue(v));
    // Last, so that the bar is built from the complete set of values and not from a partial one.
    bar->UpdateBar();
    return bar;
}

engine::Node* LayoutManager::initScale9Sprite(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                              const engine::Size2&, bool&) {
    std::string name;
    if (!lookUp(attributes, "FrameName", name, "")) return nullptr;
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name);
    if (!frame) return nullptr;
    std::string ox;
    std::string oy;
    std::string w;
    std::string h;
    std::string v;
    engine::Rect2 centre;
    // Three ways to the stretchable middle, tried in order: the four inset keys together,
    // InsetRect, and a default from the frame. If one of the four is missing, the others are
    // ignored.
    if (lookUp(attributes, "insetOriginX", ox, "") && lookUp(attributes, "insetOriginY", oy, "") &&
        lookUp(attributes, "insetWidth", w, "") && lookUp(attributes, "insetHeight", h, "")) {
        centre = engine::Rect2(GetFloat(ox), GetFloat(oy), GetFloat(w), GetFloat(h));
    } else if (lookUp(attributes, "InsetRect", v, "")) {
        centre = layoutRect2(v);
    } else {
        const engine::Size2 size = frame->getRect().size;
        // Two units in the middle of the frame stretch and the borders keep their look: a 32 x 20
        // frame gives the rectangle (15, 9, 2, 2).
        centre = engine::Rect2((size.width - 2) / 2, (size.height - 2) / 2, 2, 2);
    }
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::createWithSpriteFrame(frame, centre);
    if (!sprite) return nullptr;
    // Flipping is done with a negative scale here. Scale or ScaleX among the common attributes is
    // applied later and replaces it, sign included.
    if (lookUp(attributes, "FlipX", v, "")) sprite->setScaleX(IsTrue(v) ? -1.f : 1.f);
    if (lookUp(attributes, "FlipY", v, "")) sprite->setScaleY(IsTrue(v) ? -1.f : 1.f);
    if (lookUp(attributes, "Alpha", v, "")) sprite->setOpacity(GetAlpha(v));
    return sprite;
}

engine::Node* LayoutManager::initSProgressBar(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                              const engine::Size2& reference, bool& sizeStep) {
    std::string front;
    std::string back;
    std::string v;
    lookUp(attributes, "ForegroundName", front, "");
    lookUp(attributes, "BackgroundName", back, "");
    const engine::Rect2 inset = lookUp(attributes, "InsetRect", v, "") ? layoutRect2(v) : engine::Rect2();
    SProgressBar* bar = SProgressBar::createWithScale9SpriteFrame(front, back, inset);
    if (!bar) return nullptr;
    sizeStep = false;
    if (lookUp(attributes, "SizeX", v, "")) {
        // Converted before the next lookup, which reuses v for RelSize. The bar takes a width
        // alone: SizeY is not read, and the width of RelSize counts just as an addition to a
        // written SizeX.
        float width = static_cast<float>(GetInt(v));
        if (lookUp(attributes, "RelSize", v, "")) width += layoutSize2(v).width * reference.width;
        bar->setWidth(engine::clampToInt(width));
    }
    if (lookUp(attributes, "ClamVlaue", v, "")) bar->setClamVlaue(IsTrue(v));
    if (lookUp(attributes, "MaxValue", v, "")) bar->setMaxValue(engine::clampToInt(GetFloat(v)));
    if (lookUp(attributes, "Value", v, "")) {
        bar->setValue(engine::clampToInt(GetFloat(v)));
        // Brought up to date when a value was written; the maximum is already in place at this
        // point.
        bar->UpdateBar(true);
    }
    if (lookUp(attributes, "TextColor", v, "")) bar->setTipTextColor(checkedColor(v));
    lookUp(attributes, "ShowText", v, "false");
    bar->setShowTipText(IsTrue(v));
    if (lookUp(attributes, "FontSize", v, "")) bar->setTextFontSize(GetInt(v));
    if (lookUp(attributes, "TextVAlign", v, "")) bar->setTextVerticalAlign(GetTextVAlign(v));
    if (lookUp(attributes, "TextHAlign", v, "")) bar->setTextHorizontalAlign(GetTextHAlign(v));
    return bar;
}

engine::Node* LayoutManager::initProgressBar(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                             const engine::Size2&, bool&) {
    std::string front;
    std::string back;
    std::string v;
    std::string w;
    if (!lookUp(attributes, "FrontFrameName", front, "")) return nullptr;
    lookUp(attributes, "BackFrameName", back, "");
    ProgressBar* bar = ProgressBar::createWithSpriteFrame(front, back);
    if (!bar) return nullptr;
    // The rate needs both directions; with one of them missing the bar's own rate stays.
    if (lookUp(attributes, "DirX", v, "") && lookUp(attributes, "DirY", w, ""))
        bar->setBarChangeRate(engine::Vec2(GetFloat(v), GetFloat(w)));
    if (lookUp(attributes, "MaxValue", v, "")) bar->setMaxValue(engine::clampToInt(GetFloat(v)));
    if (lookUp(attributes, "Value", v, "")) bar->setValue(engine::clampToInt(GetFloat(v)));
    if (lookUp(attributes, "TextColor", v, "")) bar->setTipTextColor(checkedColor(v));
    lookUp(attributes, "ShowText", v, "false");
    bar->setShowTipText(IsTrue(v));
    if (lookUp(attributes, "FontSize", v, "")) bar->setTextFontSize(GetInt(v));
    if (lookUp(attributes, "AntiTexture", v, "") && IsTrue(v)) bar->setAntiAliasTexParameters();
    bar->UpdateBar();
    return bar;
}

engine::Node* LayoutManager::initScale9ProgressBar(const std::string&, AttributeMap& attributes, int&,
                                                   engine::Node*, const engine::Size2&, bool&) {
    std::string x;
    std::string y;
    std::string corner;
    std::string middle;
    std::string thumb;
    // Five keys are required, and the lookups fill them from left to right until one is missing.
    if (!lookUp(attributes, "SizeX", x, "") || !lookUp(attributes, "SizeY", y, "") ||
        !lookUp(attributes, "CornerFrameName", corner, "") || !lookUp(attributes, "MiddleFrameName", middle, "") ||
        !lookUp(attributes, "ThumbFrameName", thumb, ""))
        return nullptr;
    std::string v;
    const engine::Rect2 inset = lookUp(attributes, "InsetRect", v, "") ? layoutRect2(v) : engine::Rect2();
    const int width = GetInt(x);
    const int height = GetInt(y);
    Scale9ProgressBar* bar =
        Scale9ProgressBar::create(width, height, corner.c_str(), middle.c_str(), thumb.c_str(), inset);
    if (!bar) return nullptr;
    bar->setContentSize(engine::Size2(static_cast<float>(width), static_cast<float>(height)));
    if (lookUp(attributes, "MaxValue", v, "")) bar->setMaxValue(engine::clampToInt(GetFloat(v)));
    if (lookUp(attributes, "Value", v, "")) bar->setValue(engine::clampToInt(GetFloat(v)));
    if (lookUp(attributes, "Type", v, "")) {
        // Other texts leave the bar's own direction, as in the lists.
        if (v == "Vertical") bar->setHor(false);
        if (v == "Horizontal") bar->setHor(true);
    }
    if (lookUp(attributes, "TextColor", v, "")) bar->setTipTextColor(checkedColor(v));
    lookUp(attributes, "ShowText", v, "false");
    bar->setShowTipText(IsTrue(v));
    if (lookUp(attributes, "FontSize", v, "")) bar->setTextFontSize(GetInt(v));
    if (lookUp(attributes, "TextVAlign", v, "")) bar->setTextVerticalAlign(GetTextVAlign(v));
    return bar;
}

engine::Node* LayoutManager::initIconNumber(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                            const engine::Size2&, bool&) {
    std::string v;
    if (!lookUp(attributes, "FrameName", v, "")) return nullptr;
    SIconNumber* icon = SIconNumber::createWithFrameName(v);
    if (!icon) return nullptr;
    // The first key that exists wins, in the order EditorText, Text, Number. A miss clears v and
    // the next lookup fills it, so v holds the winner's text when the condition is true. Text that
    // is no number reads through GetInt like any other.
    if (lookUp(attributes, "EditorText", v, "") || lookUp(attributes, "Text", v, "") ||
        lookUp(attributes, "Number", v, ""))
        icon->setNumber(GetInt(v));
    if (lookUp(attributes, "TextColor", v, "")) icon->setNumberColor(checkedColor(v));
    if (lookUp(attributes, "FontSize", v, "")) icon->setFontSize(GetInt(v));
    return icon;
}

engine::Node* LayoutManager::initProgressTimer(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                               const engine::Size2&, bool&) {
    std::string v;
    if (!lookUp(attributes, "FrameName", v, "")) return nullptr;
    engine::ProgressTimer* timer = engine::ProgressTimer::create(ZurEvadi::createSprite(v));
    if (!timer) return nullptr;
    // 0 is the radial form and any other number the bar. Midpoint and BarChangeRate are fractions
    // of the sprite's size.
    if (lookUp(attributes, "Type", v, ""))
        timer->setType(GetInt(v) == 0 ? engine::ProgressTimer::Type::Radial : engine::ProgressTimer::Type::Bar);
    if (lookUp(attributes, "Midpoint", v, "")) timer->setMidpoint(layoutVec2(v));
    if (lookUp(attributes, "BarChangeRate", v, "")) timer->setBarChangeRate(layoutVec2(v));
    // The engine's timer has one reverse switch for both keys.
    if (lookUp(attributes, "ReverseProgress", v, "")) timer->setReverseDirection(IsTrue(v));
    // Read second, so ReverseDirection decides when both keys are written.
    if (lookUp(attributes, "ReverseDirection", v, "")) timer->setReverseDirection(IsTrue(v));
    if (lookUp(attributes, "Value", v, "")) timer->setPercentage(static_cast<float>(GetInt(v)));
    return timer;
}

engine::Node* LayoutManager::initFaceUI(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                        const engine::Size2&, bool&) {
    std::string v;
    if (!lookUp(attributes, "FrameName", v, "")) return nullptr;
    return FaceUI::create(v);
}

// --- elements: labels and text input ----------------------------------------------------

engine::Node* LayoutManager::initLabelTTF(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                          const engine::Size2& reference, bool& sizeStep) {
    // Without SizeX and SizeY the box is (0, 0) plus a possible RelSize, which is passed on as no
    // fixed size.
    const engine::Size2 dimensions = readDimensions(attributes, reference, true);
    const TextKeys keys = readTextKeys(attributes, "Top");
    engine::LabelTTF* label = engine::LabelTTF::create(keys.text, keys.font, static_cast<float>(keys.size),
                                                       dimensions, keys.hAlign, keys.vAlign);
    if (!label) return nullptr;
    // The box was given to create. SizeX and SizeY set again as the content size would part the
    // label's size from the text it drew.
    sizeStep = false;
    std::string v;
    if (lookUp(attributes, "TextColor", v, "")) label->setColor(checkedColor(v));
    return label;
}

engine::Node* LayoutManager::initLabelBMFont(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                             const engine::Size2&, bool& sizeStep) {
    std::string text;
    std::string font;
    lookUp(attributes, "Text", text, "");
    // The font name goes on without a default and without normalisation: it stands for a font
    // resource and not for a typeface. initLabelAtlas treats its FontName in the same way.
    lookUp(attributes, "FontName", font, "");
    engine::LabelBMFont* label = engine::LabelBMFont::create(GetLocalizedText(text), font);
    if (label) sizeStep = false;
    return label;
}

engine::Node* LayoutManager::initLabelAtlas(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                            const engine::Size2&, bool& sizeStep) {
    std::string w;
    std::string h;
    int width = 0;
    int height = 0;
    if (lookUp(attributes, "ItemWidth", w, "") && lookUp(attributes, "ItemHeight", h, "")) {
        width = GetInt(w);
        height = GetInt(h);
    }
    std::string v;
    lookUp(attributes, "StartCharMap", v, "");
    // The first byte of the text is the code of the first character in the map: 0 written there
    // gives 48. Going through unsigned char keeps bytes above 127 from turning into huge numbers.
    // Without text it is 0.
    const unsigned first = v.empty() ? 0u : static_cast<unsigned char>(v[0]);
    std::string text;
    std::string map;
    lookUp(attributes, "Text", text, "");
    lookUp(attributes, "FontName", map, "");
    engine::LabelAtlas* label = engine::LabelAtlas::create(GetLocalizedText(text), map, width, height, first);
    if (label) sizeStep = false;
    return label;
}

engine::Node* LayoutManager::initLinkLabel(const std::string&, AttributeMap& attributes, int& priority,
                                           engine::Node*, const engine::Size2& reference, bool& sizeStep) {
    // RelSize is not counted into the box here, and since sizeStep is switched off below, it has
    // no effect on this label at all. initCustomLabelTTF does the same.
    const engine::Size2 dimensions = readDimensions(attributes, reference, false);
    const TextKeys keys = readTextKeys(attributes, "Top");
    LinkLabel* label =
        LinkLabel::create(keys.text, keys.font, static_cast<float>(keys.size), dimensions, keys.hAlign, keys.vAlign);
    if (!label) return nullptr;
    sizeStep = false;
    std::string v;
    if (lookUp(attributes, "TextColor", v, "")) label->setColor(checkedColor(v));
    if (lookUp(attributes, "SublineColor", v, "")) label->setSublineColor(checkedColor(v));
    if (lookUp(attributes, "ShowSubline", v, "")) label->setShowSubline(IsTrue(v));
    // The target goes on as written; whoever opens it checks it.
    if (lookUp(attributes, "Href", v, "")) label->setHref(v);
    // The two touch keys are independent, and the rectangle is passed second when both are
    // written.
    if (lookUp(attributes, "CustomTouchSize", v, "")) label->setCustomTouchSize(layoutSize2(v));
    if (lookUp(attributes, "CustomTouchRect", v, "")) label->setCustomTouchRect(layoutRect2(v));
    label->setPriority(priority);
    if (lookUp(attributes, "Touchable", v, "")) label->setTouchable(IsTrue(v));
    return label;
}

engine::Node* LayoutManager::initCustomLabelTTF(const std::string&, AttributeMap& attributes, int&, engine::Node*,
                                                const engine::Size2& reference, bool& sizeStep) {
    const engine::Size2 dimensions = readDimensions(attributes, reference, false);
    const TextKeys keys = readTextKeys(attributes, "Top");
    CustomLabelTTF* label = CustomLabelTTF::create(keys.text, keys.font, static_cast<float>(keys.size), dimensions,
                                                   keys.hAlign, keys.vAlign);
    if (!label) return nullptr;
    sizeStep = false;
    std::string v;
    if (lookUp(attributes, "TextColor", v, "")) label->setColor(checkedColor(v));
    if (lookUp(attributes, "BorderColor", v, "")) label->setBorderColor(checkedColor(v));
    return label;
}

engine::Node* LayoutManager::initAnimateWrapLabel(const std::string&, AttributeMap& attributes, int&,
                                                  engine::Node*, const engine::Size2& reference, bool& sizeStep) {
    bool both = false;
    const engine::Size2 box = readDimensions(attributes, reference, false, &both);
    // A wrapping text needs a box to wrap in, so without both sizes there is no label. The other
    // labels accept a missing box.
    if (!both) return nullptr;
    const TextKeys keys = readTextKeys(attributes, "Bottom");
    AnimateWrapLabel* label = AnimateWrapLabel::create(
        engine::clampToInt(box.width), engine::clampToInt(box.height), keys.text.c_str(), keys.font.c_str(),
        static_cast<float>(keys.size), keys.hAlign, keys.vAlign);
    if (!label) return nullptr;
    sizeStep = false;
    std::string v;
    if (lookUp(attributes, "TextColor", v, "")) label->setFontColor(checkedColor(v));
    return label;
}

engine::Node* LayoutManager::initSimpleHtmlParser(const std::string&, AttributeMap& attributes, int& priority,
                                                  engine::Node*, const engine::Size2&, bool& sizeStep) {
    std::string x;
    std::string y;
    if (!(lookUp(attributes, "SizeX", x, "") && lookUp(attributes, "SizeY", y, ""))) return nullptr;
    std::string v;
    lookUp(attributes, "LineHeight", v, "25");
    // The line height is read as a decimal number and made whole; 25 applies when the key is
    // missing.
    SimpleHtmlParser* view = SimpleHtmlParser::create(GetInt(x), GetInt(y), engine::clampToInt(GetFloat(v)));
    if (!view) return nullptr;
    sizeStep = false;
    view->setPriority(priority);
    lookUp(attributes, "Text", v, "");
    // Break marks are left in place here, unlike in GetLocalizedText, since the text is mark-up
    // with its own way to end a line. It is set after the priority, when the view is otherwise
    // ready.
    view->setString(CCLocalizedString(v.c_str(), v.c_str(), false));
    return view;
}

engine::Node* LayoutManager::initRichTextLabel(const std::string&, AttributeMap& attributes, int& priority,
                                               engine::Node*, const engine::Size2& reference, bool& sizeStep) {
    std::string font;
    std::string v;
    lookUp(attributes, "FontName", font, "Droid Sans");
    ZurEvadi::NormalFontName(font);
    lookUp(attributes, "FontSize", v, "20");
    const int fontSize = GetInt(v);
    lookUp(attributes, "VAlign", v, "Top");
    const int vAlign = GetTextVAlign(v);
    lookUp(attributes, "HAlign", v, "Left");
    const int hAlign = GetTextHAlign(v);
    const engine::Size2 size = readDimensions(attributes, reference, true);
    // The size is brought to whole units before it reaches the label, as relative sizes often have
    // a fraction.
    const engine::Size2 box(static_cast<float>(engine::clampToInt(size.width)),
                            static_cast<float>(engine::clampToInt(size.height)));
    // Created empty on purpose of order: margin, colour and alignment are set first, and the text
    // follows at the end, so it is laid out once with the final settings.
    RichTextLabel* label =
        RichTextLabel::create("", font, static_cast<float>(fontSize), box, hAlign, vAlign);
    if (!label) return nullptr;
    sizeStep = false;
    label->setPriority(priority);
    if (lookUp(attributes, "LineMargin", v, "")) label->setLineMargin(GetFloat(v));
    if (lookUp(attributes, "TextColor", v, "")) label->setColor(checkedColor(v));
    if (lookUp(attributes, "AutoScrollEnabled", v, "")) label->setAutoScrollEnabled(IsTrue(v));
    if (lookUp(attributes, "isHorizontalAlign", v, "")) label->setHorizontalAlign(IsTrue(v));
    if (lookUp(attributes, "isVerticalAlign", v, "")) label->setVerticalAlign(IsTrue(v));
    if (lookUp(attributes, "BorderVisible", v, "")) label->setBorderVisible(IsTrue(v));
    lookUp(attributes, "Text", v, "");
    const std::string text = GetLocalizedText(v);
    label->setString(CCLocalizedString(text.c_str(), text.c_str(), false));
    return label;
}

namespace {

// What "TextInput" and "MultiTextInput" read before creating the field.
struct InputKeys {
    // Filled by readInputKeys in one go; the contents mean something only after it has returned
    // true.
    engine::Size2 size;
    std::string placeholder;
    std::string font;
    int fontSize = 20;
};

bool readInputKeys(const AttributeMap& attributes, const engine::Size2& reference, InputKeys& keys) {
    bool both = false;
    const engine::Size2 size = readDimensions(attributes, reference, true, &both);
    // A field needs both SizeX and SizeY; RelSize can enlarge the size but not replace it. Nothing
    // has been written to keys when this returns.
    if (!both) return false;
    keys.size = engine::Size2(static_cast<float>(engine::clampToInt(size.width)),
                              static_cast<float>(engine::clampToInt(size.height)));
    std::string v;
    lookUp(attributes, "PlaceHolder", v, "");
    keys.placeholder = CCLocalizedString(v.c_str(), v.c_str(), false);
    lookUp(attributes, "FontName", keys.font, "Droid Sans");
    ZurEvadi::NormalFontName(keys.font);
    lookUp(attributes, "FontSize", v, "20");
    keys.fontSize = LayoutManager::GetInt(v);
    return true;
}

// "CustomTouchSize", else "CustomTouchRect".
void applyInputTouchArea(CursorTextField* field, const AttributeMap& attributes) {
    std::string v;
    // One of the two applies. The size wins and the rectangle is then not read, unlike with the
    // link label and the scale-9 buttons, where both are passed on.
    if (lookUp(attributes, "CustomTouchSize", v, ""))
        field->setCustomTouchSize(layoutSize2(v));
    else if (lookUp(attributes, "CustomTouchRect", v, ""))
        field->setCustomTouchRect(layoutRect2(v));
}

}  // namespace

engine::Node* LayoutManager::initTextInput(const std::string&, AttributeMap& attributes, int& priority,
                                           engine::Node*, const engine::Size2& reference, bool& sizeStep) {
    InputKeys keys;
    if (!readInputKeys(attributes, reference, keys)) return nullptr;
    CursorTextField* field = CursorTextField::textFieldWithPlaceHolder(
        engine::clampToInt(keys.size.width), engine::clampToInt(keys.size.height), keys.placeholder.c_str(),
        keys.font.c_str(), static_cast<float>(keys.fontSize));
    if (!field) return nullptr;
    sizeStep = false;
    std::string v;
    if (lookUp(attributes, "MaxCharCount", v, "")) field->setMaxCharCount(GetInt(v));
    if (lookUp(attributes, "TextColor", v, "")) field->setColor(checkedColor(v));
    if (lookUp(attributes, "PlaceHolderColor", v, "")) field->setPlaceHolderColor(checkedColor(v));
    if (lookUp(attributes, "FontSize", v, "")) field->setFontSize(static_cast<float>(GetInt(v)));
    // The written name is normalised here again, because v holds the raw text and not the name
    // prepared in keys.
    if (lookUp(attributes, "FontName", v, "")) {
        ZurEvadi::NormalFontName(v);
        field->setFontName(v.c_str());
    }
    if (lookUp(attributes, "VAlign", v, "")) field->setVerticalAlignment(GetTextVAlign(v));
    if (lookUp(attributes, "HAlign", v, "")) field->setHorizontalAlignment(GetTextHAlign(v));
    applyInputTouchArea(field, attributes);
    field->setTouchPriority(priority);
    // A field made from a layout starts with its input closed, and no keyboard is left open by
    // merely loading a screen.
    field->closeIME();
    return field;
}

engine::Node* LayoutManager::initMultiTextInput(const std::string&, AttributeMap& attributes, int& priority,
                                                engine::Node*, const engine::Size2& reference, bool& sizeStep) {
    InputKeys keys;
    if (!readInputKeys(attributes, reference, keys)) return nullptr;
    MultilineTextField* field = MultilineTextField::textFieldWithPlaceHolder(
        engine::clampToInt(keys.size.width), engine::clampToInt(keys.size.height), keys.placeholder.c_str(),
        keys.font.c_str(), static_cast<float>(keys.fontSize));
    if (!field) return nullptr;
    sizeStep = false;
    std::string v;
    if (lookUp(attributes, "MaxCharCount", v, "")) field->setMaxCharCount(GetInt(v));
    if (lookUp(attributes, "TextColor", v, "")) field->setColor(checkedColor(v));
    if (lookUp(attributes, "VAlign", v, "")) field->setVerticalAlignment(GetTextVAlign(v));
    applyInputTouchArea(field, attributes);
    // The starting text follows the colour, limit and alignment, so it is shown with them.
    // TextInput has no such key and starts with its placeholder.
    if (lookUp(attributes, "Text", v, "")) field->setString(GetLocalizedText(v).c_str());
    field->setTouchPriority(priority);
    field->closeIME();
    return field;
}

// --- elements: buttons --------------------------------------------------------------------

namespace {

// The caption rule: localised, "\n" into line breaks.
std::string buttonCaption(const std::string& value) {
    return LayoutManager::GetLocalizedText(value);
}

// "InsetRect", else the 2 x 2 centre of the frame the name resolves to.
engine::Rect2 buttonInsets(const AttributeMap& attributes, const std::string& frameName) {
    std::string v;
    if (lookUp(attributes, "InsetRect", v, "")) return layoutRect2(v);
    const engine::SpriteFrame* frame = ZurEvadi::createIconSprite(frameName);
    // A name without a frame gives an empty rectangle and leaves it to the button's create call
    // what to do with it.
    if (!frame) return engine::Rect2();
    const engine::Size2 size = frame->getRect().size;
    // The middle of the frame: 40 x 24 gives (19, 11, 2, 2), so the borders are not stretched.
    return engine::Rect2((size.width - 2.f) / 2.f, (size.height - 2.f) / 2.f, 2.f, 2.f);
}

// "TouchSizeX" with "TouchSizeY", else "CustomTouchSize"; false when neither.
bool buttonTouchSize(const AttributeMap& attributes, engine::Size2& size) {
    std::string x;
    std::string y;
    // The two keys count as a pair and come before CustomTouchSize. With just one of them the
    // search goes on to that key, and x is reused for its text.
    if (lookUp(attributes, "TouchSizeX", x, "") && lookUp(attributes, "TouchSizeY", y, "")) {
        size = engine::Size2(LayoutManager::GetFloat(x), LayoutManager::GetFloat(y));
        return true;
    }
    if (!lookUp(attributes, "CustomTouchSize", x, "")) return false;
    size = layoutSize2(x);
    return true;
}

bool buttonTouchRect(const AttributeMap& attributes, engine::Rect2& rect) {
    std::string v;
    // On false rect is left as it was. The callers differ in what they do with the result: some
    // have a setter for rectangles, others pass size and origin apart.
    if (!lookUp(attributes, "CustomTouchRect", v, "")) return false;
    rect = layoutRect2(v);
    return true;
}

// A font name as the captions take it.
std::string buttonFont(const std::string& value) {
    std::string font = value;
    ZurEvadi::NormalFontName(font);
    return font;
}

}  // namespace

engine::Node* LayoutManager::initLabelButton(const std::string&, AttributeMap& attributes, int& priority,
                                             engine::Node*, const engine::Size2&, bool&) {
    std::string frame;
    if (!lookUp(attributes, "FrameName", frame, "")) return nullptr;
    std::string v;
    lookUp(attributes, "Text", v, "");
    // The caption is part of the create call, so a missing Text makes a button with an empty
    // label. The font keys further down can then be applied without asking whether there is a
    // label.
    LabelButton* button = LabelButton::createWithFrameNameAndLabel(frame, buttonCaption(v));
    if (!button) return nullptr;
    if (lookUp(attributes, "DownFrameName", v, "")) button->setDownFrame(v.c_str());
    button->setPriority(priority);
    if (lookUp(attributes, "DownScale", v, "")) button->setDownScale(GetFloat(v));
    if (lookUp(attributes, "FontName", v, "")) button->setLabelFontName(buttonFont(v).c_str());
    if (lookUp(attributes, "FontColor", v, "")) button->setLabelColor(GetTextColor(v));
    if (lookUp(attributes, "FontSize", v, "")) button->setLabelFontSize(GetInt(v));
    if (lookUp(attributes, "FlipX", v, "")) button->setFlipX(IsTrue(v));
    if (lookUp(attributes, "FlipY", v, "")) button->setFlipY(IsTrue(v));
    if (lookUp(attributes, "Enabled", v, "")) button->Enabled(IsTrue(v));
    if (lookUp(attributes, "LabelAnchor", v, "")) button->setLabelAnchor(layoutVec2(v));
    if (lookUp(attributes, "IgnoreScaleLabel", v, "")) button->ignoreScaleLabel(IsTrue(v));
    if (lookUp(attributes, "AudioEffect", v, "")) button->setAudioEffect(GetInt(v));
    return button;
}

// Steps shared by the two scale-9 elements after their caption: priority to
// the touch rect.
void LayoutManager::applyScale9ButtonKeys(SScale9Button* button, const AttributeMap& attributes,
                                          int priority) {
    std::string v;
    // Shared by initScale9Button and initScale9ToggleButton, and run after the caption has been
    // made, so that flips, scaling and the enabled state reach the label as well as the frame.
    button->setPriority(priority);
    if (lookUp(attributes, "DownScale", v, "")) button->setDownScale(GetFloat(v));
    if (lookUp(attributes, "FlipX", v, "")) button->setFlipX(IsTrue(v));
    if (lookUp(attributes, "FlipY", v, "")) button->setFlipY(IsTrue(v));
    if (lookUp(attributes, "Enabled", v, "")) button->Enabled(IsTrue(v));
    if (lookUp(attributes, "AudioEffect", v, "")) button->setAudioEffect(GetInt(v));
    engine::Size2 size;
    if (buttonTouchSize(attributes, size)) button->setCustomTouchSize(size);
    engine::Rect2 rect;
    // Passed after the touch size, so the rectangle has the last word when both are written.
    if (buttonTouchRect(attributes, rect)) button->setCustomTouchRect(rect);
}

// "DownFrameName" with "InsetRectDown", else the normal frame's insets.
void LayoutManager::applyScale9DownFrame(SScale9Button* button, const AttributeMap& attributes,
                                         engine::Rect2 insets) {
    std::string down;
    if (!lookUp(attributes, "DownFrameName", down, "")) return;
    std::string v;
    // The parameter is a copy, so replacing the insets here does not affect the caller's normal
    // frame.
    if (lookUp(attributes, "InsetRectDown", v, "")) insets = layoutRect2(v);
    button->setDownFrame(down.c_str(), insets);
}

engine::Node* LayoutManager::initScale9Button(const std::string&, AttributeMap& attributes, int& priority,
                                              engine::Node*, const engine::Size2&, bool&) {
    std::string frame;
    if (!lookUp(attributes, "FrameName", frame, "")) return nullptr;
    const engine::Rect2 insets = buttonInsets(attributes, frame);
    SScale9Button* button = SScale9Button::createWithFrame(frame.c_str(), insets);
    if (!button) return nullptr;
    applyScale9DownFrame(button, attributes, insets);
    std::string v;
    // The font keys and LabelPosition are read only with a caption; on a button without Text they
    // have no effect, as there is no label to apply them to.
    if (lookUp(attributes, "Text", v, "")) {
        button->setLabel(buttonCaption(v).c_str());
        if (lookUp(attributes, "FontName", v, "")) button->setLabelFontName(buttonFont(v).c_str());
        if (lookUp(attributes, "FontColor", v, "")) button->setLabelColor(GetTextColor(v));
        if (lookUp(attributes, "FontSize", v, "")) button->setLabelFontSize(GetInt(v));
        if (lookUp(attributes, "LabelPosition", v, "")) button->setLabelPosition(layoutVec2(v));
    }
    applyScale9ButtonKeys(button, attributes, priority);
    // After the caption and both frames are in place, so the opacity is set on the complete
    // button.
    if (lookUp(attributes, "Alpha", v, "")) button->setOpacity(GetAlpha(v));
    return button;
}

engine::Node* LayoutManager::initScale9ToggleButton(const std::string&, AttributeMap& attributes,
                                                    int& priority, engine::Node*, const engine::Size2&,
                                                    bool&) {
    std::string prefix;
    if (!lookUp(attributes, "FrameName", prefix, "")) return nullptr;
    // FrameName is a prefix here and names no picture by itself. The insets are measured on the
    // first state: tab is looked up as tab_01.png.
    const engine::Rect2 insets = buttonInsets(attributes, prefix + "_01.png");
    SScale9ToggleButton* button = SScale9ToggleButton::createWithFrameNamePrefix(prefix, insets);
    if (!button) return nullptr;
    applyScale9DownFrame(button, attributes, insets);
    std::string v;
    if (lookUp(attributes, "Text", v, "")) {
        button->setLabel(buttonCaption(v).c_str());
        if (lookUp(attributes, "FontName", v, "")) button->setLabelFontName(buttonFont(v).c_str());
        engine::Color3B first = SScale9ToggleButton::kFirstLabelColor;
        engine::Color3B second{255, 255, 255};
        // FontColor colours both states, and DownFontColor, read after it, changes the second
        // alone. With #FF0000 as FontColor and no other key both are red; with DownFontColor alone
        // the first keeps its default. The order of the two lines matters.
        if (lookUp(attributes, "FontColor", v, "")) first = second = GetTextColor(v);
        if (lookUp(attributes, "DownFontColor", v, "")) second = GetTextColor(v);
        button->setLableColor(first, second);
        if (lookUp(attributes, "FontSize", v, "")) button->setLabelFontSize(GetInt(v));
        if (lookUp(attributes, "LabelPosition", v, "")) button->setLabelPosition(layoutVec2(v));
    }
    applyScale9ButtonKeys(button, attributes, priority);
    // The link ID belongs to the toggle class and so is read here and not in the shared keys.
    if (lookUp(attributes, "LinkID", v, "")) button->setLinkID(GetInt(v));
    if (lookUp(attributes, "Alpha", v, "")) button->setOpacity(GetAlpha(v));
    return button;
}

engine::Node* LayoutManager::initButton(const std::string&, AttributeMap& attributes, int& priority,
                                        engine::Node*, const engine::Size2&, bool&) {
    std::string v;
    if (!lookUp(attributes, "FrameName", v, "")) return nullptr;
    SButton* button = SButton::createWithFrameName(v);
    if (!button) return nullptr;
    if (lookUp(attributes, "DownFrameName", v, "")) button->setDownFrame(v.c_str());
    button->setPriority(priority);
    if (lookUp(attributes, "DownScale", v, "")) button->setDownScale(GetFloat(v));
    engine::Size2 size;
    if (buttonTouchSize(attributes, size)) button->setCustomTouchSize(size);
    if (lookUp(attributes, "FlipX", v, "")) button->setFlipX(IsTrue(v));
    if (lookUp(attributes, "FlipY", v, "")) button->setFlipY(IsTrue(v));
    // Exclusive counts only together with Checkable and is false by default. On a button that
    // cannot be checked it is not read.
    if (lookUp(attributes, "Checkable", v, "")) {
        button->setCheckable(IsTrue(v));
        lookUp(attributes, "Exclusive", v, "false");
        button->setExclusiveChecked(IsTrue(v));
    }
    engine::Rect2 rect;
    // This button takes the rectangle as a size with an offset. It goes through the same setter as
    // the touch size above, so a rectangle replaces it when both are written.
    if (buttonTouchRect(attributes, rect))
        button->setCustomTouchSize(rect.size, rect.origin.x, rect.origin.y);
    if (lookUp(attributes, "Enabled", v, "")) button->Enabled(IsTrue(v));
    if (lookUp(attributes, "AudioEffect", v, "")) button->setAudioEffect(GetInt(v));
    return button;
}

engine::Node* LayoutManager::initUIButton(const std::string&, AttributeMap& attributes, int& priority,
                                          engine::Node*, const engine::Size2&, bool&) {
    std::string frame;
    if (!lookUp(attributes, "FrameName", frame, "")) return nullptr;
    std::string down;
    std::string icon;
    lookUp(attributes, "DownFrameName", down, "");
    lookUp(attributes, "IconName", icon, "");
    // Empty names are turned into null, which tells the button that there is no icon or no second
    // frame. An empty string would be taken for a name.
    SUIButton* button = SUIButton::createWithIconName(icon.empty() ? nullptr : icon.c_str(), frame.c_str(),
                                                      down.empty() ? nullptr : down.c_str());
    if (!button) return nullptr;
    button->setPriority(priority);
    engine::Size2 size;
    if (buttonTouchSize(attributes, size)) button->setCustomTouchSize(size);
    std::string v;
    if (lookUp(attributes, "FlipX", v, "")) button->setFlipX(IsTrue(v));
    if (lookUp(attributes, "FlipY", v, "")) button->setFlipY(IsTrue(v));
    engine::Rect2 rect;
    if (buttonTouchRect(attributes, rect))
        button->setCustomTouchSize(rect.size, rect.origin.x, rect.origin.y);
    if (lookUp(attributes, "Enabled", v, "")) button->Enabled(IsTrue(v));
    // Localised only: no line breaks here.
    if (lookUp(attributes, "Text", v, "")) {
        const std::string text = CCLocalizedString(v.c_str(), v.c_str(), false);
        button->setButtonString(text.c_str());
    }
    if (lookUp(attributes, "DownScale", v, "")) button->setDownScale(GetFloat(v));
    return button;
}

engine::Node* LayoutManager::initToggleButton(const std::string&, AttributeMap& attributes, int& priority,
                                              engine::Node*, const engine::Size2&, bool&) {
    std::string prefix;
    if (!lookUp(attributes, "FrameName", prefix, "")) return nullptr;
    std::string v;
    // DownFrameName is a prefix like FrameName and not the name of one picture. Its presence
    // chooses between the two create calls; v then holds its text, which is used in the same
    // expression.
    SToggleButton* button = lookUp(attributes, "DownFrameName", v, "")
                                ? SToggleButton::createWithFrameNamePrefixAndDownFrameNamePrefix(prefix, v)
                                : SToggleButton::createWithFrameNamePrefix(prefix);
    if (!button) return nullptr;
    engine::Rect2 rect;
    if (buttonTouchRect(attributes, rect))
        button->setCustomTouchSize(rect.size, rect.origin.x, rect.origin.y);
    button->setPriority(priority);
    lookUp(attributes, "Text", v, "");
    // The label is set even when Text is missing, in which case it is empty, so the font size and
    // label anchor below have something to act on.
    button->setLabel(buttonCaption(v).c_str());
    if (lookUp(attributes, "DownScale", v, "")) button->setDownScale(GetFloat(v));
    if (lookUp(attributes, "FontSize", v, "")) button->setLabelFontSize(GetInt(v));
    if (lookUp(attributes, "Scale", v, "")) button->setScale(GetFloat(v));
    if (lookUp(attributes, "Enabled", v, "")) button->Enabled(IsTrue(v));
    if (lookUp(attributes, "LabelAnchor", v, "")) button->setLabelAnchor(layoutVec2(v));
    if (lookUp(attributes, "AudioEffect", v, "")) button->setAudioEffect(GetInt(v));
    return button;
}

engine::Node* LayoutManager::initCMButton(const std::string&, AttributeMap& attributes, int& priority,
                                          engine::Node*, const engine::Size2&, bool&) {
    std::string v;
    if (!lookUp(attributes, "FrameName", v, "")) return nullptr;
    CMButton* button = CMButton::createWithFrameName(v);
    if (!button) return nullptr;
    button->setPriority(priority);
    if (lookUp(attributes, "Text", v, "")) {
        // The caption must exist before its font, colour, size and position are set; without Text
        // those keys are skipped. v is overwritten by each lookup, so the caption is handed over
        // first.
        button->setText(buttonCaption(v).c_str());
        if (lookUp(attributes, "FontName", v, "")) button->setLabelFontName(buttonFont(v).c_str());
        if (lookUp(attributes, "FontColor", v, "")) button->setLabelFontColor(GetTextColor(v));
        if (lookUp(attributes, "FontSize", v, "")) button->setLabelFontSize(GetInt(v));
        if (lookUp(attributes, "LabelPosition", v, "")) button->setLabelPosition(layoutVec2(v));
    }
    engine::Size2 size;
    if (buttonTouchSize(attributes, size)) button->setCustomTouchSize(size);
    if (lookUp(attributes, "FlipX", v, "")) button->setFlipX(IsTrue(v));
    if (lookUp(attributes, "FlipY", v, "")) button->setFlipY(IsTrue(v));
    engine::Rect2 rect;
    if (buttonTouchRect(attributes, rect))
        button->setCustomTouchSize(rect.size, rect.origin.x, rect.origin.y);
    if (lookUp(attributes, "Enabled", v, "")) button->Enabled(IsTrue(v));
    if (lookUp(attributes, "AudioEffect", v, "")) button->setAudioEffect(GetInt(v));
    if (lookUp(attributes, "Alpha", v, "")) button->setOpacity(GetAlpha(v));
    return button;
}

engine::Node* LayoutManager::initCMScale9Button(const std::string&, AttributeMap& attributes, int& priority,
                                                engine::Node*, const engine::Size2&, bool&) {
    std::string frame;
    if (!lookUp(attributes, "FrameName", frame, "")) return nullptr;
    const engine::Rect2 insets = buttonInsets(attributes, frame);
    CMScale9Button* button = CMScale9Button::createWithFrameName(frame.c_str(), insets);
    if (!button) return nullptr;
    std::string v;
    // Always a disabled frame: disabled, the button shows it and still calls back.
    lookUp(attributes, "DisableFrameName", v, "btn_gray.png");
    // The normal frame's insets serve the disabled frame too; there is no key of its own for them.
    button->setDisableFrame(v.c_str(), insets);
    // Text wins, and EditorText is read when Text is missing. In initIconNumber the order is the
    // other way round.
    if (lookUp(attributes, "Text", v, "") || lookUp(attributes, "EditorText", v, "")) {
        button->setLabel(buttonCaption(v).c_str());
        if (lookUp(attributes, "FontName", v, "")) button->setLabelFontName(buttonFont(v).c_str());
        if (lookUp(attributes, "FontColor", v, "")) button->setLabelColor(GetTextColor(v));
        if (lookUp(attributes, "FontSize", v, "")) button->setLabelFontSize(GetInt(v));
        if (lookUp(attributes, "LabelPosition", v, "")) button->setLabelPosition(layoutVec2(v));
    }
    button->setPriority(priority);
    if (lookUp(attributes, "FlipX", v, "")) button->setFlipX(IsTrue(v));
    if (lookUp(attributes, "FlipY", v, "")) button->setFlipY(IsTrue(v));
    if (lookUp(attributes, "Enabled", v, "")) button->Enabled(IsTrue(v));
    if (lookUp(attributes, "AudioEffect", v, "")) button->setAudioEffect(GetInt(v));
    engine::Size2 size;
    if (buttonTouchSize(attributes, size)) button->setCustomTouchSize(size);
    engine::Rect2 rect;
    if (buttonTouchRect(attributes, rect)) button->setCustomTouchRect(rect);
    return button;
}

// --- action files ------------------------------------------------------------------------

float LayoutManager::GetActionDuration() {
    // The duration the next action without a time of its own would get, which is also the last one
    // read from a file.
    return s_actionDuration;
}

void LayoutManager::SetActionDuration(float seconds) {
    // Lets other code choose the starting duration before it loads an action file. The value is
    // not checked and holds until the next Time or RandomTime is read.
    s_actionDuration = seconds;
}

engine::Action* LayoutManager::LoadActionFromFile(const char* path, engine::Node* node) {
    const std::string key = path ? path : "";
    // The set holds the files now being built, by path. Finding the path in it means that the
    // chain has come back, and going on would recurse without end.
    if (m_actionFilesBuilding.count(key)) {
        engine::Log::print("LayoutManager::LoadActionFromFile() %s refers back to itself, nothing built",
                           key.c_str());
        // Null alone would look like one missing action and let the outer files build the rest.
        // The flag makes each file of the chain give up. For A, then B, then A again: the inner
        // call sets it, B returns null with A still in the set, and A empties the set, clears the
        // flag and returns null.
        m_actionCycle = true;
        return nullptr;
    }
    TiXmlDocument* document = GetDocument(key.c_str());
    if (!document) return nullptr;
    const TiXmlElement* root = document->RootElement();
    if (!root) {
        engine::Log::print("LayoutManager::LoadActionFromFile() %s holds no element", key.c_str());
        return nullptr;
    }
    // Entered after the checks above, so their early returns leave no stale name that would block
    // the file for good.
    m_actionFilesBuilding.insert(key);
    engine::Action* action = LoadAction(root, node);
    m_actionFilesBuilding.erase(key);
    // A chain that came back builds nothing in any of its files (the actions
    // already made are autoreleased).
    if (m_actionCycle) {
        // The flag is cleared by the outermost file alone. Clearing it earlier would let files
        // further out finish as if nothing had happened; leaving it set would make the next,
        // unrelated load fail.
        if (m_actionFilesBuilding.empty()) m_actionCycle = false;
        return nullptr;
    }
    return action;
}

engine::Action* LayoutManager::LoadAction(const TiXmlElement* element, engine::Node* node) {
    if (!element) return nullptr;
    // A map of its own for each level of the recursion: the attributes are needed again after the
    // children have been read.
    AttributeMap local;
    AttributeMap& attributes = attributesOf(element, local);
    std::string type;
    lookUp(attributes, "Type", type, "");
    // Run for containers as well, although a sequence yields no single action. It settles the
    // current duration before the children are read, so Time 2 on a CCSequence holds for children
    // without a time of their own. The result is returned when there are no children.
    engine::Action* single = InitAction(type, attributes, node);
    const TiXmlElement* child = element->FirstChildElement();
    if (!child) return single;
    std::vector<engine::Action*> actions;
    for (; child; child = child->NextSiblingElement()) {
        // Children that yield nothing are left out, and the rest still form the sequence or spawn.
        if (engine::Action* a = LoadAction(child, node)) actions.push_back(a);
    }
    lookUp(attributes, "Type", type, "");
    return InitArrayAction(type, actions, attributes, node);
}

engine::Action* LayoutManager::InitAction(const std::string& type, AttributeMap& attributes, engine::Node* node) {
    std::string v;
    // Reference size.
    engine::Size2 reference = engine::Stage::get().winSize();
    // Parent means the node the action runs on. The second key is looked at when the first is
    // missing or there is no node; a written UseParentRel, even false, rules it out. Without a
    // true flag the window is the reference.
    if (lookUp(attributes, "UseParentRel", v, "") && node) {
        if (IsTrue(v)) reference = node->getContentSize();
    } else if (lookUp(attributes, "UseGrandpaRel", v, "") && node && node->getParent()) {
        if (IsTrue(v)) reference = node->getParent()->getContentSize();
    }
    // Duration.
    if (lookUp(attributes, "Time", v, "")) {
        // Stored for later actions too and not just for this one. Time comes before RandomTime,
        // which is not read when both are written.
        s_actionDuration = GetFloat(v);
    } else if (lookUp(attributes, "RandomTime", v, "")) {
        const engine::Vec2 range = layoutVec2(v);
        // The range is a pair of the shortest and the longest time. With {1, 3} a draw of 0.25
        // gives 1 + 0.25 * 2 = 1.5 seconds. The result becomes the current duration, so following
        // actions without a time share this one draw.
        s_actionDuration = range.x + randomUnit() * (range.y - range.x);
    }
    // Action position.
    engine::Vec2 position;
    if (lookUp(attributes, "Position", v, "")) position = layoutVec2(v);
    if (lookUp(attributes, "RelPos", v, "")) {
        const engine::Vec2 r = layoutVec2(v);
        position = engine::Vec2(position.x + r.x * reference.width, position.y + r.y * reference.height);
    }
    if (lookUp(attributes, "RandomRelPosX", v, "")) {
        const engine::Vec2 range = layoutVec2(v);
        // The range is in fractions of the reference. {0.2, 0.4} with a draw of 0.5 is 0.3, and of
        // a 960 width 288 is added to x. The y offset below makes a draw of its own.
        position.x += (range.x + randomUnit() * (range.y - range.x)) * reference.width;
    }
    if (lookUp(attributes, "RandomRelPosY", v, "")) {
        const engine::Vec2 range = layoutVec2(v);
        position.y += (range.x + randomUnit() * (range.y - range.x)) * reference.height;
    }
    engine::Action* action = createSingleAction(type, attributes, node, reference, position);
    // The wrapping applies to each type alike, also to an action loaded from another file, which
    // can be eased or repeated as a whole.
    return action ? wrapAction(action, attributes, node) : nullptr;
}

// Maps a type name to an action. Duration, reference size and position have been settled by
// InitAction; the rest is read here. Null stands for an unknown name or a missing required key.
// CCSequence and CCSpawn also end there, since they are made from children in InitArrayAction.
engine::Action* LayoutManager::createSingleAction(const std::string& type, AttributeMap& attributes,
                                                  engine::Node* node, const engine::Size2& reference,
                                                  const engine::Vec2& position) {
    // Taken once at the start, because a nested action file can move the shared duration on.
    const float duration = s_actionDuration;
    std::string v;
    std::string w;
    if (type == "CCActionFile") {
        if (!lookUp(attributes, "FileName", v, "")) return nullptr;
        // The nested file is built for the same node and starts from the current duration.
        // Whatever duration it reads last stays current for the actions after this one.
        return LoadActionFromFile(("xml/UI/Action/" + v).c_str(), node);
    }
    if (type == "CCAnimate") {
        std::string prefix;
        if (!lookUp(attributes, "FrameName", prefix, "")) return nullptr;
        lookUp(attributes, "FrameCount", v, "1");
        const int count = GetInt(v);
        lookUp(attributes, "IsTotal", v, "false");
        const bool total = IsTrue(v);
        lookUp(attributes, "Loop", v, "1");
        const int loops = GetInt(v);
        lookUp(attributes, "FrameBeginIdx", v, "1");
        return ZurEvadi::animateWithPrefixAndDelay(prefix, count, duration, total,
                                                   static_cast<unsigned>(std::max(loops, 0)), GetInt(v));
    }
    if (type == "CCRotateBy") {
        lookUp(attributes, "Angle", v, "1");
        return engine::ActionRotateBy::create(duration, GetFloat(v));
    }
    if (type == "CCRotateTo") {
        lookUp(attributes, "Angle", v, "1");
        return engine::ActionRotateTo::create(duration, GetFloat(v));
    }
    if (type == "CCSizeTo") {
        lookUp(attributes, "Size", v, "{0, 0}");
        engine::Size2 size = layoutSize2(v);
        if (lookUp(attributes, "RelSize", v, "")) {
            const engine::Size2 r = layoutSize2(v);
            // The target grows by the relative part. {100, 50} with RelSize {0.5, 0} of 960 x 640
            // aims at 580 x 50.
            size = engine::Size2(size.width + r.width * reference.width, size.height + r.height * reference.height);
        }
        return CCSizeTo::create(duration, size);
    }
    if (type == "CCScaleTo") {
        // One factor for both axes has precedence. Otherwise each missing axis is 1.0, so an
        // action with ScaleX alone brings y to its natural size.
        if (lookUp(attributes, "Scale", v, "")) return engine::ActionScaleTo::create(duration, GetFloat(v));
        lookUp(attributes, "ScaleX", v, "1.0");
        lookUp(attributes, "ScaleY", w, "1.0");
        return engine::ActionScaleTo::create(duration, GetFloat(v), GetFloat(w));
    }
    if (type == "CCFadeTo") {
        lookUp(attributes, "Alpha", v, "1.0");
        // The fraction becomes 0 to 255 as for nodes: 1.0 is opaque and 0.5 is 127.
        return engine::ActionFadeTo::create(duration, GetAlpha(v));
    }
    if (type == "CCDelayTime") return engine::ActionDelay::create(duration);
    if (type == "CCTintTo" || type == "CCTintBy") {
        engine::Color3B c(255, 255, 255);
        if (lookUp(attributes, "TintColor", v, "")) {
            // The same length rule as checkedColor, repeated here so that the report names
            // InitAction as its place.
            if (v.size() != 7)
                engine::Log::assertFailed("Color Format Error", __FILE__, "InitAction", __LINE__);
            c = GetTextColor(v);
        }
        if (type == "CCTintTo") return engine::ActionTintTo::create(duration, c.r, c.g, c.b);
        return engine::ActionTintBy::create(duration, c.r, c.g, c.b);
    }
    // The position already holds the relative and random parts. The same pair is a goal for
    // CCMoveTo and a distance for CCMoveBy.
    if (type == "CCMoveTo") return engine::ActionMoveTo::create(duration, position);
    if (type == "CCMoveBy") return engine::ActionMoveBy::create(duration, position);
    if (type == "CCFlipX" || type == "CCFlipY") {
        lookUp(attributes, "Flip", v, "true");
        if (type == "CCFlipX") return engine::ActionFlipX::create(IsTrue(v));
        return engine::ActionFlipY::create(IsTrue(v));
    }
    if (type == "CCHide") return engine::ActionHide::create();
    if (type == "CCShow") return engine::ActionShow::create();
    if (type == "CCPlace") {
        lookUp(attributes, "Position", v, "{0, 0}");
        engine::Vec2 at = layoutVec2(v);
        if (lookUp(attributes, "RelPos", v, ""))
            at = ZurEvadi::getPosByRel(at, layoutVec2(v), engine::Stage::get().winSize());
        return engine::ActionPlace::create(at);
    }
    if (type == "CCProgressTo") {
        lookUp(attributes, "Value", v, "100");
        return engine::ActionProgressTo::create(duration, GetFloat(v));
    }
    if (type == "CCJumpBy") {
        lookUp(attributes, "Height", v, "10");
        lookUp(attributes, "Count", w, "1");
        // A negative jump count becomes 0 for the cast to unsigned. Height is the peak of the
        // jump, while the position is the distance covered.
        return engine::ActionJumpBy::create(duration, position, GetFloat(v),
                                            static_cast<unsigned>(std::max(GetInt(w), 0)));
    }
    if (type == "CCFadeOutUpTiles") {
        lookUp(attributes, "Size", v, "{100, 100}");
        const engine::Size2 grid = layoutSize2(v);
        // The Size is the number of tiles across and down, not a length, hence the conversion to
        // whole numbers.
        return engine::ActionFadeOutUpTiles::create(
            duration, engine::GridSize(engine::clampToInt(grid.width), engine::clampToInt(grid.height)));
    }
    if (type == "CCSplitRows") {
        lookUp(attributes, "RowCount", v, "100");
        return engine::ActionSplitRows::create(duration, GetInt(v));
    }
    if (type == "CCTurnOffTiles") {
        lookUp(attributes, "Size", v, "{100, 100}");
        lookUp(attributes, "Seed", w, "0");
        const engine::Size2 grid = layoutSize2(v);
        // The seed fixes the order in which the tiles go, so the same number gives the same
        // pattern again. CCTurnOnTiles reads its keys in the same way.
        return engine::ActionTurnOffTiles::create(
            duration, engine::GridSize(engine::clampToInt(grid.width), engine::clampToInt(grid.height)),
            static_cast<uint32_t>(GetInt(w)));
    }
    if (type == "CCTurnOnTiles") {
        lookUp(attributes, "Size", v, "{100, 100}");
        lookUp(attributes, "Seed", w, "0");
        const engine::Size2 grid = layoutSize2(v);
        return CCTurnOnTiles::create(
            duration, engine::GridSize(engine::clampToInt(grid.width), engine::clampToInt(grid.height)),
            static_cast<uint32_t>(GetInt(w)));
    }
    if (type == "CCRichTextTalk") return CCRichTextTalk::create();
    if (type == "CCWaves") {
        lookUp(attributes, "GridSize", v, "{10, 10}");
        const engine::Size2 grid = layoutSize2(v);
        lookUp(attributes, "Waves", v, "10");
        const int waves = engine::clampToInt(GetFloat(v));
        lookUp(attributes, "Amplitude", v, "20");
        const float amplitude = GetFloat(v);
        lookUp(attributes, "Horizontal", v, "true");
        lookUp(attributes, "Vertical", w, "true");
        // The grid and the wave numbers are converted as soon as they are read, because v is
        // reused down to Horizontal; w holds Vertical.
        return engine::ActionWaves::create(
            duration, engine::GridSize(engine::clampToInt(grid.width), engine::clampToInt(grid.height)),
            waves, amplitude, IsTrue(v), IsTrue(w));
    }
    if (type == "CCShaky3D") {
        lookUp(attributes, "GridSize", v, "{10, 10}");
        const engine::Size2 grid = layoutSize2(v);
        lookUp(attributes, "Range", v, "4");
        lookUp(attributes, "ShakeZ", w, "true");
        return engine::ActionShaky3D::create(
            duration, engine::GridSize(engine::clampToInt(grid.width), engine::clampToInt(grid.height)),
            GetInt(v), IsTrue(w));
    }
    if (type == "CCFightAnimation") {
        // The duration is not used: the animation's own frames time it.
        lookUp(attributes, "AnimType", v, "1");
        const AnimateType animType = GetInt(v);
        lookUp(attributes, "DelayTime", v, "0");
        const float delay = GetFloat(v);
        lookUp(attributes, "HitPos", v, "{0, 0}");
        const engine::Vec2 hit = layoutVec2(v);
        lookUp(attributes, "PlaySound", v, "true");
        const bool sound = IsTrue(v);
        lookUp(attributes, "Rotation", v, "0.0");
        const float rotation = GetFloat(v);
        lookUp(attributes, "Scale", w, "{1, 1}");
        // Scale is a pair here, one factor per axis, and is read into w because v has been used
        // for the rotation.
        return CCFightAnimation::create(animType, delay, hit, sound, rotation, layoutVec2(w));
    }
    if (type == "CCPlaySound") {
        lookUp(attributes, "SoundID", v, "1");
        return CCPlaySound::create(GetInt(v));
    }
    if (type == "CCUseShader") {
        lookUp(attributes, "ShaderName", v, "");
        return CCUseShader::create(v);
    }
    if (type == "CCOrbitCamera") {
        static const char* const kKeys[7] = {"Time",        "Radius", "DeltaRadius", "AngleZ",
                                             "DeltaAngleZ", "AngleX", "DeltaAngleX"};
        float values[7];
        for (int i = 0; i < 7; ++i) {
            // Each of the seven keys is required, Time included, so RandomTime or an inherited
            // duration is not enough for this type. A missing key gives no action at all and not a
            // camera path with a zero in it.
            if (!lookUp(attributes, kKeys[i], v, "")) return nullptr;
            values[i] = GetFloat(v);
        }
        return engine::ActionOrbitCamera::create(values[0], values[1], values[2], values[3], values[4], values[5],
                                                 values[6]);
    }
    if (type == "BrightnessAction") {
        lookUp(attributes, "StartAlpha", v, "0");
        lookUp(attributes, "EndAlpha", w, "1");
        // The two alphas stay fractions here and are not turned into 0 to 255 by GetAlpha, and the
        // same goes for AlphaTo below.
        return BrightnessAction::create(duration, GetFloat(v), GetFloat(w));
    }
    if (type == "AlphaTo") {
        lookUp(attributes, "EndAlpha", v, "0");
        return AlphaTo::create(duration, GetFloat(v));
    }
    return nullptr;
}

// "RepeatForver", then "EaseType", for actions that last. An instant (or
// zero-length) action comes back as it is: repeating it would never end a
// frame, easing it would change nothing.
engine::Action* LayoutManager::wrapAction(engine::Action* action, AttributeMap& attributes, engine::Node* node) {
    // Written as not above zero, so a duration that is not a number also counts as one that does
    // not last and comes back unwrapped.
    if (!(action->getDuration() > 0.0)) return action;
    std::string v;
    lookUp(attributes, "RepeatForver", v, "false");
    const bool repeat = IsTrue(v);
    std::string ease;
    // The easing goes inside the endless repeat: an endless action cannot be eased.
    if (lookUp(attributes, "EaseType", ease, "")) {
        // An unknown easing name gives null and the whole action is dropped, with the name in the
        // log. It does not run without easing.
        action = InitEaseAction(ease, action, attributes, node);
        if (!action) return nullptr;
    }
    // Read before the easing and used after it, as the easing lookup must not change the order of
    // the wrapping. A finite action of 2 seconds eased and then repeated is eased anew in each
    // round.
    if (repeat) action = engine::ActionRepeatForever::create(action);
    return action;
}

engine::Action* LayoutManager::InitArrayAction(const std::string& type, const std::vector<engine::Action*>& actions,
                                               AttributeMap& attributes, engine::Node* node) {
    // A sequence whose children all came to nothing is itself nothing, so callers need not deal
    // with an empty one.
    if (actions.empty()) return nullptr;
    engine::Action* action = nullptr;
    if (type == "CCSequence")
        action = engine::ActionSequence::create(actions);
    else if (type == "CCSpawn")
        action = engine::ActionSpawn::create(actions);
    // Type names other than the two containers leave action null, so an element of another type
    // with child elements yields nothing. EaseType and RepeatForver of the container act on the
    // group as a whole, while those on the children have already been applied to them.
    return action ? wrapAction(action, attributes, node) : nullptr;
}

engine::Action* LayoutManager::InitEaseAction(const std::string& ease, engine::Action* action,
                                              AttributeMap& attributes, engine::Node*) {
    if (!action) return nullptr;
    std::string v;
    lookUp(attributes, "EaseRate", v, "1.0");
    // The rate is read for each of the three forms and is 1.0 by default. The easing takes the
    // place of the action it wraps, so callers go on with the result and not with the action they
    // passed in.
    const float rate = GetFloat(v);
    if (ease == "CCEaseIn") return engine::ActionEase::easeIn(action, rate);
    if (ease == "CCEaseOut") return engine::ActionEase::easeOut(action, rate);
    if (ease == "CCEaseInOut") return engine::ActionEase::easeInOut(action, rate);
    engine::Log::print("LayoutManager::InitEaseAction() unknown EaseType \"%s\"", ease.c_str());
    return nullptr;
}
