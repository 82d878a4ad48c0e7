// The layout loader: XML layout files of the language pack into node trees.
//
// LoadFromFile(path, ...) reads the file in place from the pack
// (SourceCtrl::findPackFile), parses it once (LayoutDocumentReader, else
// TinyXML) and keeps the document under the path until Removecache();
// every load walks the document again and builds a fresh tree: one node per
// element (InitControl), children one touch priority lower, added in
// document order. The root comes back autoreleased and unattached.
//
// InitControl: reference size (window, or the parent's content size with
// "UseParentRel" "true"), "AddPriority", the built-in element branches, then
// the control factory registered under the element name, then the common
// attributes in order: IgnoreAnchorPoint, AnchorPointX/Y, Position or
// PositionX/Y, RelPos or RelPosX/Y, SizeX/SizeY/RelSize, ScaleFullScreen or
// Scale or ScaleX/Y, Rotation, Visible, ZOrder, Color, TouchEnabled,
// BlendFunc, ID (tag, default -999). docs/layouts.md describes the format.
//
// Factories: the first registered under a name stays; RegisterControlFactory
// always takes over the caller's reference, so a refused factory is destroyed
// at once. The singleton is made on first use, also from static registrars.
//
// Action files (LoadActionFromFile): the root element's "Type" and its
// children build one action, not started; the documents share the layout
// cache. The current duration ("Time", "RandomTime") is process-wide and
// carries over from element to element and file to file.
//
// Main thread only; re-entrant on that thread (values are read right after
// their lookup).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Layout/CustomControlFactory.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/Geometry.h"

class SScale9Button;
class ScrollBar;
class TiXmlDocument;
class TiXmlElement;

namespace engine {
class LabelTTF;
class Action;
class Node;
class ObjectDict;
}  // namespace engine

// One record per built node, when the caller asks for a list.
struct NodeInfo {
    int priority = 0;                       // after InitControl adjusted it
    const TiXmlElement* element = nullptr;  // borrowed from the cached document
    engine::Node* node = nullptr;           // not retained
    int index = 0;                          // list length before this record
    NodeInfo* parent = nullptr;             // the enclosing element's record; null for the root
};
typedef std::vector<std::unique_ptr<NodeInfo>> NodeInfoList;

class LayoutManager {
public:
    // What a "SSPopMenu" element and its subtree take, whatever the layout's.
    static constexpr int kPopMenuPriority = -200;

    static LayoutManager* shareLayoutManager();
    static void releaseLayoutManager();

    // --- loading --------------------------------------------------------------
    // The list of the path form is never filled (no caller passes one).
    engine::Node* LoadFromFile(const char* path, int priority, engine::Node* parent = nullptr,
                               NodeInfoList* list = nullptr);
    engine::Node* LoadFromFile(TiXmlDocument* document, int priority, engine::Node* parent = nullptr,
                               NodeInfoList* list = nullptr);
    engine::Node* LoadNode(const TiXmlElement* element, int priority, engine::Node* parent,
                           NodeInfoList* list, NodeInfo* parentInfo, std::string* zOrderOut);
    // One element into one node (autoreleased, unattached), or null.
    engine::Node* InitControl(const std::string& name, AttributeMap& attributes, int& priority,
                              engine::Node* parent);
    // The cached document of the path, parsed on first use; null when the
    // pack has no well-formed file under it (logged). Action files use it too.
    TiXmlDocument* GetDocument(const char* path);
    // Destroys every cached document.
    void Removecache();
    size_t cachedDocumentCount() const { return m_documents.size(); }
    // The paths of the cached documents, in byte order.
    std::vector<std::string> cachedDocumentPaths() const;

    // --- action files ------------------------------------------------------------
    // The top action of the file (autoreleased, not started), or null: a
    // missing or broken file, nothing to build, or a "CCActionFile" chain
    // that comes back to a file being built (logged once).
    engine::Action* LoadActionFromFile(const char* path, engine::Node* node);
    engine::Action* LoadAction(const TiXmlElement* element, engine::Node* node);
    engine::Action* InitAction(const std::string& type, AttributeMap& attributes, engine::Node* node);
    engine::Action* InitArrayAction(const std::string& type, const std::vector<engine::Action*>& actions,
                                    AttributeMap& attributes, engine::Node* node);
    engine::Action* InitEaseAction(const std::string& ease, engine::Action* action, AttributeMap& attributes,
                                   engine::Node* node);
    // The duration of the next action without "Time" (1 s until one is read).
    static float GetActionDuration();
    static void SetActionDuration(float seconds);

    // --- lookups ----------------------------------------------------------------
    // The attribute's text, or `def` (false) when the element has none.
    static bool GetValue(const std::string& key, std::string& out, const AttributeMap& attributes,
                         const std::string& def);
    // A descendant by tags through direct children ("2/1/3"); null when a step
    // is missing or `from` is null.
    static engine::Node* GetChildByID(const std::string& path, engine::Node* from);
    // Fills a label from its layout format through the checked formatter, cut
    // to at most maxBytes on a UTF-8 boundary. A format that does not fit its
    // arguments leaves the label as it is, logs "<where>() format ... of <path>"
    // and gives false.
    static bool ApplyLabelFormat(engine::LabelTTF* label, const std::string& format, const ZurEvadi::FormatArg* args,
                                 size_t count, size_t maxBytes, const char* where, const std::string& path);

    // --- factories ----------------------------------------------------------------
    void RegisterControlFactory(const char* name, CustomControlFactory* factory);
    void UnRegisterControlFactory(const char* name);
    CustomControlFactory* GetControlFactory(const std::string& name) const;  // null when none

    // --- value syntaxes -------------------------------------------------------------
    // "#RRGGBB": the pairs at 1, 3 and 5 as hexadecimal; a missing pair reads 0.
    static engine::Color3B GetTextColor(const std::string& text);
    static int GetTextHAlign(const std::string& name);  // Left 0, Center 1, Right 2
    static int GetTextVAlign(const std::string& name);  // Top 0, Center 1, Bottom 2
    static unsigned GetGLFlag(const std::string& name);
    // "{GL_SRC_ALPHA,GL_ONE}"; `valid` (when given) is false for a text
    // without braces or with fewer than two names, which gives the default pair.
    static engine::BlendPair GetBlendFunc(const std::string& text, bool* valid = nullptr);
    // "\n" (backslash, n) into line feeds, in place.
    static void FilterBR(std::string& text);
    // The localised text of a value (the value itself without an entry), line breaks filtered.
    static std::string GetLocalizedText(const std::string& value);
    // Alpha 0..1 into an opacity byte: value x 255, clamped to 0..255.
    static uint8_t GetAlpha(const std::string& text);
    // Flag forms: "true" form (only "true" is true), "false" form (only "false" is false).
    static bool IsTrue(const std::string& text) { return text == "true"; }
    static bool IsNotFalse(const std::string& text) { return text != "false"; }
    // Numbers from their leading digits. A layout's numbers are sizes,
    // places, counts, times and priorities of a screen of a few thousand
    // points: one beyond kNumberLimit either way is logged and clamped to it,
    // so that what the controls work out from it cannot overflow or run away.
    static constexpr int kNumberLimit = 1 << 16;
    static int GetInt(const std::string& text);
    static float GetFloat(const std::string& text);

private:
    LayoutManager();
    ~LayoutManager();
    LayoutManager(const LayoutManager&) = delete;
    LayoutManager& operator=(const LayoutManager&) = delete;

    // A branch builds its element's node; it clears `sizeStep` when it sizes
    // the node itself.
    // The element's attributes: kept for an element of a document loaded
    // again (a repeated screen), else read into `local`.
    AttributeMap& attributesOf(const TiXmlElement* element, AttributeMap& local);

    typedef engine::Node* (LayoutManager::*ElementBranch)(const std::string& name, AttributeMap& attributes,
                                                          int& priority, engine::Node* parent,
                                                          const engine::Size2& reference, bool& sizeStep);
    struct BuiltinElement {
        const char* name;
        ElementBranch branch;  // null: not built in yet, the factories answer
    };
    static const BuiltinElement kBuiltinElements[];
    static const BuiltinElement* findBuiltin(const std::string& name);

    void applyCommonAttributes(engine::Node* node, const AttributeMap& attributes,
                               const engine::Size2& reference, bool sizeStep);

#define LAYOUT_BRANCH(fn)                                                                               \
    engine::Node* fn(const std::string& name, AttributeMap& attributes, int& priority, engine::Node* parent, \
                     const engine::Size2& reference, bool& sizeStep)
    // Buttons.
    LAYOUT_BRANCH(initLabelButton);
    LAYOUT_BRANCH(initScale9Button);
    LAYOUT_BRANCH(initScale9ToggleButton);
    LAYOUT_BRANCH(initButton);
    LAYOUT_BRANCH(initUIButton);
    LAYOUT_BRANCH(initToggleButton);
    LAYOUT_BRANCH(initCMButton);
    LAYOUT_BRANCH(initCMScale9Button);
    // Nodes, layers and special nodes.
    LAYOUT_BRANCH(initNode);
    LAYOUT_BRANCH(initNodeRGBA);
    LAYOUT_BRANCH(initLayer);
    LAYOUT_BRANCH(initLayerColor);
    LAYOUT_BRANCH(initFileNode);
    LAYOUT_BRANCH(initActionNode);
    LAYOUT_BRANCH(initParticleSystem);
    LAYOUT_BRANCH(initRenderTexture);
    LAYOUT_BRANCH(initLinePanel);
    LAYOUT_BRANCH(initSpaceGridBack);
    LAYOUT_BRANCH(initTiledMap);
    LAYOUT_BRANCH(initSpaceDynamicBg);
    LAYOUT_BRANCH(initClippingNode);
    LAYOUT_BRANCH(initPopupLayer);
    LAYOUT_BRANCH(initPageScroller);
    LAYOUT_BRANCH(initDragView);
    // Sprites, bars and icons.
    LAYOUT_BRANCH(initSprite);
    LAYOUT_BRANCH(initRepeatSprite);
    LAYOUT_BRANCH(initRepeatProgressBar);
    LAYOUT_BRANCH(initScale9Sprite);
    LAYOUT_BRANCH(initSProgressBar);
    LAYOUT_BRANCH(initProgressBar);
    LAYOUT_BRANCH(initScale9ProgressBar);
    LAYOUT_BRANCH(initIconNumber);
    LAYOUT_BRANCH(initProgressTimer);
    LAYOUT_BRANCH(initFaceUI);
    // Labels and text input.
    LAYOUT_BRANCH(initLabelTTF);
    LAYOUT_BRANCH(initLabelBMFont);
    LAYOUT_BRANCH(initLabelAtlas);
    LAYOUT_BRANCH(initLinkLabel);
    LAYOUT_BRANCH(initCustomLabelTTF);
    LAYOUT_BRANCH(initAnimateWrapLabel);
    LAYOUT_BRANCH(initTextInput);
    LAYOUT_BRANCH(initMultiTextInput);
    LAYOUT_BRANCH(initSimpleHtmlParser);
    LAYOUT_BRANCH(initRichTextLabel);
    // Lists, menus and sliders.
    LAYOUT_BRANCH(initScale9ButtonList);
    LAYOUT_BRANCH(initControlSlider);
    LAYOUT_BRANCH(initScale9ControlSlider);
    LAYOUT_BRANCH(initButtonList);
    LAYOUT_BRANCH(initScrollBar);
    LAYOUT_BRANCH(initPopMenu);
    LAYOUT_BRANCH(initComboBox);
#undef LAYOUT_BRANCH

    // The scale-9 button elements' shared steps.
    static void applyScale9ButtonKeys(SScale9Button* button, const AttributeMap& attributes, int priority);
    static void applyScale9DownFrame(SScale9Button* button, const AttributeMap& attributes, engine::Rect2 insets);

    // Container children: the child elements of `element` attached to its
    // node by the element's name (rows, items, map layers, stencils), else
    // the generic way ("CCAction" children run on the node, scroll bars link
    // to an earlier sibling).
    void loadChildren(const TiXmlElement* element, engine::Node* node, engine::Node* parent, int priority,
                      NodeInfoList* list, NodeInfo* info);
    void loadGenericChildren(const TiXmlElement* element, engine::Node* node, int priority, NodeInfoList* list,
                             NodeInfo* info);
    bool loadButtonListChildren(const TiXmlElement* element, engine::Node* node, int priority, NodeInfoList* list,
                                NodeInfo* info);
    bool loadPopMenuChildren(const TiXmlElement* element, engine::Node* node, engine::Node* parent, int priority,
                             NodeInfoList* list, NodeInfo* info);
    bool loadComboBoxChildren(const TiXmlElement* element, engine::Node* node, engine::Node* parent, int priority,
                              NodeInfoList* list, NodeInfo* info);
    void linkScrollBar(engine::Node* node, ScrollBar* bar);
    bool loadScale9ListChildren(const TiXmlElement* element, engine::Node* node, int priority, NodeInfoList* list,
                                NodeInfo* info);
    bool loadDragViewChildren(const TiXmlElement* element, engine::Node* node, int priority, NodeInfoList* list,
                              NodeInfo* info);
    bool loadClippingChildren(const TiXmlElement* element, engine::Node* node, int priority, NodeInfoList* list,
                              NodeInfo* info);

    // Action files: the single action of a type (before wrapping).
    engine::Action* createSingleAction(const std::string& type, AttributeMap& attributes, engine::Node* node,
                                       const engine::Size2& reference, const engine::Vec2& position);
    engine::Action* wrapAction(engine::Action* action, AttributeMap& attributes, engine::Node* node);

    engine::ObjectDict* m_factories;                    // element name -> factory, one reference each
    std::unordered_map<std::string, TiXmlDocument*> m_documents;  // owned
    // Those of m_documents, each with whether it was asked for again.
    std::unordered_map<const TiXmlDocument*, bool> m_ownedDocuments;
    // The attributes of each element of a document asked for again, read
    // once; they go with the documents.
    std::unordered_map<const TiXmlElement*, AttributeMap> m_attributeCache;
    std::set<std::string> m_includesBuilding;           // eager "SFileNode" files being built
    std::set<std::string> m_actionFilesBuilding;        // the "CCActionFile" chain being built
    bool m_actionCycle = false;                         // that chain came back to one of its files
    // Room for an element's attributes at each nesting depth of a load, kept
    // from element to element.
    std::vector<std::unique_ptr<AttributeMap>> m_attributeRoom;
    size_t m_loadDepth = 0;
};
