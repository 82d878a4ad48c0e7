// A label that lays out a small mark-up inside a fixed box: coloured and
// sized runs, line breaks, inline images with text beside them and anchors.
//
// Mark-up: text with `font` (size, color "#RRGGBB", name, text), `br`,
// `tag` (id), `img` (src, id, align 0 top / 1 middle / other bottom, width,
// height); other elements are dropped with their content. Before parsing,
// "&gt;" and "&lt;" become '>' and '<', line breaks become `br`, "&quot;"
// a blank; the result is parsed inside a root element with white space
// kept. Outside text must come through ZurEvadi::escapeMarkup: its numeric
// character references survive the rewrite and show as the characters. The
// text is made valid UTF-8 first (makeValidUtf8); font sizes and image
// sizes are held to kMaxFontSize and kMaxImageSide.
//
// Every word is its own run (a plain TTF label, or a bordered one with the
// border on), anchored at its bottom-left corner in a line node. A layout of
// text only after one of text only takes the line nodes and runs over in
// place, set as fresh ones would be (fewer nodes made and destroyed); lines and
// images live in a content node whose origin is the top-left corner of the
// text (y at or below 0). From the second setString on, the content is shown
// in an SButtonList of the box's size that scrolls by touch only when the
// text is taller than the box (auto-scroll).
//
// Typing effect: TalkText lays the text out hidden and each drawing step
// (also while the label itself is hidden, not while a parent is) shows one
// more element; the step after the last calls the talk-end callback once.
//
// Callback targets are not retained; a destroyed one is skipped. Main thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Common/Display/CustomLabelTTF.h"
#include "engine/Object.h"

class SButtonList;
class TiXmlElement;
class TiXmlNode;

// One `img` element being laid out.
struct SImgTagMeta {
    engine::Node* image = nullptr;
    float x = 0.f;
    float top = 0.f;
    float bottom = 0.f;
    int align = 0;
    int width = -1;
    int height = -1;
    bool wrapped = false;
};

class RichTextLabel : public CustomLabelTTF {
public:
    static constexpr float kDefaultLineMargin = 5.f;
    static constexpr size_t kEnglishWordMax = 20;
    static constexpr int kImageGap = 8;
    // Mark-up numbers are held to these: font sizes, image widths and heights.
    static constexpr float kMaxFontSize = 400.f;
    static constexpr int kMaxImageSide = 4096;

    // Autoreleased; null on failure. The dimensions are the box.
    static RichTextLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                                 const engine::Size2& dimensions, int hAlign, int vAlign);

    RichTextLabel();
    ~RichTextLabel() override;

    // Reaches the scroll container when it is created.
    void setPriority(int priority) { m_priority = priority; }
    int getPriority() const { return m_priority; }

    // Mark-up mode: lays the text out and keeps it as the raw text. Off: the
    // text goes to the base label unchanged.
    void setString(const std::string& text) override;
    // The raw text.
    const std::string& getString() const { return m_rawText; }

    // Settings; they take effect at the next setString.
    virtual bool getIsHtmlText() const { return m_htmlText; }
    virtual void setIsHtmlText(bool on) { m_htmlText = on; }
    virtual float getLineMargin() const { return m_lineMargin; }
    virtual void setLineMargin(float margin) { m_lineMargin = margin; }
    void setAutoScrollEnabled(bool on) { m_autoScroll = on; }
    bool isAutoScrollEnabled() const { return m_autoScroll; }
    void setHorizontalAlign(bool on) { m_hCentre = on; }
    bool isHorizontalAlign() const { return m_hCentre; }
    void setVerticalAlign(bool on) { m_vCentre = on; }
    bool isVerticalAlign() const { return m_vCentre; }
    // Runs are bordered labels while on.
    void setBorderVisible(bool visible) override;

    SButtonList* getScrollView() const { return m_scroll; }
    engine::Node* getContentNode() const { return m_content; }
    // The line nodes of the last layout, top to bottom.
    const std::vector<engine::Node*>& getLines() const { return m_lines; }
    int getLineAmount() const { return m_lineCount; }
    // Height of the text laid out so far.
    float getTextHeight() const { return m_lineHeight - m_lineTop; }

    // --- typing effect and element access ---------------------------------
    // Every text run and image of the last layout, in layout order.
    const std::vector<engine::Node*>& getElements() const { return m_elements; }
    bool TalkText(const std::string& text);
    void setTalkEndCallback(engine::Object* target, engine::CallNDFn function);
    bool isTalkEnd() const { return m_talkEnded; }
    engine::Node* getElementByTag(int tag) const;
    // Brings the line top recorded by the `tag` element to the top of the
    // box (an unknown id reads 0, the top). Nothing before the container.
    void scrollToTag(int id);
    // Every element's; the label's own stays.
    void setOpacity(uint8_t opacity) override;
    // The container's tap callback; kept until the container exists.
    void setTapFunc(engine::Object* target, engine::CallNDFn function);

    void visit() override;

private:
    void _ParserHtmlText(const std::string& text);
    void _ParserNode(TiXmlNode* node);
    void _ParserFont(TiXmlElement* element);
    void _ParserImage(TiXmlElement* element);
    void _AddText(const std::string& text);
    void _AddTextImpl(const std::string& chunk);
    // One chunk; a split word leaves what is still to lay out on `rest`,
    // the next on top.
    void layoutChunk(const std::string& chunk, std::vector<std::string>& rest);
    bool isEnglishWord(const std::string& word) const;
    void _NewLine();
    void _resetPositon();
    static bool hasImage(const TiXmlElement* element);
    // The next line node: one of the last layout's while they last.
    engine::Node* takeLine();
    // Takes the current line's runs after the last one placed off the line,
    // kept for the rest of the layout.
    void trimLine();
    void releaseSpareRuns();
    // A run taken over, set as a fresh one of the word would be.
    void resetRun(engine::LabelTTF* run, const std::string& word);
    void ensureLine();
    void placeRun(engine::LabelTTF* run);
    const std::string& runFont() const;
    // Bytes of the longest head of whole sequences, at most `most`, that
    // fits on the line from x; 0 when none does.
    size_t fittingPrefix(const std::string& word, size_t most, float x) const;
    engine::LabelTTF* makeRun(const std::string& word);
    void finish();
    void clearElements();
    void createContainer();
    SImgTagMeta* openImage() { return m_images.empty() ? nullptr : &m_images.back(); }

    // settings
    bool m_htmlText = true;
    float m_lineMargin = kDefaultLineMargin;
    int m_priority = 0;
    bool m_autoScroll = true;
    bool m_hCentre = false;
    bool m_vCentre = false;
    std::string m_rawText;

    // nodes
    engine::Node* m_content = nullptr;  // retained; child of the holder
    engine::Node* m_holder = nullptr;   // retained; the container's only node
    SButtonList* m_scroll = nullptr;    // child

    // layout state
    std::string m_curFont;
    engine::Color3B m_curColor{255, 255, 255};
    float m_curSize = 0.f;
    float m_x = 0.f;
    float m_lineTop = 0.f;
    float m_lineHeight = 0.f;
    engine::Node* m_line = nullptr;  // child of the content node
    int m_lowestImage = 0;
    int m_lineCount = 1;
    int m_indent = 0;
    std::vector<SImgTagMeta> m_images;
    std::vector<engine::Node*> m_elements;  // retained
    std::vector<engine::Node*> m_lines;     // children of the content node
    std::vector<engine::Node*> m_oldLines;  // the last layout's, taken over in order
    size_t m_nextOldLine = 0;
    size_t m_nextRun = 0;                    // the current line's next child to take over
    std::vector<engine::Node*> m_spareRuns;  // retained; off their lines, until the layout ends
    std::map<int, int> m_tagPositions;

    // typing effect
    unsigned m_talkIndex = 0;
    bool m_talkEnded = true;
    engine::WeakRef<engine::Object> m_talkTarget;
    engine::CallNDFn m_talkFunction = nullptr;
    engine::WeakRef<engine::Object> m_tapTarget;
    engine::CallNDFn m_tapFunction = nullptr;
};
