/*
 * Builds node trees from XML layout files. GetDocument parses a file and keeps the result by path;
 * LoadNode walks the elements depth first and has InitControl make each control, through a
 * built-in branch or a registered factory, and apply the attributes common to all controls. A
 * parent has its size before its children are built, since they may be measured against it. A
 * factory must be registered before a layout that needs it is loaded. The shared instance owns the
 * parsed documents and the factory table.
 */
#include "Common/LayoutManager.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <unordered_map>

#include "Common/LocalizedString.h"
#include "Common/ZurEvadi.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Blending.h"
#include "engine/ColorOpacity.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ObjectDict.h"
#include "engine/Stage.h"

namespace {

// GetValue by a C text key, without a key copy.
bool lookUp(const AttributeMap& attributes, const char* key, std::string& out, const char* def) {
    // `out` is written on both paths, so a caller content with the default may ignore the result,
    // as the anchor and "ID" steps do.
    auto it = attributes.find(key);
    if (it == attributes.end()) {
        out = def;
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
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    // Wider than int so that the digits can pass the int range before the clamp. The loop stops
    // only above INT_MAX + 1, which lets "-2147483648" through exactly; a longer number such as
    // "99999999999" leaves the loop early and ends as INT_MAX.
    long long v = 0;
    while (p < end && *p >= '0' && *p <= '9') {
        v = v * 10 + (*p++ - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The pair at `pos`: its leading hexadecimal digits (none, or past the end, 0).
uint8_t hexPair(const std::string& text, size_t pos) {
    // Two digits give at most 15 * 16 + 15 = 255, so the cast at the end loses nothing. "8G" stops
    // at the G and gives 8.
    int v = 0;
    for (size_t i = pos; i < pos + 2 && i < text.size(); ++i) {
        int d = hexDigit(text[i]);
        if (d < 0) break;
        v = v * 16 + d;
    }
    return static_cast<uint8_t>(v);
}

}  // namespace

// The 53 built-in element names, in the order they are tested. Names without
// a branch here fall to the control factories.
const LayoutManager::BuiltinElement LayoutManager::kBuiltinElements[] = {
    {"CCLayer", nullptr},
    {"SPageScroller", nullptr},
    {"PopupLayer", nullptr},
    {"CCNode", nullptr},
    {"CCNodeRGBA", nullptr},
    {"CCLayerColor", nullptr},
    {"CCSprite", nullptr},
    {"RepeatSprite", nullptr},
    {"RepeatProgressBar", nullptr},
    {"CCScale9Sprite", nullptr},
    {"SProgressBar", nullptr},
    {"CCLabelTTF", nullptr},
    {"CCLabelBMFont", nullptr},
    {"CCLabelAtlas", nullptr},
    {"LinkLabel", nullptr},
    {"CustomLabelTTF", nullptr},
    {"AnimateWrapLabel", nullptr},
    {"SimpleHtmlParser", nullptr},
    {"RichTextLabel", nullptr},
    {"TextInput", nullptr},
    {"MultiTextInput", nullptr},
    {"LabelButton", nullptr},
    {"SScale9Button", nullptr},
    {"SScale9ToggleButton", nullptr},
    {"Button", nullptr},
    {"FaceUI", nullptr},
    {"UIButton", nullptr},
    {"ToggleButton", nullptr},
    {"SScale9ButtonList", nullptr},
    {"SScale9RadioButtonList", nullptr},
    {"SButtonList", nullptr},
    {"SRadioButtonList", nullptr},
    {"ProgressBar", nullptr},
    {"Scale9ProgressBar", nullptr},
    {"IconNumber", nullptr},
    {"CCControlSlider", nullptr},
    {"Scale9ControlSlider", nullptr},
    {"SSPopMenu", nullptr},
    {"DragView", nullptr},
    {"ScrollBar", nullptr},
    {"SFileNode", nullptr},
    {"ActionNode", nullptr},
    {"CCParticleSystemQuad", nullptr},
    {"ComboBox", nullptr},
    {"CCProgressTimer", nullptr},
    {"CCRenderTexture", nullptr},
    {"LinePanel", nullptr},
    {"SpaceGridBack", nullptr},
    {"CCTMXTiledMap", nullptr},
    {"SpaceDynamicBg", nullptr},
    {"CMButton", nullptr},
    {"CMScale9Button", nullptr},
    {"CCClippingNode", nullptr},
};

// Created on first use, and created anew if asked for after releaseLayoutManager; the new instance
// starts with no factories and no cached documents.
LayoutManager* LayoutManager::shareLayoutManager() {
    if (!s_layoutManager) s_layoutManager = new LayoutManager();
    return s_layoutManager;
}

void LayoutManager::releaseLayoutManager() {
    delete s_layoutManager;
    s_layoutManager = nullptr;
}

LayoutManager::LayoutManager() : m_factories(new engine::ObjectDict()) {}

LayoutManager::~LayoutManager() {
    Removecache();
    m_factories->release();
}

// --- loading -----------------------------------------------------------------

TiXmlDocument* LayoutManager::GetDocument(const char* path) {
    // A null path becomes an empty key, because a std::string must not be built from a null
    // pointer.
    const std::string key = path ? path : "";
    auto it = m_documents.find(key);
    if (it != m_documents.end()) return it->second;

    TiXmlDocument* document = new TiXmlDocument();
    unsigned long length = 0;
    char* text = SourceCtrl::shareSourceCtrl()->getCachePackFile(key.c_str(), &length);
    document->Parse(text, nullptr, TIXML_ENCODING_UNKNOWN);
    // TinyXML copies names and values into its own nodes, so the file buffer is not needed after
    // Parse.
    delete[] text;
    if (document->Error()) {
        engine::Log::print("LayoutManager::LoadFromFile() failed: %s, %s, %d", key.c_str(),
                           document->ErrorDesc(), document->ErrorId());
        length = 0;
        text = SourceCtrl::shareSourceCtrl()->getCachePackFile(key.c_str(), &length);
        engine::Log::print("Length:%d,%d, %s", static_cast<int>(std::strlen(text)), static_cast<int>(length),
                           text);
        delete[] text;
        delete document;
        return nullptr;
    }
    // Only a document that parsed is cached, so a failed path is read again at the next request.
    // The cache owns the document: callers must not delete the pointer they get, and it is good
    // until Removecache.
    m_documents[key] = document;
    return document;
}

engine::Node* LayoutManager::LoadFromFile(const char* path, int priority, engine::Node* parent,
                                          NodeInfoList* /*list*/) {
    TiXmlDocument* document = GetDocument(path);
    if (!document) return nullptr;
    return LoadFromFile(document, priority, parent, nullptr);
}

engine::Node* LayoutManager::LoadFromFile(TiXmlDocument* document, int priority, engine::Node* parent,
                                          NodeInfoList* list) {
    if (!document) return nullptr;
    const TiXmlElement* root = document->RootElement();
    if (!root) {
        engine::Log::print("LayoutManager::LoadFromFile() the document holds no element");
        return nullptr;
    }
    return LoadNode(root, priority, parent, list, nullptr, nullptr);
}

// Makes the element's control, then its children one priority lower per level: an element built at
// 10 has children at 9 and grandchildren at 8. The node is returned without being added to
// `parent`; that is left to the caller, which is why "AddZOrder" is handed back through zOrderOut.
engine::Node* LayoutManager::LoadNode(const TiXmlElement* element, int priority, engine::Node* parent,
                                      NodeInfoList* list, NodeInfo* parentInfo, std::string* zOrderOut) {
    if (!element) return nullptr;
    AttributeMap attributes;
    for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next())
        attributes[a->Name()] = a->Value();
    if (zOrderOut) {
        // The caller reuses one string for all siblings, so it is cleared first; otherwise a child
        // without "AddZOrder" would inherit the value of the one before it.
        zOrderOut->clear();
        auto z = attributes.find("AddZOrder");
        if (z != attributes.end()) *zOrderOut = z->second;
    }

    // A copy that InitControl may change through "AddPriority". With 3 on an element reached at 9,
    // the control is made at 12 and its children start from 11, while its siblings still get 9.
    int p = priority;
    engine::Node* node = InitControl(element->Value(), attributes, p, parent);
    // No control means no subtree either: the children of an element that could not be made are
    // never visited.
    if (!node) return nullptr;

    NodeInfo* info = nullptr;
    if (list) {
        // Recorded before the children are loaded, so the list runs parent first and `index` is
        // the record's own position in it. The children keep `info` as their parent; it points to
        // the heap record, not to the list's slot, and so stays good while the list grows.
        std::unique_ptr<NodeInfo> record(new NodeInfo());
        record->priority = p;
        record->element = element;
        record->node = node;
        record->index = static_cast<int>(list->size());
        record->parent = parentInfo;
        info = record.get();
        list->push_back(std::move(record));
    }

    std::string zText;
    for (const TiXmlElement* child = element->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        // `node` already has its common attributes here, so a child with "UseParentRel" reads the
        // parent's final layout size.
        engine::Node* childNode = LoadNode(child, p - 1, node, list, info, &zText);
        if (!childNode) continue;
        // "AddZOrder" wins over the order the child already carries, which is the one from
        // "ZOrder" or the control's own.
        node->addChild(childNode, zText.empty() ? childNode->getZOrder() : GetInt(zText));
    }
    return node;
}

const LayoutManager::BuiltinElement* LayoutManager::findBuiltin(const std::string& name) {
    static_assert(sizeof(kBuiltinElements) / sizeof(kBuiltinElements[0]) == 53, "53 built-in element names");
    // The names are distinct, so a hash lookup matches the first equal name of the list.
    static const std::unordered_map<std::string, const BuiltinElement*> index = [] {
        std::unordered_map<std::string, const BuiltinElement*> m;
        for (const BuiltinElement& e : kBuiltinElements) m.emplace(e.name, &e);
        return m;
    }();
    auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

// `priority` is changed in place, so "AddPriority" reaches both this control and, through
// LoadNode, everything below it. Gives null when neither a branch nor a factory makes the control.
engine::Node* LayoutManager::InitControl(const std::string& name, AttributeMap& attributes, int& priority,
                                         engine::Node* parent) {
    std::string v;
    // Prologue: the reference size and the priority.
    engine::Size2 reference = engine::Stage::get().winSize();
    // Relative positions and sizes are measured against the window unless the element asks for its
    // parent. Without a parent the attribute has no effect.
    if (parent && lookUp(attributes, "UseParentRel", v, "false") && IsTrue(v))
        reference = parent->getContentSize();
    if (lookUp(attributes, "AddPriority", v, "")) priority += GetInt(v);

    bool sizeStep = true;
    engine::Node* node = nullptr;
    if (const BuiltinElement* builtin = findBuiltin(name)) {
        if (builtin->branch)
            node = (this->*(builtin->branch))(name, attributes, priority, parent, reference, sizeStep);
    }
    // Reached for unknown names, for table entries without a branch and for a branch that gave
    // null: in all three cases a factory registered under the same name gets its turn.
    if (!node) {
        CustomControlFactory* factory = GetControlFactory(name);
        if (!factory) return nullptr;
        node = factory->createControl(priority, attributes);
        if (!node) return nullptr;
    }
    applyCommonAttributes(node, attributes, reference, sizeStep);
    return node;
}

// The order of the steps matters. Relative offsets start from the absolute position, and
// full-screen scaling divides by the content size, so position comes before offsets and size
// before scale. An absent attribute leaves what the control set for itself, except for the anchor
// point and the tag, which are always written.
void LayoutManager::applyCommonAttributes(engine::Node* node, const AttributeMap& attributes,
                                          const engine::Size2& reference, bool sizeStep) {
    std::string v;
    std::string w;
    // 1, 2: anchor.
    if (lookUp(attributes, "IgnoreAnchorPoint", v, "")) node->ignoreAnchorPointForPosition(IsTrue(v));
    // An absent coordinate counts as 0, so a control made with another anchor ends at the lower
    // left corner unless the layout says otherwise.
    lookUp(attributes, "AnchorPointX", v, "0");
    lookUp(attributes, "AnchorPointY", w, "0");
    node->setAnchorPoint(engine::Vec2(GetFloat(v), GetFloat(w)));

    // 3: absolute position.
    if (lookUp(attributes, "Position", v, "")) {
        // "Position" sets both axes and makes "PositionX" and "PositionY" ignored; the single
        // attributes leave the other axis as it was.
        node->setPosition(engine::parseVec2(v));
    } else {
        if (lookUp(attributes, "PositionX", v, "")) node->setPositionX(GetFloat(v));
        if (lookUp(attributes, "PositionY", v, "")) node->setPositionY(GetFloat(v));
    }
    // 4: relative offsets on top.
    if (lookUp(attributes, "RelPos", v, "")) {
        // The position just set is the base for the offset, so this must follow step 3. As there,
        // the pair attribute hides the single ones.
        node->setPosition(ZurEvadi::getPosByRel(node->getPosition(), engine::parseVec2(v), reference));
    } else {
        if (lookUp(attributes, "RelPosX", v, ""))
            node->setPositionX(ZurEvadi::getPosXByRel(node->getPositionX(), GetFloat(v), reference.width));
        if (lookUp(attributes, "RelPosY", v, ""))
            node->setPositionY(ZurEvadi::getPosYByRel(node->getPositionY(), GetFloat(v), reference.height));
    }

    // 5: size.
    if (sizeStep) {
        const bool hasX = lookUp(attributes, "SizeX", v, "");
        const bool hasY = lookUp(attributes, "SizeY", w, "");
        std::string rel;
        const bool hasRel = lookUp(attributes, "RelSize", rel, "");
        const engine::Size2 r = hasRel ? engine::parseSize2(rel) : engine::Size2();
        // "SizeX" and "SizeY" count only as a pair. With both, "RelSize" is combined with them by
        // the helpers; with one or none, "RelSize" alone decides, and without it the size is left
        // alone.
        if (hasX && hasY) {
            engine::Size2 size(GetFloat(v), GetFloat(w));
            if (hasRel)
                size = engine::Size2(ZurEvadi::getSizeXByRel(size.width, r.width, reference.width),
                                     ZurEvadi::getSizeYByRel(size.height, r.height, reference.height));
            node->setContentSize(size);
        } else if (hasRel) {
            // Plain fractions of the reference: 0.5 and 1 against 800 x 600 give 400 x 600.
            node->setContentSize(engine::Size2(r.width * reference.width, r.height * reference.height));
        }
    }

    // 6: scale. Full screen covers (or, with "UseSmall", fits) the window;
    // a node without a width or height cannot be scaled to it.
    if (lookUp(attributes, "ScaleFullScreen", v, "false") && IsTrue(v)) {
        const engine::Size2 size = node->getContentSize();
        // Guards the divisions below. With full-screen scaling on, "Scale", "ScaleX" and "ScaleY"
        // are not read, even when a zero size means that no scale is set here.
        if (size.width != 0.f && size.height != 0.f) {
            const engine::Size2 win = engine::Stage::get().winSize();
            // A 400 x 300 node in an 800 x 480 window has factors 2 and 1.6. Covering takes 2 and
            // overflows to 800 x 600; "UseSmall" takes 1.6 and gives 640 x 480. One factor for
            // both axes keeps the proportions.
            const float sx = win.width / size.width;
            const float sy = win.height / size.height;
            lookUp(attributes, "UseSmall", w, "false");
            const float s = w == "false" ? std::max(sx, sy) : std::min(sx, sy);
            node->setScaleX(s);
            node->setScaleY(s);
        }
    } else if (lookUp(attributes, "Scale", v, "")) {
        node->setScale(GetFloat(v));
    } else {
        if (lookUp(attributes, "ScaleX", v, "")) node->setScaleX(GetFloat(v));
        if (lookUp(attributes, "ScaleY", v, "")) node->setScaleY(GetFloat(v));
    }

    // 7 to 9.
    if (lookUp(attributes, "Rotation", v, "")) node->setRotation(GetFloat(v));
    if (lookUp(attributes, "Visible", v, "")) node->setVisible(IsNotFalse(v));
    // For a child, LoadNode reads this value back and passes it to addChild when there is no
    // "AddZOrder".
    if (lookUp(attributes, "ZOrder", v, "")) node->setZOrder(GetInt(v));

    // 10 to 12: by the node's protocols.
    if (lookUp(attributes, "Color", v, "")) {
        // The attribute is skipped for a control without the protocol, so a layout may carry it on
        // any element. Touch and blending below work the same way.
        if (engine::ColorOpacity* rgba = dynamic_cast<engine::ColorOpacity*>(node)) {
            // Seven characters are a lead character and three pairs of digits. If the assertion
            // returns, the colour is still set, with missing digits read as 0.
            if (v.size() != 7)
                engine::Log::assertFailed("Color Format Error", __FILE__, "InitControl", __LINE__);
            rgba->setColor(GetTextColor(v));
        }
    }
    if (lookUp(attributes, "TouchEnabled", v, "")) {
        if (engine::Layer* layer = dynamic_cast<engine::Layer*>(node)) layer->setTouchEnabled(IsNotFalse(v));
    }
    if (lookUp(attributes, "BlendFunc", v, "")) {
        if (engine::Blending* blending = dynamic_cast<engine::Blending*>(node)) {
            // GetBlendFunc also returns a usable default on failure; the flag is what keeps that
            // default from replacing the control's own blending.
            bool valid = false;
            const engine::BlendPair blend = GetBlendFunc(v, &valid);
            if (valid) {
                blending->setBlendFunc(blend);
            } else {
                engine::Log::print("LayoutManager::InitControl() BlendFunc \"%s\" needs two factor names",
                                   v.c_str());
            }
        }
    }

    // 13: the tag.
    lookUp(attributes, "ID", v, "-999");
    // This tag is what GetChildByID looks for, so an ID has to be unique only among the children
    // of one parent. Elements without one share -999.
    node->setTag(GetInt(v));
}

// After this, pointers from GetDocument are dead, and so are the element pointers in NodeInfo
// records made from cached documents. The next load reads the files again.
void LayoutManager::Removecache() {
    for (auto& d : m_documents) delete d.second;
    m_documents.clear();
}

// --- lookups -------------------------------------------------------------------

bool LayoutManager::GetValue(const std::string& key, std::string& out, const AttributeMap& attributes,
                             const std::string& def) {
    auto it = attributes.find(key);
    if (it == attributes.end()) {
        out = def;
        return false;
    }
    out = it->second;
    return true;
}

// Walks down one tag per part: "3/12/7" takes the child tagged 3, then its child 12, then that
// one's child 7. Only direct children are tried at each step. A missing step makes `from` null and
// ends the walk with null, and a part without digits is looked up as tag 0.
engine::Node* LayoutManager::GetChildByID(const std::string& path, engine::Node* from) {
    const char* p = path.c_str();
    const char* end = p + path.size();
    while (from) {
        const char* slash = static_cast<const char*>(std::memchr(p, '/', static_cast<size_t>(end - p)));
        if (!slash) return from->getChildByTag(atoiClamped(p, end));
        from = from->getChildByTag(atoiClamped(p, slash));
        p = slash + 1;
    }
    return nullptr;
}

// --- factories -------------------------------------------------------------------

void LayoutManager::RegisterControlFactory(const char* name, CustomControlFactory* factory) {
    if (!factory) return;
    // The first registration of a name wins; to replace a factory, unregister the name first.
    if (name && !m_factories->has(name)) m_factories->set(name, factory);
    // Drops the reference the caller came with, whether or not the factory was stored, so the
    // caller must not release it again.
    factory->release();
}

void LayoutManager::UnRegisterControlFactory(const char* name) {
    if (name) m_factories->remove(name);
}

CustomControlFactory* LayoutManager::GetControlFactory(const std::string& name) const {
    return static_cast<CustomControlFactory*>(m_factories->get(name));
}

// --- value syntaxes ----------------------------------------------------------------

engine::Color3B LayoutManager::GetTextColor(const std::string& text) {
    // Starts at 1 because the first character is skipped unchecked: "#FF8000" gives 255, 128, 0.
    // Text that is too short gives 0 for the missing parts.
    return engine::Color3B(hexPair(text, 1), hexPair(text, 3), hexPair(text, 5));
}

int LayoutManager::GetTextHAlign(const std::string& name) {
    // Any other name, "Left" included, gives 0.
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
    // An unknown name gives the same value as "GL_ZERO".
    return 0;
}

engine::BlendPair LayoutManager::GetBlendFunc(const std::string& text, bool* valid) {
    std::vector<std::string> names;
    // Validity covers only the form and the count: names after the second are ignored, and the
    // names themselves are not checked.
    const bool ok = ZurEvadi::splitWithForm(text, names) && names.size() >= 2;
    if (valid) *valid = ok;
    if (!ok) return engine::kBlendDefault;
    return engine::BlendPair(static_cast<int>(GetGLFlag(names[0])), static_cast<int>(GetGLFlag(names[1])));
}

// Turns the two characters backslash and n, as typed in a layout, into one line break. Other
// backslashes stay, also one at the very end. There is no escape for the pair: in two backslashes
// and an n, the first is kept and the rest becomes a break.
void LayoutManager::FilterBR(std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    text.swap(out);
}

std::string LayoutManager::GetLocalizedText(const std::string& value) {
    // Looked up with the raw attribute text, before the breaks are converted, so the key keeps its
    // backslashes and breaks typed in the found text are converted too.
    std::string text = CCLocalizedString(value.c_str(), value.c_str(), false);
    FilterBR(text);
    return text;
}

uint8_t LayoutManager::GetAlpha(const std::string& text) {
    // Opacity from 0 to 1, cut down rather than rounded: "0.5" is 127.5 and gives 127.
    const double v = engine::leadingNumber(text) * 255.0;
    // Written as a negation so that a NaN lands here too. Together with the next test it keeps the
    // cast within range, outside of which its result is undefined.
    if (!(v > 0.0)) return 0;
    if (v >= 255.0) return 255;
    return static_cast<uint8_t>(v);
}

int LayoutManager::GetInt(const std::string& text) {
    return engine::leadingInt(text.c_str());
}

float LayoutManager::GetFloat(const std::string& text) {
    return static_cast<float>(engine::leadingNumber(text));
}
