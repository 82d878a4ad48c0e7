/*
 * Turns marked-up text into rows of labels and keeps the entries, so that resize can lay them out
 * again for a new width. appendData cleans and stores an entry, layoutEntry parses it into a group
 * of its own, and layoutNode, layoutText and layoutPiece walk it while a cursor (m_x, m_y) moves
 * right and down. Labels hang under groups and groups under one lines node; m_labels, m_groups and
 * m_spans must stay in step with that tree. visit uses the spans to show the groups near the
 * window, and the touch methods find a link by its label's tag.
 */
#include "Common/Display/SimpleHtmlParser.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Common/Layout/LayoutDocumentReader.h"
#include "Common/Display/LinkLabel.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Touch.h"

namespace {

const char* const kDocumentStart = "<html>";

int toInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

SimpleHtmlParser* SimpleHtmlParser::create(int width, int height, int lineHeight) {
    SimpleHtmlParser* view = new SimpleHtmlParser(width, height, lineHeight);
    view->autorelease();
    return view;
}

SimpleHtmlParser::SimpleHtmlParser(int width, int height, int lineHeight)
    : SScrollView(width, height), m_lineHeight(lineHeight) {
    setPriority(kDefaultPriority);
    setTouchEnabled(true);
    // Both nodes are retained because the view goes on using them through its own pointers:
    // restartLines takes the lines node out of its parent, and without this reference it could be
    // destroyed there.
    m_contentNode = engine::Node::create();
    m_contentNode->retain();
    m_lines = engine::Node::create();
    m_lines->retain();
    setContent(m_contentNode);
    setScrollEnabled(true);
    setMask(engine::Rect2(0.f, 0.f, static_cast<float>(width), static_cast<float>(height)));
    clearData();
}

SimpleHtmlParser::~SimpleHtmlParser() {
    m_lines->release();
    m_contentNode->release();
}

// ---- entries -------------------------------------------------------------------

bool SimpleHtmlParser::appendData(const char* text) {
    if (text == nullptr) {
        engine::Log::print("SimpleHtmlParser::appendData() null text");
        return false;
    }
    // The cursor steps down before the text is laid out. With a line height of 20 it goes from 10
    // to -10, the middle of a first line that runs from 0 to -20.
    m_x = m_leftMargin;
    m_y = lineBelow(m_y);
    // This drops the stored text; the labels go in layoutEntry, which counts groups, because an
    // entry that does not parse has text but no group.
    if (static_cast<int>(m_entries.size()) >= m_entryLimit) m_entries.erase(m_entries.begin());
    std::string entry = text;
    if (makeValidUtf8(entry))
        engine::Log::print("SimpleHtmlParser::appendData() invalid UTF-8 replaced or cut off");
    // On the raw entry: what the parser decodes from escaped outside text
    // is never rewritten.
    ZurEvadi::ReplaceString(entry, "&quot;", "\"");
    // Wrapping gives the parser a single root element; text that already starts with the tag is
    // taken as a whole document.
    if (entry.compare(0, std::char_traits<char>::length(kDocumentStart), kDocumentStart) != 0)
        entry = kDocumentStart + entry + "</html>";
    m_entries.push_back(entry);
    layoutEntry(entry);
    // True means stored: an entry that fails to parse is logged by layoutEntry and still kept.
    return true;
}

void SimpleHtmlParser::setString(const std::string& text) {
    clearData();
    std::string entry = text;
    if (makeValidUtf8(entry))
        engine::Log::print("SimpleHtmlParser::setString() invalid UTF-8 replaced or cut off");
    appendData(kDocumentStart + entry + "</html>");
}

void SimpleHtmlParser::clearData() {
    m_links.clear();
    restartLines();
    m_entries.clear();
    // These lists point at nodes that restartLines has just removed, so they must be emptied along
    // with it.
    m_labels.clear();
    m_groups.clear();
    m_spans.clear();
    m_shownGroups.clear();
    m_group = nullptr;
    m_fonts.clear();
    scrollToBegin(false, false);
    m_leftMargin = kLeftMargin;
    m_linkTouched = false;
    m_x = m_leftMargin;
    m_y = toInt(m_lineHeight * 0.5);
    m_href.clear();
    m_clickedHref.clear();
    // The first link gets 1, because tag 0 marks a label that is no link.
    m_linkCounter = 0;
}

void SimpleHtmlParser::layoutEntry(const std::string& document) {
    if (document.empty()) return;
    TiXmlDocument parsed;
    LayoutDocumentReader::parseMarkUp(document.c_str(), parsed);
    TiXmlElement* root = parsed.Error() ? nullptr : parsed.RootElement();
    if (root == nullptr) {
        engine::Log::print("SimpleHtmlParser::layoutEntry() not well-formed: %s", parsed.ErrorDesc());
        return;
    }
    // Room is made before the new group is laid out, since removing the oldest shifts the cursor
    // from which the new labels start.
    if (static_cast<int>(m_groups.size()) >= m_entryLimit) removeOldestGroup();
    m_group = engine::Node::create();
    m_lines->addChild(m_group);
    m_groups.push_back(m_group);
    m_fonts.clear();
    m_href.clear();
    for (TiXmlNode* child = root->FirstChild(); child != nullptr; child = child->NextSibling())
        layoutNode(child);
    // Needs the finished group, because the span covers the boxes of its labels. Until it is
    // stored, visit finds unequal counts and leaves visibility alone.
    keepSpan(m_group);
}

void SimpleHtmlParser::restartLines() {
    m_contentNode->removeAllChildren(true);
    m_lines->removeAllChildren(true);
    // With the offset back at 0, the cursor's space and the labels' space coincide again.
    m_lines->setPosition(0.f, 0.f);
    m_contentNode->addChild(m_lines);
}

// Adds up the offsets above the label: one at -30 in a group at 0, under lines moved up by 60, is
// at 30.
float SimpleHtmlParser::contentY(const engine::Node* label) const {
    const engine::Node* group = label->getParent();
    if (group == nullptr) return label->getPositionY();
    const engine::Node* lines = group->getParent();
    return label->getPositionY() + group->getPositionY() + (lines ? lines->getPositionY() : 0.f);
}

// Stores the group's vertical extent in the lines node's space, where it stays valid when that
// node moves. It begins with the cursor's line, so a group without labels gets a span too and
// spans match groups by index.
void SimpleHtmlParser::keepSpan(engine::Node* group) {
    const float at = group->getPositionY();
    const float y = static_cast<float>(m_y) - m_lines->getPositionY();
    float low = y, high = y;
    for (const engine::Node* label : group->getChildren()) {
        const engine::Rect2 box = label->boundingBox();
        low = std::min(low, box.getMinY() + at);
        high = std::max(high, box.getMaxY() + at);
    }
    m_spans.emplace_back(low, high);
    // showGroupsAtWindow hides just the groups in this list, so a new group has to enter it.
    m_shownGroups.push_back(group);
}

void SimpleHtmlParser::showGroupsAtWindow() {
    if (!isMaskEnabled()) {
        for (engine::Node* group : m_groups) group->setVisible(true);
        m_shownGroups.assign(m_groups.begin(), m_groups.end());
        return;
    }
    // The window in the lines node's space, a line height wider.
    const float slack = static_cast<float>(m_lineHeight);
    // Subtracting both offsets brings the mask into the lines node's space: a mask from 0 to 200,
    // an offset of 300 and a slack of 20 give a window from -80 down to -320.
    const float cy = m_contentNode->getPositionY() + m_lines->getPositionY();
    const float top = getMaskRect().getMaxY() - cy + slack;
    const float bottom = getMaskRect().getMinY() - cy - slack;
    // Groups run downward: the first whose bottom is at or below the top
    // of the window, then on while their tops reach its bottom.
    auto first = std::partition_point(m_spans.begin(), m_spans.end(),
                                      [top](const std::pair<float, float>& s) { return s.first > top; });
    size_t from = static_cast<size_t>(first - m_spans.begin());
    size_t to = from;
    while (to < m_spans.size() && m_spans[to].second >= bottom) ++to;
    // The old set is hidden before the new one is shown, so a group that is in both ends up
    // visible.
    for (engine::Node* group : m_shownGroups) group->setVisible(false);
    m_shownGroups.assign(m_groups.begin() + static_cast<std::ptrdiff_t>(from),
                         m_groups.begin() + static_cast<std::ptrdiff_t>(to));
    for (engine::Node* group : m_shownGroups) group->setVisible(true);
}

void SimpleHtmlParser::visit() {
    // The search applies indexes found in m_spans to m_groups, so both must have the same length.
    if (isVisible() && m_spans.size() == m_groups.size()) showGroupsAtWindow();
    SScrollView::visit();
}

void SimpleHtmlParser::removeOldestGroup() {
    if (m_groups.empty()) return;
    engine::Node* oldest = m_groups.front();
    // The height to give back is one line plus one for each step down between neighbouring labels:
    // labels at -10, -10, -30 and -50 with a line height of 20 give 60.
    int shift = m_lineHeight;
    const std::vector<engine::Node*>& children = oldest->getChildren();
    for (size_t i = 1; i < children.size(); ++i)
        if (children[i]->getPositionY() < children[i - 1]->getPositionY())
            shift = toInt(static_cast<double>(shift) + m_lineHeight);
    // The oldest group's labels lead the list; anything else is searched for.
    size_t lead = 0;
    while (lead < children.size() && lead < m_labels.size() && m_labels[lead] == children[lead]) ++lead;
    // The lists are cleaned while children is still valid; removeChild below can destroy the group
    // and the vector this reference points into.
    m_labels.erase(m_labels.begin(), m_labels.begin() + static_cast<std::ptrdiff_t>(lead));
    for (size_t i = lead; i < children.size(); ++i)
        m_labels.erase(std::remove(m_labels.begin(), m_labels.end(), children[i]), m_labels.end());
    m_groups.erase(m_groups.begin());
    if (!m_spans.empty()) m_spans.erase(m_spans.begin());
    m_shownGroups.erase(std::remove(m_shownGroups.begin(), m_shownGroups.end(), oldest), m_shownGroups.end());
    if (m_group == oldest) m_group = nullptr;
    m_lines->removeChild(oldest, true);
    // The later groups move up together: their labels keep their places.
    m_lines->setPositionY(m_lines->getPositionY() + static_cast<float>(shift));
    // The cursor is kept in the content node's space, so it has to move up with the lines.
    m_y = toInt(static_cast<double>(m_y) + shift);
}

// Walks the tree depth first. Elements other than font, a and br are dropped together with what
// they contain.
void SimpleHtmlParser::layoutNode(TiXmlNode* node) {
    if (node->Type() == TiXmlNode::TINYXML_TEXT) {
        layoutText(node->ValueStr());
        return;
    }
    if (node->Type() != TiXmlNode::TINYXML_ELEMENT) return;
    TiXmlElement* element = node->ToElement();
    const std::string& name = element->ValueStr();
    if (name == "font") {
        // Starts from the defaults, not from the enclosing font: a font with just a size inside a
        // coloured one gets the default colour. The pop afterwards brings the outer style back.
        SFontMeta style;
        if (const char* color = element->Attribute("color")) style.color = ZurEvadi::GetTextColor(color);
        if (const char* size = element->Attribute("size"))
            style.size = std::max(0, std::min(kMaxFontSize, toInt(std::atof(size))));
        // The line height grows to the largest size met and is not lowered again by clearData or
        // resize, so later entries use it too.
        if (style.size > m_lineHeight) m_lineHeight = style.size;
        m_fonts.push_back(style);
        for (TiXmlNode* child = element->FirstChild(); child != nullptr; child = child->NextSibling())
            layoutNode(child);
        m_fonts.pop_back();
    } else if (name == "a") {
        const char* href = element->Attribute("href");
        m_href = href != nullptr ? href : "";
        // This number becomes the tag of the labels made inside the link. An empty address takes a
        // number as well, but makeLabel then builds plain labels with tag 0.
        ++m_linkCounter;
        m_links[m_linkCounter] = m_href;
        for (TiXmlNode* child = element->FirstChild(); child != nullptr; child = child->NextSibling())
            layoutNode(child);
        m_href.clear();
    } else if (name == "br") {
        newLine();
    }
}

void SimpleHtmlParser::layoutText(const std::string& value) {
    const size_t first = value.find_first_not_of(' ');
    if (first == std::string::npos) return;
    const size_t last = value.find_last_not_of(' ');
    const size_t trailing = value.size() - last - 1;
    std::string text = value.substr(first, last - first + 1);

    // Each word carries the spaces before it: the first word all of them, later words one, however
    // many there were. "  ab   cd " gives "  ab", " cd" and " ".
    std::string lead(first, ' ');
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        layoutPiece(lead + text.substr(at, end - at));
        lead = " ";
        at = std::min(text.find_first_not_of(' ', end), text.size());
    }
    if (trailing > 0) layoutPiece(std::string(trailing, ' '));
}

int SimpleHtmlParser::lineBelow(int y) const {
    // Worked out in double so that a long run of lines stops at INT_MIN instead of overflowing.
    return toInt(static_cast<double>(y) - m_lineHeight);
}

void SimpleHtmlParser::newLine() {
    m_x = m_leftMargin;
    m_y = lineBelow(m_y);
}

int SimpleHtmlParser::capacity(int perByte) const {
    const int w = std::max(perByte, 1);
    // Estimates how many bytes still fit: a width of 200 with the cursor at 50 and 10 per byte
    // gives 15, returned as 14 to leave a margin. A cursor well past the right edge gives a
    // negative count, which layoutPiece handles as nothing fitting.
    const int k = toInt((static_cast<double>(getDimensionWidth()) - m_x) / w);
    if (k >= 3) return k - 1;
    if (k == 0) return w;
    return k;
}

void SimpleHtmlParser::layoutPiece(const std::string& piece) {
    std::vector<std::string> parts;
    ZurEvadi::stringToList(piece, "\n", parts);
    const float width = static_cast<float>(getDimensionWidth());
    for (const std::string& part : parts) {
        if (part == "\n") {
            newLine();
            continue;
        }
        engine::LabelTTF* label = makeLabel(part);
        const int n = static_cast<int>(piece.size());
        // An average per byte: 12 bytes in a width of 120 give 10. It serves as an estimate, and
        // the real width is measured again below.
        const int perByte = toInt(label->getContentSize().width / n);
        if (m_x + label->getContentSize().width <= width) {
            placeLabel(label);
            continue;
        }
        // A short piece moves to the next line whole and is not split, even if it is wider than
        // that line.
        if (static_cast<size_t>(n) < kSplitMin) {
            newLine();
            placeLabel(label);
            continue;
        }
        // Over lines, never inside a UTF-8 sequence.
        int left = static_cast<int>(part.size());
        size_t start = 0;
        int cap = capacity(perByte);
        while (left > 0) {
            int c = std::min(left, cap);
            std::string text = c > 0 ? part.substr(start, static_cast<size_t>(c)) : std::string();
            // start and left advance by c, so c is lowered by the returned count to match the text
            // that is placed.
            c -= ZurEvadi::NormalUtf8String(text);
            label->setString(text);
            // The estimate can be too wide, so the text is shortened step by step until the
            // measured label fits.
            while (c >= 1 && m_x + label->getContentSize().width > width) {
                --c;
                text = part.substr(start, static_cast<size_t>(c));
                c -= ZurEvadi::NormalUtf8String(text);
                label->setString(text);
            }
            if (c < 1) {
                // The retry cannot repeat: newLine puts the cursor on the margin, so a second
                // failure goes on to place one character. The label is used again, as it already
                // belongs to the group.
                if (m_x > m_leftMargin) {
                    // Try again on a fresh line.
                    newLine();
                    cap = capacity(perByte);
                    continue;
                }
                // Narrower than one character: one goes anyway.
                c = static_cast<int>(utf8SequenceLength(part, start));
                label->setString(part.substr(start, static_cast<size_t>(c)));
            }
            placeLabel(label);
            left -= c;
            start += static_cast<size_t>(c);
            if (left > 0) {
                newLine();
                label = makeLabel(std::string());
                cap = capacity(perByte);
            }
        }
    }
}

engine::LabelTTF* SimpleHtmlParser::makeLabel(const std::string& text) {
    const SFontMeta style = m_fonts.empty() ? SFontMeta() : m_fonts.back();
    const float size = static_cast<float>(style.size);
    engine::LabelTTF* label = nullptr;
    if (!m_href.empty()) {
        LinkLabel* link = LinkLabel::create(text, m_fontName, size, engine::Size2(),
                                            engine::LabelTTF::kAlignLeft, engine::LabelTTF::kAlignTop);
        link->setShowSubline(m_underline);
        // The view hit-tests its links itself; a registered label would take
        // the touch from it.
        link->setTouchable(false);
        label = link;
    } else {
        label = engine::LabelTTF::create(text, m_fontName, size);
    }
    // m_group must be set, which layoutEntry does before it lays out a node. m_labels keeps layout
    // order, which removeOldestGroup and getRect rely on.
    m_group->addChild(label);
    m_labels.push_back(label);
    // Anchored at half height, so texts of different sizes on one line share the cursor's y as
    // their middle.
    label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    label->setHorizontalAlignment(engine::LabelTTF::kAlignLeft);
    label->setVerticalAlignment(engine::LabelTTF::kAlignMiddle);
    label->setColor(style.color);
    label->setTag(m_href.empty() ? 0 : m_linkCounter);
    return label;
}

void SimpleHtmlParser::placeLabel(engine::LabelTTF* label) {
    // The cursor is in the content node's space, the label in the lines node's.
    label->setPosition(static_cast<float>(m_x), static_cast<float>(m_y) - m_lines->getPositionY());
    // The fraction is dropped: x 10 and a width of 33.7 put the next label at 43.
    m_x = toInt(m_x + label->getContentSize().width);
}

// ---- size ----------------------------------------------------------------------

void SimpleHtmlParser::resize(int width, int height) {
    SScrollView::resize(width, height);
    setMask(engine::Rect2(0.f, 0.f, static_cast<float>(width), static_cast<float>(height)));
    // Line breaks depend on the width, so the labels are discarded and the stored entries laid out
    // again, with the cursor starting as in clearData.
    m_y = toInt(m_lineHeight * 0.5);
    restartLines();
    m_labels.clear();
    m_groups.clear();
    m_spans.clear();
    m_shownGroups.clear();
    m_group = nullptr;
    for (const std::string& entry : m_entries) {
        m_x = m_leftMargin;
        m_y = lineBelow(m_y);
        layoutEntry(entry);
    }
    scrollToEnd(false, false);
}

// A value of 0 or below leaves labelHit's default for that axis.
void SimpleHtmlParser::setHrefTouchCoustomSize(float width, float height) {
    m_hrefTouchSize = engine::Size2(width, height);
}

void SimpleHtmlParser::setHrefUnderLineVisible(bool visible) {
    if (visible == m_underline) return;
    m_underline = visible;
    // Existing links are changed here; later ones read m_underline in makeLabel.
    for (engine::LabelTTF* label : m_labels)
        if (label->getTag() > 0)
            if (LinkLabel* link = dynamic_cast<LinkLabel*>(label)) link->setShowSubline(visible);
}

int SimpleHtmlParser::getDisplayLines() const {
    return m_lineHeight > 0 ? getDimensionHeight() / m_lineHeight : 0;
}

void SimpleHtmlParser::setDisplayLines(int lines, bool animated) {
    const int height = lines * m_lineHeight;
    if (!animated) {
        // Drops a pending animated height, which update would otherwise go on applying over this
        // one.
        m_targetHeight = 0.f;
        resize(getDimensionWidth(), height);
        return;
    }
    m_targetHeight = static_cast<float>(height);
}

void SimpleHtmlParser::enableScrollBar() {
    setScrollFrame("scrollbar.png", "scrollbg.png", getDimensionWidth() - 5);
}

void SimpleHtmlParser::moveAllLabel(float dx, float dy) {
    for (engine::LabelTTF* label : m_labels)
        label->setPosition(label->getPositionX() + dx, label->getPositionY() + dy);
    // The spans move too, or visit would choose groups by their old places.
    for (auto& span : m_spans) {
        span.first += dy;
        span.second += dy;
    }
}

engine::Rect2 SimpleHtmlParser::getRect() {
    if (m_labels.empty()) return engine::Rect2();
    const engine::LabelTTF* first = m_labels.front();
    const engine::LabelTTF* last = m_labels.back();
    const int x = toInt(last->getPositionX());
    const int y = toInt(contentY(last));
    // With a line height of 20, a first label at -10 and a last one at -50 give -10 + 20 + 50 =
    // 60, three lines.
    const int height = toInt(contentY(first) + m_lineHeight - y);
    return engine::Rect2(static_cast<float>(x), static_cast<float>(y),
                         static_cast<float>(getDimensionWidth() + 10), static_cast<float>(height));
}

void SimpleHtmlParser::onClickHref(const std::string& href, const engine::Vec2&) {
    engine::Log::print("ClickHref: %s", href.c_str());
}

// ---- frame and touches -----------------------------------------------------------

void SimpleHtmlParser::update(float dt) {
    SScrollView::update(dt);
    // A target near 0 means that no height change is pending. While one is, each frame lays out
    // the entries again through resize.
    if (std::fabs(m_targetHeight) <= 1.f) return;
    const float current = static_cast<float>(getDimensionHeight());
    float d = m_targetHeight - current;
    float s = std::fabs(d) < 0.3f ? std::fabs(d) : 0.3f;
    if (d > 0.f) s = -s;
    d += s;
    m_targetHeight -= s;
    int height = toInt(current + d);
    if (std::fabs(d) < 1.f) {
        height = getDimensionHeight();
        m_targetHeight = 0.f;
    }
    resize(getDimensionWidth(), height);
}

void SimpleHtmlParser::registerWithTouchDispatcher() {
    SScrollView::registerWithTouchDispatcher();
}

bool SimpleHtmlParser::labelHit(engine::LabelTTF* label, engine::Touch* touch) const {
    const engine::Vec2 p = label->convertTouchToNodeSpace(touch);
    const float labelWidth = label->getContentSize().width;
    // A custom size is centred on the label: 60 over a label 40 wide reaches from -10 to 50. The
    // default is the label's width by one line height, measured from its bottom.
    float x = 0.f, width = labelWidth;
    float y = 0.f, height = static_cast<float>(m_lineHeight);
    if (m_hrefTouchSize.width > 0.f) {
        width = m_hrefTouchSize.width;
        x = (labelWidth - width) / 2.f;
    }
    if (m_hrefTouchSize.height > 0.f) {
        height = m_hrefTouchSize.height;
        y = (label->getContentSize().height - height) / 2.f;
    }
    return engine::Rect2(x, y, width, height).containsPoint(p);
}

bool SimpleHtmlParser::ccTouchBegan(engine::Touch* touch) {
    // The base class gets the touch first in any case, so a drag that begins on a link can still
    // scroll.
    const bool claimed = SScrollView::ccTouchBegan(touch);
    m_touchStart = convertTouchToNodeSpace(touch);
    m_linkTouched = false;
    // Links count only where the view itself is shown.
    if (isVisible() && isParentVisible() && isTouchEnabled() && isTouchMe(touch)) {
        // The first hit in layout order wins, and a link claims the touch even when scrolling is
        // disabled.
        for (engine::LabelTTF* label : m_labels) {
            if (label->getTag() == 0 || !labelHit(label, touch)) continue;
            m_linkTouched = true;
            std::map<int, std::string>::const_iterator found = m_links.find(label->getTag());
            m_clickedHref = found != m_links.end() ? found->second : std::string();
            return true;
        }
    }
    return claimed && isScrollEnabled();
}

void SimpleHtmlParser::ccTouchMoved(engine::Touch* touch) {
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    const float threshold = m_hrefTouchSize.height > 0.f ? static_cast<float>(toInt(m_hrefTouchSize.height))
                                                         : static_cast<float>(m_lineHeight);
    // Small movements are swallowed so that an unsteady finger still clicks: with a line height of
    // 20 and no custom size, a move of 15 changes nothing, while one of 25 drops the link and
    // scrolls. Moving back does not restore the link.
    if (std::fabs(p.x - m_touchStart.x) <= threshold && std::fabs(p.y - m_touchStart.y) <= threshold) return;
    m_linkTouched = false;
    SScrollView::ccTouchMoved(touch);
}

void SimpleHtmlParser::ccTouchEnded(engine::Touch* touch) {
    if (m_linkTouched) {
        m_linkTouched = false;
        // The view's own drag ends without a move, so the content settles.
        if (m_dragging) endDrag(touch, 0.f);
        // The handler may give up the last other reference to the view; this one keeps it alive
        // until the call is over.
        retain();
        onClickHref(m_clickedHref, convertTouchToNodeSpace(touch));
        release();
        return;
    }
    SScrollView::ccTouchEnded(touch);
}

void SimpleHtmlParser::ccTouchCancelled(engine::Touch* touch) {
    // A cancelled touch must not count as a click, so the link is forgotten before the base class
    // ends the touch.
    m_linkTouched = false;
    SScrollView::ccTouchCancelled(touch);
}
