#include "UI/Dialog/SScale9ButtonItemBase.h"

#include "Common/LayoutManager.h"
#include "Common/SScale9ButtonList.h"
#include "engine/Files.h"
#include "engine/LabelTTF.h"

bool SScale9ButtonItemBase::gridPosition(const engine::Size2& list, const engine::Size2& row, int index,
                                         int margin, bool vertical, bool sameMargin, engine::Vec2& position) {
    const float W = list.width;
    const float H = list.height;
    const float w = row.width;
    const float h = row.height;
    if (w <= 0.f || h <= 0.f || index < 0) return false;
    const float m = static_cast<float>(margin);
    int cols = static_cast<int>(W / w);
    if (cols < 1) cols = 1;
    int rows = static_cast<int>(H / h);
    if (rows < 1) rows = 1;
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
        const float x = (w + gapX) * col + w / 2.f + (col == 0 && W < w ? 0.f : gapX);
        const float y = -h / 2.f - m - line * (h + gapY);
        position = engine::Vec2(x, y);
        return true;
    }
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

SScale9ButtonItemBase::SScale9ButtonItemBase(const char* fileName) {
    setXmlFileName(fileName);
    setTouchEnabled(true);
}

SScale9ButtonItemBase::~SScale9ButtonItemBase() = default;

void SScale9ButtonItemBase::setXmlFileName(const char* fileName) {
    std::string path = std::string("xml/UI/Dialog/") + (fileName ? fileName : "");
    if (path.size() > kMaxLayoutPath) {
        engine::Log::print("SScale9ButtonItemBase::setXmlFileName() name too long: %s", fileName);
        path.clear();
    }
    m_path = path;
}

bool SScale9ButtonItemBase::initLayout() {
    m_loaded = true;
    if (m_path.empty()) return false;
    const std::string full = engine::Files::get().fullPath(m_path);
    m_root = LayoutManager::shareLayoutManager()->LoadFromFile(full.c_str(), getPriority() - 1, nullptr, nullptr);
    if (!m_root) return false;
    if (m_useLayoutSize) setContentSize(m_root->getContentSize());
    m_root->setVisible(false);
    addChild(m_root, m_rootZOrder, m_root->getTag());
    const engine::Size2& size = getContentSize();
    m_root->setPosition(engine::Vec2(-size.width / 2.f, -size.height / 2.f));
    return true;
}

void SScale9ButtonItemBase::setListInfo(const engine::Size2& listSize, bool vertical, bool sameMargin) {
    m_listSize = listSize;
    m_vertical = vertical;
    m_sameMargin = sameMargin;
}

void SScale9ButtonItemBase::updatePos() {
    engine::Vec2 at;
    if (!gridPosition(m_listSize, getContentSize(), getIndex(), m_firstRowMargin, m_vertical, m_sameMargin, at)) {
        engine::Log::print("SScale9ButtonItemBase::updatePos() row %d of size %gx%g not placed", getIndex(),
                           getContentSize().width, getContentSize().height);
        return;
    }
    setPosition(engine::Vec2(at.x, at.y + static_cast<float>(m_offsetY)));
}

void SScale9ButtonItemBase::onEnter() {
    SScale9Button::onEnter();
    if (m_dirtyOnEnter) setDataDirty(true);
}

void SScale9ButtonItemBase::visit() {
    if (!isVisible()) return;
    if (m_loaded && !m_root) return;
    engine::Node* parent = getParent();
    engine::Node* grandparent = parent ? parent->getParent() : nullptr;
    if (auto* list = dynamic_cast<SScale9ButtonList*>(grandparent))
        if (!list->CheckItemShow(this)) return;
    if (!m_loaded) initLayout();
    if (m_loaded && m_root && m_dataDirty) {
        m_dataDirty = false;
        updateData();
        m_root->setVisible(true);
    }
    if (!grandparent) return;
    SScale9Button::visit();
}

engine::Node* SScale9ButtonItemBase::FindControl(const char* path, engine::Node* from) {
    engine::Node* start = from ? from : m_root;
    if (!start || !path) return nullptr;
    return LayoutManager::GetChildByID(path, start);
}

void SScale9ButtonItemBase::CacheLabelFormat(engine::LabelTTF* label) {
    if (label) m_labelFormats[label] = label->getString();
}

bool SScale9ButtonItemBase::applyLabelFormat(engine::LabelTTF* label, const ZurEvadi::FormatArg* args,
                                             size_t count) {
    if (!label) return false;
    auto it = m_labelFormats.find(label);
    if (it == m_labelFormats.end()) return false;
    return LayoutManager::ApplyLabelFormat(label, it->second, args, count, kMaxLabelText,
                                           "SScale9ButtonItemBase::UpdateLabelFormat", m_path);
}

std::string SScale9ButtonItemBase::Attribute(const char* name) {
    if (!name) return std::string();
    auto it = m_attributes.find(name);
    return it == m_attributes.end() ? std::string() : it->second;
}

void SScale9ButtonItemBase::Attribute(const char* name, const char* value) {
    if (name) m_attributes[name] = value ? value : "";
}

void SScale9ButtonItemBase::setRequestCallBack(engine::Object* target, engine::CallNDFn selector, void* data) {
    m_requestTarget.reset(target);
    m_requestSelector = selector;
    m_requestData = data;
}

void SScale9ButtonItemBase::RunRequestCallBack() {
    if (!m_requestFlag) return;
    callBack(m_requestTarget, m_requestSelector, m_requestData);
}
