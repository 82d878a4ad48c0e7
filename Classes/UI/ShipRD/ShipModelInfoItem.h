// One line of the ship model viewer's attribute list ("ShipModelInfoItem.xml"),
// in one of six styles, each shown by its own group of the layout:
//   0 line      "1" the separator
//   1 one text  "2": "1" the text
//   2 two texts "3": "1" title, "2" value, "3" highlighted bonus (hidden
//               until a third text is given; "2" and "3" right-anchored)
//   3 resource  "4": "1" title, "2/1" and "3/1" the two numbers (their groups
//               "2" and "3" move left of the bonus labels "5" and "6")
//   4 progress  "5": "1" title, "2" bar (SProgressBar), "3" the numbers
//   5 two lines "6": "1" title, "2" text wrapping below it
//
// The layout is built on the first visit while the row is visible. A row
// that knows its list (setListViewPtr) places itself after the row with the
// previous index on every update, the row with index 0 restarting the
// list's sequence; style 2 then grows when its title runs into its values.
// Rows must therefore be revealed in index order. Main thread only.
#pragma once

#include <string>

#include "Common/Helpers/LocalizedString.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class SProgressBar;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
}

class ShipModelInfoItem : public SScale9ButtonItemBase {
public:
    enum EStyle {
        kStyleLine = 0,
        kStyleOneString = 1,
        kStyleTwoString = 2,
        kStyleResource = 3,
        kStyleProgress = 4,
        kStyleTwoLineString = 5,
    };
    static constexpr const char* kLayout = "ShipModelInfoItem.xml";
    static constexpr float kWidth = 260.f;
    static constexpr float kTwoLineHeight = 47.f;

    // Initialised, sized for the style, autoreleased; null on failure.
    static ShipModelInfoItem* createLineStyle();
    static ShipModelInfoItem* createOnStringStyle(const std::string& text);
    static ShipModelInfoItem* createTwoStringStyle(const std::string& text1, const std::string& text2,
                                                   const std::string& text3);
    // Values: two numbers shown, one kept, two bonuses (shown × 0.01), one kept.
    static ShipModelInfoItem* createWithReousece(const std::string& text, int value1, int value2, int value3,
                                                 int value4, int value5, int value6);
    // Values: current, first (kept), last (the bar's maximum), bonus.
    static ShipModelInfoItem* createWithProgress(const std::string& text, int value1, int value2, int value3,
                                                 int value4);
    static ShipModelInfoItem* createTwoLineStringStyle(const std::string& text1, const std::string& text2);

    // The localised text of `key` filled with the arguments; the key itself
    // when the text does not fit them (logged by the formatter).
    template <typename... Args>
    static std::string localizedFormat(const char* key, const Args&... args) {
        const ZurEvadi::FormatArg list[sizeof...(Args) + 1] = {ZurEvadi::makeFormatArg(args)...,
                                                               ZurEvadi::FormatArg()};
        bool formatted = false;
        std::string text =
            ZurEvadi::formatChecked(CCLocalizedString(key, key), list, sizeof...(Args), &formatted);
        return formatted ? text : std::string(key);
    }

    explicit ShipModelInfoItem(EStyle style);
    ~ShipModelInfoItem() override;

    // A null text stores an empty one.
    void setText(const char* text1, const char* text2, const char* text3);
    void setValue(int value1, int value2, int value3, int value4, int value5, int value6);
    // The list holding the row; not retained.
    void setListViewPtr(SScale9ButtonList* list) { m_list = list; }
    SScale9ButtonList* getListViewPtr() const { return m_list; }
    void setText1Color(const engine::Color3B& color);
    void setText2Color(const engine::Color3B& color);
    // Style 2: the title reaches past the row or into a shown value.
    bool shouldAddNewLine();

    bool initLayout() override;
    void updateData() override;

    EStyle getStyle() const { return m_style; }
    // 1 to 3.
    const std::string& getText(int n) const;
    // 1 to 6; 0 outside.
    int getValue(int n) const;
    // 1 to 6: the style groups of the layout.
    engine::Node* getGroup(int n) const;
    // 1 to 4.
    engine::LabelTTF* getLabel(int n) const;
    engine::LabelTTF* getNumberLabelA() const { return m_numberA; }
    engine::LabelTTF* getNumberLabelB() const { return m_numberB; }
    SProgressBar* getProgressBar() const { return m_bar; }

private:
    EStyle m_style;
    int m_values[6] = {0, 0, 0, 0, 0, 0};
    std::string m_texts[3];
    engine::Vec2 m_savedGroupA;  // groups "4/2" and "4/3" as laid out
    engine::Vec2 m_savedGroupB;
    engine::Size2 m_savedSize;
    float m_savedLabel1Y = 0.f;  // style 2: the title as laid out
    // Controls of the layout.
    engine::Node* m_groups[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    engine::LabelTTF* m_labels[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::LabelTTF* m_numberA = nullptr;
    engine::LabelTTF* m_numberB = nullptr;
    SProgressBar* m_bar = nullptr;
    SScale9ButtonList* m_list = nullptr;
};
