/*
 * Implements rows that load their layout and fill in their data only when drawn. The setters and
 * onEnter merely record state; visit does the work, calling initLayout once and updateData
 * whenever the dirty flag is set. Placement is separate: setListInfo stores the grid's parameters
 * and updatePos turns the row's index into a position.
 */
#include "UI/Dialog/ListRowBase.h"

#include "Common/Layout/LayoutManager.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "engine/LabelTTF.h"

template <class Button>
ListRowBase<Button>::ListRowBase(const char* className, const char* fileName) : m_className(className) {
    setXmlFileName(fileName);
    this->setTouchEnabled(true);
}

template <class Button>
ListRowBase<Button>::~ListRowBase() = default;

template <class Button>
bool ListRowBase<Button>::gridPosition(const engine::Size2& list, const engine::Size2& row, int index,
                                       int margin, bool vertical, bool sameMargin, engine::Vec2& position) {
    const float W = list.width;
    const float H = list.height;
    const float w = row.width;
    const float h = row.height;
    if (w <= 0.f || h <= 0.f || index < 0) return false;
    const float m = static_cast<float>(margin);
    // A row larger than the list still gets one column or line, which also keeps the modulo and
    // division below away from zero.
    int cols = static_cast<int>(W / w);
    if (cols < 1) cols = 1;
    int rows = static_cast<int>(H / h);
    if (rows < 1) rows = 1;
    // The spare space is shared among the columns and both edges: a list 320 wide with rows 100
    // wide has 3 columns and gaps of 20 / 4 = 5. The result is negative only when the row is wider
    // than the list.
    float gapX = (W - cols * w) / (cols + 1);
    float gapY = (H - rows * h) / (rows + 1);
    if (vertical) {
        if (sameMargin) gapY = gapX;
        const int col = index % cols;
        const int line = index / cols;
        if (line == 0) {
            gapY = m;
        } else if (gapX < 0.f) {
            gapX = kOverflowGap;
            gapY = kOverflowGap;
        }
        // A row wider than the list starts flush at the left edge, without a gap.
        const float x = (w + gapX) * col + w / 2.f + (col == 0 && W < w ? 0.f : gapX);
        const float y = -h / 2.f - m - line * (h + gapY);
        position = engine::Vec2(x, y);
        return true;
    }
    // Horizontal lists fill down, then across, and do not use the margin. Negative gaps are
    // replaced before sameMargin copies gapY, so the copy is never negative.
    if (gapY < 0.f) gapY = kOverflowGap;
    if (gapX < 0.f) gapX = kOverflowGap;
    if (sameMargin) gapX = gapY;
    const int col = index / rows;
    const int line = index % rows;
    const float x = (w + gapX) * col + w / 2.f + gapX;
    const float y = -(h + gapY) * line - h / 2.f - (line == 0 && H < h ? 0.f : gapY);
    position = engine::Vec2(x, y);
    return true;
}

template <class Button>
void ListRowBase<Button>::setXmlFileName(const char* fileName) {
    std::string path = std::string("xml/UI/Dialog/") + (fileName ? fileName : "");
    if (path.size() > kMaxLayoutPath) {
        engine::Log::print("%s::setXmlFileName() name too long: %s", m_className, fileName);
        // An empty path makes initLayout give up before it tries to load.
        path.clear();
    }
    m_path = path;
}

template <class Button>
bool ListRowBase<Button>::initLayout() {
    // Marks the attempt, not its success: visit takes loaded without a root as a failed load and
    // does not try again.
    m_loaded = true;
    if (m_path.empty()) return false;
    m_root = LayoutManager::shareLayoutManager()->LoadFromFile(m_path.c_str(), this->getPriority() - 1,
                                                               nullptr, nullptr);
    if (!m_root) return false;
    // The size must be settled before the centring below, which uses half of it.
    if (m_useLayoutSize) this->setContentSize(m_root->getContentSize());
    m_root->setVisible(false);
    this->addChild(m_root, m_rootZOrder, m_root->getTag());
    const engine::Size2& size = this->getContentSize();
    m_root->setPosition(engine::Vec2(-size.width / 2.f, -size.height / 2.f));
    return true;
}

template <class Button>
void ListRowBase<Button>::setListInfo(const engine::Size2& listSize, bool vertical, bool sameMargin) {
    m_listSize = listSize;
    m_vertical = vertical;
    m_sameMargin = sameMargin;
}

template <class Button>
void ListRowBase<Button>::updatePos() {
    engine::Vec2 at;
    if (!gridPosition(m_listSize, this->getContentSize(), this->getIndex(), m_firstRowMargin, m_vertical,
                      m_sameMargin, at)) {
        engine::Log::print("%s::updatePos() row %d of size %gx%g not placed", m_className, this->getIndex(),
                           this->getContentSize().width, this->getContentSize().height);
        return;
    }
    this->setPosition(engine::Vec2(at.x, at.y + static_cast<float>(m_offsetY)));
}

template <class Button>
void ListRowBase<Button>::onEnter() {
    Button::onEnter();
    // Only sets the flag; the refill waits for the next visit that gets as far as drawing the row.
    if (m_dirtyOnEnter) setDataDirty(true);
}

template <class Button>
void ListRowBase<Button>::visit() {
    if (!this->isVisible()) return;
    if (m_loaded && !m_root) return;
    engine::Node* parent = this->getParent();
    engine::Node* grandparent = parent ? parent->getParent() : nullptr;
    // The cast gives null for any other kind of grandparent, and the row is then not tested for
    // being in view.
    if (auto* list = dynamic_cast<SScale9ButtonList*>(grandparent))
        if (!list->CheckItemShow(this)) return;
    if (!m_loaded) initLayout();
    if (m_loaded && m_root && m_dataDirty) {
        // Cleared before updateData, so a row that marks itself dirty again in there is refreshed
        // on the next draw.
        m_dataDirty = false;
        updateData();
        m_root->setVisible(true);
    }
    if (!grandparent) return;
    Button::visit();
}

template <class Button>
engine::Node* ListRowBase<Button>::FindControl(const char* path, engine::Node* from) {
    // Without a start node the search needs m_root, so it finds nothing until the layout has
    // loaded.
    engine::Node* start = from ? from : m_root;
    if (!start || !path) return nullptr;
    return LayoutManager::GetChildByID(path, start);
}

template <class Button>
void ListRowBase<Button>::CacheLabelFormat(engine::LabelTTF* label) {
    // The label's current text becomes the format, so call this while the label still shows its
    // pattern, before UpdateLabelFormat fills it.
    if (label) m_labelFormats[label] = label->getString();
}

template <class Button>
bool ListRowBase<Button>::applyLabelFormat(engine::LabelTTF* label, const ZurEvadi::FormatArg* args,
                                           size_t count) {
    if (!label) return false;
    auto it = m_labelFormats.find(label);
    if (it == m_labelFormats.end()) return false;
    return LayoutManager::ApplyLabelFormat(label, it->second, args, count, kMaxLabelText,
                                           (std::string(m_className) + "::UpdateLabelFormat").c_str(),
                                           m_path);
}

// The member bodies live in this source file, so a row based on another button class needs its own
// line here to link.
template class ListRowBase<SScale9Button>;
template class ListRowBase<SScale9ToggleButton>;
