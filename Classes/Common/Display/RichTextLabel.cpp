/*
 * Turns a mark-up string into line nodes that hold one label per word, plus image sprites, under a
 * content node shown by a scroll container. setString starts a layout: _ParserHtmlText parses the
 * text and walks the tree, while _AddText, layoutChunk and placeRun move a shared cursor (m_x,
 * m_lineTop, m_lineHeight, m_indent) and _NewLine closes lines. y falls from 0 at the top of the
 * text, and a line node's y is its bottom edge. finish comes last, since height and centring need
 * the completed lines. m_elements keeps runs and images in layout order, and visit reveals them
 * from there for the typing effect.
 */
#include "Common/Display/RichTextLabel.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "Common/Layout/LayoutDocumentReader.h"
#include "Common/Controls/SButtonList.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/ColorOpacity.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextMetrics.h"

namespace {

// Taken by runFont when neither the mark-up nor the label names a font.
const char* const kDefaultFont = "Droid Sans";
// Shown in place of an image whose name is empty or refused.
const char* const kNullFrame = "NullFrame.png";

// Truncated toward zero and held to the int range; NaN reads 0.
int toInt(double v) {
    // The range is tested before the cast because converting NaN or an out-of-range double to int
    // is undefined behaviour.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// The leading decimal integer of an attribute; 0 when there is none.
int leadingInt(const char* text) {
    // A missing attribute arrives here as null. Text after the digits is ignored: "12px" gives 12
    // and "px" gives 0.
    if (text == nullptr) return 0;
    const long v = std::strtol(text, nullptr, 10);
    // long can be wider than int, so the value is clamped before it is narrowed.
    return static_cast<int>(std::max<long>(INT_MIN, std::min<long>(INT_MAX, v)));
}

// A frame or file name: no way up, no backslash, not absolute.
bool isPlainImageName(const std::string& name) {
    // Any ".." refuses the name, even inside one as in "a..b.png". The caller handles the empty
    // name first.
    return name.find("..") == std::string::npos && name.find('\\') == std::string::npos && name[0] != '/';
}

}  // namespace

RichTextLabel* RichTextLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                                     const engine::Size2& dimensions, int hAlign, int vAlign) {
    RichTextLabel* label = new RichTextLabel();
    // The base label starts with an empty string, as the visible text comes from the runs that
    // setString lays out. On failure the one reference from new is dropped here, since autorelease
    // has not been called yet.
    if (!label->initWithString(std::string(), fontName, fontSize, dimensions, hAlign, vAlign)) {
        label->release();
        return nullptr;
    }
    label->setString(text);
    label->autorelease();
    return label;
}

RichTextLabel::RichTextLabel() {
    CustomLabelTTF::setBorderVisible(false);
}

RichTextLabel::~RichTextLabel() {
    // Gives back the references this class took itself: elements, spare runs, content and holder.
    // m_scroll is held as a child and has no extra reference to release.
    clearElements();
    releaseSpareRuns();
    if (m_content != nullptr) m_content->release();
    if (m_holder != nullptr) m_holder->release();
}

void RichTextLabel::setBorderVisible(bool visible) {
    CustomLabelTTF::setBorderVisible(visible);
}

void RichTextLabel::setString(const std::string& text) {
    // With mark-up off the base label draws the text itself and no layout is run.
    if (!m_htmlText) {
        CustomLabelTTF::setString(text);
        return;
    }
    m_lineCount = 1;
    // Empties the base label so that it does not draw its own text beneath the runs.
    CustomLabelTTF::setString(std::string());
    // Drops the references to the last layout's elements before new ones are recorded. Runs still
    // on their lines stay alive through their parent, so the layout can take them over.
    clearElements();
    _ParserHtmlText(text);
    // Assigned last, so a caller may pass the result of getString() back in: the text is not
    // touched while it is being parsed.
    m_rawText = text;
}

void RichTextLabel::clearElements() {
    for (engine::Node* element : m_elements) element->release();
    m_elements.clear();
}

void RichTextLabel::createContainer() {
    const engine::Size2& box = getDimensions();
    // Needs m_holder, so it is called once an earlier layout has created the holder. Scrolling and
    // touch start off; finish turns them on when auto-scroll is set and the text is taller than
    // the box.
    m_scroll = SButtonList::create(toInt(box.width), toInt(box.height));
    m_scroll->setPriority(m_priority);
    m_scroll->setScrollEnabled(false);
    m_scroll->setTouchEnabled(false);
    // Hands over a tap callback that was set before the container existed.
    if (m_tapFunction != nullptr) m_scroll->setScrollTapFunc(m_tapTarget.get(), m_tapFunction);
    addChild(m_scroll);
    m_scroll->addNode(m_holder);
    m_scroll->setPositionY(box.height);
}

// ---- layout ----------------------------------------------------------------------

void RichTextLabel::_ParserHtmlText(const std::string& text) {
    std::string source = text;
    if (makeValidUtf8(source))
        engine::Log::print("RichTextLabel::_ParserHtmlText() invalid UTF-8 replaced or cut off");
    // The order matters. "\r\n" goes before the single characters, or one line end would give two
    // breaks. "<br>" goes last, so a break written "&lt;br&gt;" is caught too: it becomes
    // "&lt;br>", then "<br>", then "<br/>", which XML accepts as closed.
    ZurEvadi::ReplaceString(source, "&gt;", ">");
    ZurEvadi::ReplaceString(source, "\r\n", "<br/>");
    ZurEvadi::ReplaceString(source, "\r", "<br/>");
    ZurEvadi::ReplaceString(source, "\n", "<br/>");
    ZurEvadi::ReplaceString(source, "&lt;", "<");
    ZurEvadi::ReplaceString(source, "&quot;", " ");
    ZurEvadi::ReplaceString(source, "<br>", "<br/>");
    // An XML document has a single root element, so loose text and sibling tags need this wrapper.
    const std::string wrapped = "<root>" + source + "</root>";

    TiXmlDocument document;
    LayoutDocumentReader::parseMarkUp(wrapped.c_str(), document);
    TiXmlElement* root = document.Error() ? nullptr : document.RootElement();

    m_oldLines.clear();
    m_nextOldLine = 0;
    // Images are direct children of the content node, next to the lines. As many children as lines
    // therefore means that the last layout left no image, and its lines can be reused.
    if (m_content != nullptr) {
        // Text only before and after: the lines and runs are taken over in
        // order (as fresh ones would stand), the rest goes at the end.
        // Otherwise everything goes now.
        if (root != nullptr && m_content->getChildren().size() == m_lines.size() && !hasImage(root))
            m_oldLines = m_lines;
        else
            m_content->removeAllChildren(true);
        if (m_scroll == nullptr) createContainer();
    }
    // m_oldLines has its copy by now, so the list can be refilled by takeLine.
    m_lines.clear();
    m_images.clear();
    m_line = nullptr;
    if (m_scroll != nullptr) m_scroll->scrollToBegin(false, false);
    if (m_content == nullptr) {
        m_content = engine::Node::create();
        m_content->retain();
        m_holder = engine::Node::create();
        m_holder->retain();
        m_holder->addChild(m_content);
    }

    // The label's own font, colour and size are the defaults, and _ParserFont returns to them
    // after each font element.
    m_curFont = getFontName();
    m_curColor = getColor();
    m_curSize = getFontSize();
    m_x = 0.f;
    m_lineTop = 0.f;
    // A line is at least as high as the current font size; taller runs or a larger font size raise
    // it.
    m_lineHeight = m_curSize;
    m_lowestImage = 0;
    m_indent = 0;

    // Text that does not parse leaves an empty layout and a log line; the steps below still run
    // and cope with m_line being null.
    if (root == nullptr) {
        engine::Log::print("RichTextLabel::_ParserHtmlText() not well-formed: %s", document.ErrorDesc());
    } else {
        for (TiXmlNode* child = root->FirstChild(); child != nullptr; child = child->NextSibling())
            _ParserNode(child);
    }
    // The last line has no successor whose takeLine would trim it, so its leftover runs go here.
    // This comes before releaseSpareRuns, which frees what trimLine puts aside, and before finish,
    // which adds up the widths of the runs on each line.
    trimLine();
    // Old lines from m_nextOldLine on were not needed by the new, shorter text.
    for (size_t i = m_nextOldLine; i < m_oldLines.size(); ++i) m_content->removeChild(m_oldLines[i], true);
    m_oldLines.clear();
    releaseSpareRuns();
    finish();
}

bool RichTextLabel::hasImage(const TiXmlElement* element) {
    // Searches the whole depth, because an image nested in a font element is also placed directly
    // in the content node.
    for (const TiXmlElement* e = element->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
        if (e->ValueStr() == "img" || hasImage(e)) return true;
    return false;
}

engine::Node* RichTextLabel::takeLine() {
    // Works on the line being left, so it must run before m_nextRun returns to 0; otherwise the
    // runs just placed there would be taken off as well.
    trimLine();
    engine::Node* line = nullptr;
    if (m_nextOldLine < m_oldLines.size()) {
        line = m_oldLines[m_nextOldLine++];
        // _resetPositon may have shifted this line to centre it. Without the reset the shift would
        // add up with each layout.
        line->setPositionX(0.f);
    } else {
        line = engine::Node::create();
        m_content->addChild(line);
    }
    m_lines.push_back(line);
    m_nextRun = 0;
    return line;
}

void RichTextLabel::trimLine() {
    if (m_line == nullptr) return;
    const std::vector<engine::Node*>& runs = m_line->getChildren();
    // runs refers to the live child list, which shrinks with each removeChild. Going from the back
    // puts the first leftover on top of m_spareRuns, so makeRun gets them back in their old order.
    while (runs.size() > m_nextRun) {
        engine::Node* run = runs.back();
        // The parent's reference goes away in removeChild; this one keeps the run alive until
        // makeRun or releaseSpareRuns passes it on.
        run->retain();
        m_line->removeChild(run, true);
        m_spareRuns.push_back(run);
    }
}

void RichTextLabel::releaseSpareRuns() {
    for (engine::Node* run : m_spareRuns) run->release();
    m_spareRuns.clear();
}

void RichTextLabel::resetRun(engine::LabelTTF* run, const std::string& word) {
    // One measure at most: another font or size goes through the run's own
    // initialisation, with the alignments it was made with.
    if (run->getFontName() != runFont() || run->getFontSize() != m_curSize)
        run->initWithString(word, runFont(), m_curSize, engine::Size2(), run->getHorizontalAlignment(),
                            run->getVerticalAlignment());
    else
        run->setString(word);
    // TalkText hides runs and setOpacity fades them, so both are undone for a reused run. White is
    // the starting colour, and placeRun then applies the current one.
    if (!run->isVisible()) run->setVisible(true);
    if (run->getOpacity() != 255) run->setOpacity(255);
    if (run->getColor() != engine::Color3B(255, 255, 255)) run->setColor(engine::Color3B(255, 255, 255));
}

void RichTextLabel::finish() {
    // The first layout has no container yet; the next one creates it.
    if (m_scroll == nullptr) return;
    const engine::Size2& box = getDimensions();
    float height = 0.f;
    if (m_line != nullptr) {
        // The last line's y is its bottom edge, so its negative is the text height. An image that
        // reaches lower decides instead: last line at -40 and m_lowestImage -64 give a height of
        // 64.
        height = -m_line->getPositionY();
        if (m_lowestImage < m_line->getPositionY()) height = -static_cast<float>(m_lowestImage);
    }
    m_holder->setContentSize(engine::Size2(box.width, height));
    // The two offsets cancel out. With a height of 120 the holder sits at -120 and the content at
    // 120 inside it, so the top of the text stays at the origin of the holder's parent.
    m_holder->setPositionY(-height);
    m_content->setPositionY(height);
    if (m_autoScroll) {
        const bool taller = height > box.height;
        m_scroll->setScrollEnabled(taller);
        m_scroll->setTouchEnabled(taller);
    }
    if (m_line != nullptr) _resetPositon();
}

// Recursive walk over the parsed tree; _ParserFont and _ParserImage call back into it for their
// children. Node types other than text and element, such as XML comments, are skipped.
void RichTextLabel::_ParserNode(TiXmlNode* node) {
    if (node->Type() == TiXmlNode::TINYXML_TEXT) {
        _AddText(node->ValueStr());
        return;
    }
    if (node->Type() != TiXmlNode::TINYXML_ELEMENT) return;
    TiXmlElement* element = node->ToElement();
    const std::string& name = element->ValueStr();
    if (name == "font") {
        _ParserFont(element);
    } else if (name == "br") {
        _NewLine();
    } else if (name == "tag") {
        // Records where the current line begins, as a value at or below 0, for scrollToTag. A
        // missing id counts as 0.
        m_tagPositions[leadingInt(element->Attribute("id"))] = toInt(m_lineTop);
    } else if (name == "img") {
        _ParserImage(element);
    }
}

void RichTextLabel::_ParserFont(TiXmlElement* element) {
    if (const char* size = element->Attribute("size")) {
        float value = static_cast<float>(std::atof(size));
        // NaN, infinity and negative sizes become 0 before the upper limit applies, so the layout
        // arithmetic stays finite.
        if (!std::isfinite(value) || value < 0.f) value = 0.f;
        value = std::min(value, kMaxFontSize);
        m_curSize = value;
        // The line grows as soon as the size is read, before any text of that size is placed.
        if (value > m_lineHeight) {
            m_lineHeight = value;
            // The line keeps its top where it is.
            if (m_line != nullptr) m_line->setPositionY(m_lineTop - m_lineHeight);
        }
    }
    if (const char* color = element->Attribute("color")) m_curColor = ZurEvadi::GetTextColor(color);
    if (const char* font = element->Attribute("name")) m_curFont = font;
    // The text attribute is laid out ahead of the element's children, with the size, colour and
    // font just read.
    if (const char* text = element->Attribute("text")) _AddText(text);
    for (TiXmlNode* child = element->FirstChild(); child != nullptr; child = child->NextSibling())
        _ParserNode(child);
    // Goes back to the label's own settings, not to those of an enclosing font element.
    m_curColor = getColor();
    m_curSize = getFontSize();
    m_curFont = getFontName();
}

void RichTextLabel::_ParserImage(TiXmlElement* element) {
    SImgTagMeta meta;
    if (const char* src = element->Attribute("src")) {
        std::string name = src;
        if (name.empty()) {
            name = kNullFrame;
        } else if (!isPlainImageName(name)) {
            engine::Log::print("RichTextLabel::_ParserImage() refused image name %s", name.c_str());
            name = kNullFrame;
        }
        engine::Sprite* image = ZurEvadi::createSprite(name);
        if (image != nullptr) {
            // Hidden until its final place is known, which depends on the lines its children fill.
            image->setVisible(false);
            image->setPosition(m_x + m_indent, 0.f);
            m_content->addChild(image);
            // The reference belongs to m_elements and is given back by clearElements.
            image->retain();
            m_elements.push_back(image);
            if (const char* id = element->Attribute("id")) image->setTag(leadingInt(id));
            meta.image = image;
        }
    }
    const engine::Size2 size = meta.image != nullptr ? meta.image->getContentSize() : engine::Size2();
    meta.align = leadingInt(element->Attribute("align"));
    const char* width = element->Attribute("width");
    const char* height = element->Attribute("height");
    // The attribute wins over the sprite's own size, and both are held to 0..kMaxImageSide.
    // Without a sprite or an attribute the side is 0.
    meta.width = std::max(0, std::min(kMaxImageSide, width != nullptr ? leadingInt(width) : toInt(size.width)));
    meta.height =
        std::max(0, std::min(kMaxImageSide, height != nullptr ? leadingInt(height) : toInt(size.height)));
    if (meta.image != nullptr) {
        meta.image->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Scales the sprite to the wanted side: 64 wide with width="32" gives 0.5. The test avoids
        // dividing by an empty size.
        if (size.width > 0.f) meta.image->setScaleX(meta.width / size.width);
        if (size.height > 0.f) meta.image->setScaleY(meta.height / size.height);
    }
    // Text inside the element starts this far right of m_x: a width of 32 gives an indent of 40.
    // m_x itself is not moved, so it still reads 0 on a line without text.
    m_indent = meta.width + kImageGap;
    meta.x = m_x;
    meta.bottom = m_lineTop - m_lineHeight;
    meta.top = meta.bottom + m_lineHeight;
    // Remembers the lowest image edge so that finish can make the text high enough for an image
    // that outruns the text beside it.
    if (meta.top - meta.height < m_lowestImage) m_lowestImage = toInt(meta.top - meta.height);

    // Pushed before the children are parsed, so that ensureLine and _NewLine can update top and
    // bottom through openImage as the text beside it wraps.
    m_images.push_back(meta);
    for (TiXmlNode* child = element->FirstChild(); child != nullptr; child = child->NextSibling())
        _ParserNode(child);
    // Read back from the stack because the children may have changed it; the local meta still
    // holds the values from before them. A copy is taken, as pop_back ends the stored one.
    const SImgTagMeta open = m_images.back();
    if (open.image != nullptr) {
        open.image->setVisible(true);
        float x = open.x;
        float y = 0.f;
        // Anchor and y go together: top edge at top, centre halfway between top and bottom, or
        // bottom edge at bottom. With top -5 and bottom -45 the middle case gives -25, before half
        // the line margin is taken off.
        if (open.align == 0) {
            open.image->setAnchorPoint(engine::Vec2(0.f, 1.f));
            y = open.top;
        } else if (open.align == 1) {
            open.image->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            x += open.width / 2;
            y = open.bottom + (open.top - open.bottom) / 2.f;
        } else {
            open.image->setAnchorPoint(engine::Vec2(0.f, 0.f));
            y = open.bottom;
        }
        y -= m_lineMargin / 2.f;
        open.image->setPosition(x, y);
        engine::Log::debug(":Y: (%f, %f), %f", open.top, open.bottom, y);
    }
    m_images.pop_back();
    m_indent = 0;
}

void RichTextLabel::_AddText(const std::string& text) {
    const float box = getDimensions().width;
    // Bytes times font size is a rough width; up to two box widths go on in one piece. With a box
    // of 200 and size 20 that is 20 bytes, and 50 bytes are cut into pieces of at most 20. For a
    // box of zero width or more, size 0 ends here, ahead of the division below.
    if (std::trunc(static_cast<double>(text.size()) * m_curSize) <= 2.0 * box) {
        _AddTextImpl(text);
        return;
    }
    std::string rest = text;
    while (!rest.empty() && std::trunc(static_cast<double>(rest.size()) * m_curSize) > 2.0 * box) {
        size_t n = static_cast<size_t>(std::max(0, toInt(2.0 * box / m_curSize)));
        n = std::min(n, rest.size());
        std::string chunk = rest.substr(0, n);
        // Takes off the bytes of a character cut in half at the end, so that it starts the next
        // chunk whole.
        n -= static_cast<size_t>(ZurEvadi::NormalUtf8String(chunk));
        if (n < 1) {
            // A box narrower than one character: one character a chunk.
            n = utf8SequenceLength(rest, 0);
            chunk = rest.substr(0, n);
        }
        // The cut may fall inside a word. Walking back finds its start, a character after a blank
        // or punctuation: "hello world" cut after 8 bytes becomes "hello " and leaves "world".
        // When no such place is found the cut stays. n is at least 1 here, so n - 1 cannot wrap.
        if (n < rest.size() && ZurEvadi::IsAssicCharacter(rest[n])) {
            for (size_t i = n - 1; i >= 1; --i) {
                const char before = chunk[i - 1];
                if (ZurEvadi::IsAssicCharacter(chunk[i]) &&
                    (ZurEvadi::IsAssicPunctuation(before) || before == ' ')) {
                    n = i;
                    chunk.erase(n);
                    break;
                }
            }
        }
        _AddTextImpl(chunk);
        rest.erase(0, n);
    }
    _AddTextImpl(rest);
}

// Tells layoutChunk which words to keep in one piece: up to kEnglishWordMax bytes, trailing blanks
// included, of ASCII characters, punctuation and blanks. One multi-byte character makes the word
// splittable.
bool RichTextLabel::isEnglishWord(const std::string& word) const {
    if (word.size() > kEnglishWordMax) return false;
    for (char ch : word)
        if (!ZurEvadi::IsAssicCharacter(ch) && !ZurEvadi::IsAssicPunctuation(ch) && ch != ' ') return false;
    return true;
}

const std::string& RichTextLabel::runFont() const {
    static const std::string fallback = kDefaultFont;
    return m_curFont.empty() ? fallback : m_curFont;
}

engine::LabelTTF* RichTextLabel::makeRun(const std::string& word) {
    if (m_line != nullptr && m_nextRun < m_line->getChildren().size()) {
        // The run of the last layout at this place, made as a fresh one would be.
        engine::Node* old = m_line->getChildren()[m_nextRun];
        // typeid compares the exact class. A bordered run is also an engine::LabelTTF, so a cast
        // test would accept it where a plain run is wanted.
        const std::type_info& kind = isBorderVisible() ? typeid(CustomLabelTTF) : typeid(engine::LabelTTF);
        if (typeid(*old) == kind) {
            engine::LabelTTF* run = static_cast<engine::LabelTTF*>(old);
            resetRun(run, word);
            return run;
        }
        // A run of the wrong kind ends the reuse on this line: the remaining ones go to the
        // spares, so runs added from here on stand directly after those placed.
        trimLine();
    }
    const std::type_info& kind = isBorderVisible() ? typeid(CustomLabelTTF) : typeid(engine::LabelTTF);
    const engine::Node* spare = m_spareRuns.empty() ? nullptr : m_spareRuns.back();
    if (spare != nullptr && typeid(*spare) == kind) {
        // One taken off a line of the last layout; autoreleased as a new one.
        engine::LabelTTF* run = static_cast<engine::LabelTTF*>(m_spareRuns.back());
        m_spareRuns.pop_back();
        // Passes on the reference that trimLine took; the run then lives by its line and
        // m_elements once placeRun has it.
        run->autorelease();
        resetRun(run, word);
        run->setAnchorPoint(engine::Vec2(0.f, 0.f));
        return run;
    }
    engine::LabelTTF* run = nullptr;
    if (isBorderVisible())
        run = CustomLabelTTF::create(word, runFont(), m_curSize);
    else
        run = engine::LabelTTF::create(word, runFont(), m_curSize);
    if (run != nullptr) run->setAnchorPoint(engine::Vec2(0.f, 0.f));
    return run;
}

size_t RichTextLabel::fittingPrefix(const std::string& word, size_t most, float x) const {
    // Whole sequences only, as NormalUtf8String cuts them; widths add up
    // left to right as the run's own measure does.
    const std::string& font = runFont();
    // Grows the head one character at a time and keeps the last length that fitted. With
    // three-byte characters and most = 7 the result is at most 6, since a third character would
    // end at byte 9.
    size_t fit = 0;
    float width = 0.f;
    for (size_t at = 0; at < word.size();) {
        const size_t len = utf8SequenceLength(word, at);
        if (at + len > most || at + len > word.size()) break;
        width = engine::TextMetrics::measure(word.substr(0, at + len), font, m_curSize).width;
        if (x + width > getDimensions().width) break;
        at += len;
        fit = at;
    }
    return fit;
}

void RichTextLabel::_AddTextImpl(const std::string& text) {
    // The remainders of split words are laid out in turn, not by recursion:
    // a long word in a narrow place splits once per line.
    std::vector<std::string> rest;
    std::string current;
    const std::string* chunk = &text;
    for (;;) {
        layoutChunk(*chunk, rest);
        if (rest.empty()) return;
        // Moved out of the vector first: layoutChunk pushes onto rest while it reads its chunk,
        // and a reallocation would invalidate a reference into it.
        current = std::move(rest.back());
        rest.pop_back();
        chunk = &current;
    }
}

void RichTextLabel::layoutChunk(const std::string& chunk, std::vector<std::string>& rest) {
    // Done before the size test, so that even empty text gives the layout a line node.
    ensureLine();
    const size_t size = chunk.size();
    if (size == 0) return;
    const float box = getDimensions().width;

    // Words with their trailing blanks; the first keeps the leading ones.
    size_t start = 0;
    size_t at = chunk.find_first_not_of(' ');
    if (at == std::string::npos) at = size;
    do {
        // "  ab cd" gives "  ab " and then "cd": solidEnd is where the letters stop and end is
        // where the next word starts. A chunk of blanks alone is one word.
        size_t solidEnd = std::min(chunk.find(' ', at), size);
        size_t end = std::min(chunk.find_first_not_of(' ', solidEnd), size);
        const std::string word = chunk.substr(start, end - start);
        start = at = end;

        // Measured as its run will be, before the run is made on its line.
        const float width = engine::TextMetrics::measure(word, runFont(), m_curSize).width;
        // A word goes on the line whole if it fits or must not be split.
        if (m_x + m_indent + width <= box || isEnglishWord(word)) {
            // A new line helps only when this one already holds text. On an empty line the
            // unsplittable word is placed even if it is wider than the box. The break comes before
            // makeRun, which takes its run from the current line.
            if (m_x + m_indent + width > box && m_x != 0.f) _NewLine();
            if (engine::LabelTTF* run = makeRun(word)) placeRun(run);
            continue;
        }
        // The longest whole-character head that fits; nothing fits on an
        // empty line: one whole sequence goes anyway, so the split ends.
        const double perByte = static_cast<double>(width) / static_cast<double>(word.size());
        // Estimates from the average byte width how many bytes fit, less two, which limits the
        // measuring in fittingPrefix. A word of 30 bytes and width 300 has 10 per byte; with 125
        // left, 12.5 - 2 gives 10.
        const int k = perByte > 0.0 ? toInt((box - (m_x + m_indent)) / perByte - 2.0) : 0;
        size_t head = k >= 1 ? fittingPrefix(word, static_cast<size_t>(k), m_x + m_indent) : 0;
        // On a line that already has text a head of 0 is fine, since the word is tried again on
        // the next line. On an empty one that would repeat without end, so at least one character
        // is used up.
        if (head == 0 && m_x == 0.f) head = utf8SequenceLength(word, 0);
        if (head > 0)
            if (engine::LabelTTF* run = makeRun(word.substr(0, head))) placeRun(run);
        // The rest of the word, then what follows its first blank.
        if (solidEnd < size) rest.push_back(chunk.substr(solidEnd + 1));
        if (head == word.size()) return;  // placed whole: what follows breaks the line itself
        // The rest of the word goes on the stack after what follows it, so _AddTextImpl takes it
        // up first and the reading order holds.
        _NewLine();
        engine::Log::debug("----------------------------");
        rest.push_back(word.substr(head));
        return;
    } while (start < size);
}

void RichTextLabel::ensureLine() {
    // Line nodes are made on demand, so a layout without text or breaks has none.
    if (m_line != nullptr) return;
    m_line = takeLine();
    m_line->setPositionY(m_lineTop - m_lineHeight);
    if (SImgTagMeta* image = openImage()) image->bottom = m_line->getPositionY();
}

void RichTextLabel::placeRun(engine::LabelTTF* run) {
    run->setPosition(m_x + m_indent, 0.f);
    if (run->getColor() != m_curColor) run->setColor(m_curColor);
    const engine::Size2& size = run->getContentSize();
    // Counts text width alone, without the indent, so m_x == 0 keeps meaning an empty line even
    // beside an image.
    m_x += size.width;
    if (size.height > m_lineHeight) {
        m_lineHeight = size.height;
        // A taller run lowers the line's bottom edge while its top stays put.
        m_line->setPositionY(m_lineTop - m_lineHeight);
    }
    // A run taken over in place already sits on this line; a new or spare one still has to be
    // added.
    if (run->getParent() != m_line) {
        trimLine();  // placed runs first, in order
        m_line->addChild(run);
    }
    // Equals the number of runs placed on the line, which is where trimLine starts to cut.
    ++m_nextRun;
    run->retain();
    m_elements.push_back(run);
}

void RichTextLabel::_NewLine() {
    const float finished = m_lineHeight;
    // Moves to the bottom of the finished line, then by the margin to the top of the next. From
    // top 0 with height 20, margin 5 and font size 20, the old line rests at -20, the next top is
    // -25 and the new line's y is -45.
    m_lineTop -= m_lineHeight;
    if (m_line != nullptr) m_line->setPositionY(m_lineTop);
    m_lineTop -= m_lineMargin;
    SImgTagMeta* image = openImage();
    // The first break beside an image fixes its top; later ones move just its bottom, so the span
    // grows with the text.
    if (image != nullptr && !image->wrapped) {
        image->wrapped = true;
        image->top = m_lineTop + finished;
        image->bottom = m_lineTop;
    }
    m_lineHeight = m_curSize;
    m_x = 0.f;
    // takeLine trims the line that m_line still points to, so the assignment has to follow the
    // call.
    m_line = takeLine();
    m_line->setPositionY(m_lineTop - m_lineHeight);
    // Counts breaks from a start of 1, so it includes a first line that never got a node.
    ++m_lineCount;
    if (image != nullptr) image->bottom = m_line->getPositionY();
}

void RichTextLabel::_resetPositon() {
    if (!m_hCentre && !m_vCentre) return;
    const engine::Size2& box = getDimensions();
    // Vertical centring assumes lines of the label's own font size plus the margin. Margin 5 and
    // size 20 make 25, so a box of 200 fits 8; three lines move down by (200 - 75) / 2 = 62.5, cut
    // to 62. More lines than fit stay at the top.
    const int unit = toInt(m_lineMargin + getFontSize());
    const int fit = unit > 0 ? toInt(box.height / unit) : 0;
    const bool centreLines = m_vCentre && unit > 0 && m_lineCount <= fit;
    const int offset = centreLines ? toInt((box.height - static_cast<double>(unit) * m_lineCount) / 2.0) : 0;
    for (engine::Node* line : m_lines) {
        int width = 0;
        for (engine::Node* run : line->getChildren()) width = toInt(width + run->getContentSize().width);
        // Horizontal centring applies to a single line: a width of 100 in a box of 200 moves it by
        // 50.
        if (m_hCentre && m_lineCount == 1)
            line->setPositionX(line->getPositionX() + toInt((box.width - width) / 2.0));
        if (centreLines) line->setPositionY(static_cast<float>(toInt(line->getPositionY() - offset)));
    }
    if (!centreLines) return;
    for (engine::Node* element : m_elements)
        if (element->getParent() == m_content)
            element->setPositionY(static_cast<float>(toInt(element->getPositionY() - offset)));
}

// ---- typing effect and element access ------------------------------------------

bool RichTextLabel::TalkText(const std::string& text) {
    m_talkIndex = 0;
    setString(text);
    // The layout finishes first, because setString builds the elements to be hidden. Clearing
    // m_talkEnded then lets visit start revealing them.
    for (engine::Node* element : m_elements) element->setVisible(false);
    m_talkEnded = false;
    return true;
}

void RichTextLabel::setTalkEndCallback(engine::Object* target, engine::CallNDFn function) {
    m_talkTarget.reset(target);
    m_talkFunction = function;
}

engine::Node* RichTextLabel::getElementByTag(int tag) const {
    for (engine::Node* element : m_elements)
        if (element->getTag() == tag) return element;
    return nullptr;
}

void RichTextLabel::scrollToTag(int id) {
    if (m_scroll == nullptr) return;
    // The lookup adds an unknown id to the map with 0.
    m_scroll->scrollTo(static_cast<float>(m_tagPositions[id]), false, false);
}

void RichTextLabel::setOpacity(uint8_t opacity) {
    // Reaches the elements of the present layout. Reused runs go back to 255 in resetRun, so a
    // fade has to be set again after setString.
    for (engine::Node* element : m_elements)
        if (engine::ColorOpacity* coloured = dynamic_cast<engine::ColorOpacity*>(element))
            coloured->setOpacity(opacity);
}

void RichTextLabel::setTapFunc(engine::Object* target, engine::CallNDFn function) {
    m_tapTarget.reset(target);
    m_tapFunction = function;
    // An existing container gets the callback at once; otherwise createContainer picks it up from
    // the members.
    if (m_scroll != nullptr) m_scroll->setScrollTapFunc(target, function);
}

void RichTextLabel::visit() {
    // Draws before revealing, so an element shown in this step is first seen in the next one.
    CustomLabelTTF::visit();
    if (m_talkEnded) return;
    if (m_talkIndex < m_elements.size()) {
        m_elements[m_talkIndex]->setVisible(true);
        ++m_talkIndex;
        return;
    }
    // Set before the callback, so that a callback which starts a new TalkText is not ended again
    // on return. Empty text gets here on the first step.
    m_talkEnded = true;
    engine::Object* target = m_talkTarget.get();
    if (target == nullptr || m_talkFunction == nullptr) return;
    // The callback may drop the last outside reference to the label or the target; these
    // references keep both alive until it returns. No member is used after the final release.
    retain();
    target->retain();
    (target->*m_talkFunction)(this, nullptr);
    target->release();
    release();
}
