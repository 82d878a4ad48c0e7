// Chat records into mark-up: the lines of every kind byte for byte (no
// string file: every key comes out as itself), the prefix, name label and
// private variant, the body around inline images, the send filter, names
// and bodies from other players made safe, fields read within their widths,
// and texts whose templates do not fit their arguments.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "Chat/ChatTestSupport.h"
#include "Common/Display/SimpleHtmlParser.h"
#include "UI/Chat/FTChatMsg.h"
#include "UI/ForceUI/ForceUI.h"
#include "engine/LabelTTF.h"

namespace {

using chattest::kBob;
using chattest::kMe;
using chattest::Line;

// Feeds chat records to the formatters and checks the mark-up they return, either as exact strings
// or by laying it out and reading the labels and link targets. Records come from Line and go
// through line for a whole chat line or body for its text part alone; layOut then hands mark-up to
// the parser on the fixture's stage. Without a string file a text key appears as itself in the
// expected strings. Tests that need real texts install a file first, which changes what the same
// records produce.
const std::string kBobHeader =
    R"(<font size="18" color="#06f6ff" ><a href="LinkPlayer:7007,Bob">[Bob]</a>ChatingTXT29</font>)";
// Differs from the header constant below by the space before the closing bracket. Results are
// compared byte for byte, so the two cannot stand in for each other.
const std::string kSystemTag = R"(<font size="18" color="#06f6ff" >ChatingTXT11ChatingTXT29</font>)";
// The same tag in the name header of a player channel.
const std::string kSystemHeader = R"(<font size="18" color="#06f6ff">ChatingTXT11ChatingTXT29</font>)";

// Starts from a filled string, so a formatter that appends to its output or leaves it untouched
// shows up as a leading "stale". The defaults match the expected strings: name prefix shown, text
// size 18.
std::string line(const MSG_CHAT_MESSAGE& msg, bool omitPrefix = false, int size = 18) {
    std::string out = "stale";
    FTChatMsg_ChatMsgToString(out, msg, omitPrefix, size);
    return out;
}

// Gives the message text without the outer html element and the name header, again starting from a
// filled string.
std::string body(const MSG_CHAT_MESSAGE& msg) {
    std::string out = "stale";
    FTChatMsg_FormatMsgContent(out, msg, 18);
    return out;
}

class ChatLineTest : public chattest::ChatTest {
protected:
    // The line laid out as the chat views do.
    SimpleHtmlParser* layOut(const std::string& markup) {
        // The view becomes a child of the stage's scene. Tests that lay out many records remove
        // each view themselves; a single one stays until the stage goes.
        SimpleHtmlParser* view = SimpleHtmlParser::create(600, 200, 25);
        stage.scene()->addChild(view);
        view->appendData(markup);
        return view;
    }
    // Joins the labels without a separator, so a space in the result comes from the text runs
    // themselves. Inline images add nothing.
    static std::string shownText(SimpleHtmlParser* view) {
        std::string out;
        for (engine::LabelTTF* label : view->getLabels()) out += label->getString();
        return out;
    }
};

TEST_F(ChatLineTest, LinesOfEveryKindAsTheGrammarHasThem) {
    struct Case {
        const char* what;
        // Held by value: the chained calls return a reference to a temporary, and the copy made
        // here outlives it.
        Line record;
        std::string expected;
    };
    // Keys carry no conversions, so arguments do not show: the member line has the text "Ann" but
    // gives just ChatText6. In a fight notice the text is position;type. Position 845 shows as
    // 2,5, since 2 * 420 + 5 = 845, and -421 as -1,-1, since -1 * 420 - 1 = -421. Type 3 picks
    // ChatingTXT26 and 1 picks ChatingTXT23, while a text with nothing after the semicolon leaves
    // the bare tag.
    const std::vector<Case> cases = {
        {"plain line of another player", Line().channel(0).kind(0).from(kBob, "Bob").text("hi"),
         "<html>" + kBobHeader + R"(<font size="18" color="#06f6ff" >hi </font></html>)"},
        {"own line", Line().channel(0).kind(0).from(kMe, "Me").text("hi"),
         R"(<html><font size="18" color="#06f6ff" >ChatingTXT13ChatingTXT29</font>)"
         R"(<font size="18" color="#ffffff" >hi </font></html>)"},
        {"private line to another", Line().channel(3).kind(0).from(kMe, "Me").to(kBob, "Bob").text("hi"),
         R"(<html><font size="18" color="#ffffff" >ChatingTXT13ChatingTXT40)"
         R"(<a href="LinkPlayer:7007,Bob"> [Bob]ChatingTXT39</a></font>)"
         R"(<font size="18" color="#ffffff" >hi </font></html>)"},
        {"private line to the player", Line().channel(3).kind(0).from(kBob, "Bob").to(kMe, "Me").text("hi"),
         R"(<html><font size="18" color="#06f6ff" ><a href="LinkPlayer:7007,Bob">[Bob]</a>)"
         R"(ChatingTXT40ChatingTXT13ChatingTXT39</font><font size="18" color="#06f6ff" >hi </font></html>)"},
        {"system line on a player channel", Line().channel(2).kind(1000).text("x"),
         R"(<html><font size="18" color="#06f6ff">ChatingTXT11ChatingTXT29</font>)"
         R"(<font size="18" color="#06f6ff" >x </font></html>)"},
        {"line on channel 6", Line().channel(6).kind(0).text("x"),
         R"(<html><font size="18" color="#ffffff" >ChatingTXT10ChatingTXT29</font>)"
         R"(<font size="18" color="#ffffff" >x </font></html>)"},
        {"empty text", Line().channel(1).kind(0).from(kBob, "Bob"), "<html>" + kBobHeader + "</html>"},
        {"item line", Line().channel(0).kind(1).id(1001).from(kBob, "Bob").text("look"),
         "<html>" + kBobHeader +
             R"(<a href="PropsInfo:1001"><font size="18" color="#0be400">Metal crate</font></a>)"
             R"(<font size="18" color="#06f6ff">look</font></html>)"},
        {"item line of a card", Line().channel(0).kind(1).id(27).from(kBob, "Bob").text("look"),
         "<html>" + kBobHeader +
             R"(<a href="CardInfo:27"><font size="18" color="#0be400">Vega card</font></a>)"
             R"(<font size="18" color="#06f6ff">look</font></html>)"},
        {"item line of a commander", Line().channel(0).kind(2).id(30).from(kBob, "Bob").text("look"),
         "<html>" + kBobHeader +
             R"(<a href="CmnderInfo:30"><font size="18" color="#0be400">Vega</font></a>)"
             R"(<font size="18" color="#06f6ff">look</font></html>)"},
        {"item line on channel 1 is plain", Line().channel(1).kind(1).id(1001).from(kBob, "Bob").text("look"),
         "<html>" + kBobHeader + R"(<font size="18" color="#06f6ff" >look </font></html>)"},
        {"commander card", Line().channel(5).kind(1011).id(30).from(kBob, "Bob").at28(0),
         "<html>" + kSystemTag +
             R"(<a href="LinkPlayer:7007,Bob"><font size="18" color="#ffffff">Bob </font></a>)"
             R"(<font size="18" color="#06f6ff">ChatText23</font>)"
             R"(<a href="CmnderInfo:30,0"><font size="18" color="#237FFF">Vega</font></a></html>)"},
        {"alliance commander card without level",
         Line().channel(5).kind(1013).id(31).from(kMe, "Me").at28(-2),
         "<html>" + kSystemTag +
             R"(<font size="18" color="#ffffff">Me </font>)"
             R"(<font size="18" color="#06f6ff">ChatText24</font>)"
             R"(<a href="CmnderInfo:31"><font size="18" color="#FFEF19">Orion</font></a></html>)"},
        {"gem up to level 4", Line().channel(5).kind(1003).id(1124).from(kMe, "Me").at28(2),
         "<html>" + kSystemTag +
             R"(<font size="18" color="#ffffff">Me </font><font size="18" color="#06f6ff">ChatText2</font>)"
             R"(<font size="18" color="#355AFF">ChatText3</font>)"
             R"(<a href="PropsInfo:1124"><font size="18" color="#355AFF">Ruby</font></a>)"
             R"(<font size="18" color="#06f6ff">ChatText4</font></html>)"},
        {"gem above level 4", Line().channel(5).kind(1003).id(1125).from(kMe, "Me").at28(2),
         "<html>" + kSystemTag +
             R"(<font size="18" color="#ffffff">Me </font><font size="18" color="#06f6ff">ChatText2</font>)"
             R"(<font size="18" color="#9A35FF">ChatText3</font>)"
             R"(<a href="PropsInfo:1125"><font size="18" color="#9A35FF">Amethyst</font></a>)"
             R"(<font size="18" color="#06f6ff">ChatText4</font></html>)"},
        {"fight begins, attack", Line().channel(5).kind(1001).text("845;3"),
         "<html>" + kSystemTag +
             R"(<a href="GotoPos:2,5"><font size="18" color="#00FF00">[2,5]</font></a>ChatingTXT26</html>)"},
        {"fight begins, other", Line().channel(5).kind(1001).text("845;1"),
         "<html>" + kSystemTag +
             R"(<a href="GotoPos:2,5"><font size="18" color="#00FF00">[2,5]</font></a>)"
             R"(<font size="18" color="#06f6ff">ChatingTXT23</font></html>)"},
        {"fight begins, one piece", Line().channel(5).kind(1001).text("845;"),
         "<html>" + kSystemTag + "</html>"},
        {"fight begins, negative position", Line().channel(5).kind(1001).text("-421;1"),
         "<html>" + kSystemTag +
             R"(<a href="GotoPos:-1,-1"><font size="18" color="#00FF00">[-1,-1]</font></a>)"
             R"(<font size="18" color="#06f6ff">ChatingTXT23</font></html>)"},
        {"lottery", Line().channel(5).kind(1000).id(1001).from(kBob, "Bob"),
         "<html>" + kSystemTag +
             R"(<font color="#06f6ff" size="18">MainUITXT38</font>)"
             R"(<a href="LinkPlayer:7007,Bob"><font size="18" color="#ffffff">Bob </font></a>)"
             R"(<font color="#06f6ff" size="18">MainUITXT36</font>)"
             R"(<a href="PropsInfo:1001"><font size="18" color="#0be400"> Metal crate</font></a></html>)"},
        {"match notice", Line().channel(5).kind(1002),
         "<html>" + kSystemTag + R"(<font color="#06f6ff" size="18">ChatingTXT38</font></html>)"},
        {"alliance upgrade, unknown building", Line().channel(2).kind(1007).id(4),
         R"(<html><font size="18" color="#06f6ff">ChatingTXT11ChatingTXT29</font></html>)"},
        {"card crystal", Line().channel(5).kind(1012).id(4).from(kBob, "Bob").at28(3),
         "<html>" + kSystemTag +
             R"(<a href="LinkPlayer:7007,Bob"><font size="18" color="#ffffff">Bob </font></a>ChatText34</html>)"},
        {"alliance founded", Line().channel(5).kind(1004).at28(0),
         "<html>" + kSystemTag + "ChatText5</html>"},
        {"member joined", Line().channel(0).kind(1005).id(0).text("Ann"),
         "<html>" + kSystemHeader + "ChatText6</html>"},
        {"member left", Line().channel(2).kind(1005).id(1).text("Ann"),
         "<html>" + kSystemHeader + "ChatText7</html>"},
        {"job changed", Line().channel(2).kind(1005).id(2), "<html>" + kSystemHeader + "ChatText8</html>"},
        {"other operation", Line().channel(2).kind(1005).id(5), "<html>" + kSystemHeader + "</html>"},
        {"event 0", Line().channel(2).kind(1006).id(0).from(kBob, "Bob"),
         "<html>" + kSystemHeader + "ChatText9</html>"},
        {"event 1", Line().channel(2).kind(1006).id(1).from(kBob, "Bob"),
         "<html>" + kSystemHeader + "ChatText13</html>"},
        {"event 2", Line().channel(2).kind(1006).id(2).from(kBob, "Bob"),
         "<html>" + kSystemHeader + "ChatText11</html>"},
        {"event 3", Line().channel(2).kind(1006).id(3).from(kBob, "Bob"),
         "<html>" + kSystemHeader + "ChatText26</html>"},
        {"other event", Line().channel(2).kind(1006).id(4).from(kBob, "Bob"),
         "<html>" + kSystemHeader + "</html>"},
        {"alliance upgraded", Line().channel(2).kind(1007).id(0),
         "<html>" + kSystemHeader + "ChatText10</html>"},
        {"own fleet jumped", Line().channel(2).kind(1008).id(0),
         "<html>" + kSystemHeader + "ChatText18</html>"},
        {"fleet jumped", Line().channel(2).kind(1008).id(1).at4(1),
         "<html>" + kSystemHeader + "ChatText19</html>"},
        {"other jump", Line().channel(2).kind(1008).id(2), "<html>" + kSystemHeader + "</html>"},
        {"instance cleared", Line().channel(0).kind(1009).id(5),
         "<html>" + kSystemHeader + "ChatText21</html>"},
        {"special instance cleared", Line().channel(0).kind(1010),
         "<html>" + kSystemHeader + "ChatText22</html>"},
        {"pirate fight", Line().channel(6).kind(1014).from(kBob, "Bob"),
         R"(<html><font size="18" color="#ffffff" >ChatingTXT10ChatingTXT29</font>ChatText25</html>)"},
    };
    // The builder converts to its record in the call, and the case's label tells which row of the
    // table failed.
    for (const Case& c : cases) EXPECT_EQ(line(c.record), c.expected) << c.what;

    // List rows: no prefix, size 22.
    EXPECT_EQ(line(Line().channel(0).kind(0).from(kBob, "Bob").text("hi"), true, 22),
              R"(<html><font size="22" color="#06f6ff" >hi </font></html>)");
}

TEST_F(ChatLineTest, LinesWithoutTheirRowOrOfAnotherKindAreEmpty) {
    std::string out = "stale";
    // No gem has the id 999, so the formatter must empty its output rather than keep the old text.
    FTChatMsg_FormatUnionGemMsg(out, Line().channel(5).kind(1003).id(999), false, 18);
    EXPECT_EQ(out, "");
    EXPECT_EQ(line(Line().channel(5).kind(1003).id(-1)), "");
    EXPECT_EQ(line(Line().channel(5).kind(1011).id(99)), "");
    EXPECT_EQ(line(Line().channel(5).kind(1013).id(99)), "");
    // A value of -1 at 28 leaves the founding notice empty, whereas 0 in the table above still
    // gives the text.
    EXPECT_EQ(line(Line().channel(5).kind(1004).at28(-1)), "");
    out = "stale";
    // Commander 30 exists and kind 1011 shows it; here the result is empty because the kind is
    // 1013, which this formatter does not take.
    FTChatMsg_FormatCommanderCardMsg(out, Line().channel(5).kind(1013).id(30), false, 18);
    EXPECT_EQ(out, "");
    out = "stale";
    // The private variant works on channel 3; a line from channel 0 empties the output even though
    // it has a sender and a text.
    FTChatMsg_WhipserMsgToString(out, Line().channel(0).from(kBob, "Bob").text("hi"), true, 18);
    EXPECT_EQ(out, "");
    // A jump notice (every kind from 1001 to 1014) never falls back to a plain line.
    for (int kind = 1001; kind <= 1014; ++kind) {
        // Id 7 fits few of these kinds, so some lines come out empty or as a bare header. Either
        // is accepted as long as the record's text does not leak into the line.
        const std::string text = line(Line().channel(0).kind(kind).id(7).from(kBob, "Bob").text("body"));
        EXPECT_EQ(text.find("body"), std::string::npos) << kind;
    }
}

TEST_F(ChatLineTest, NameLabelAndPrivateVariant) {
    struct Case {
        Line record;
        const char* expected;
    };
    // The player's own name turns into a key with an image, but only for an ordinary line: the
    // same sender with kind 1001 gets the system label. A name's angle brackets come out as the
    // numeric references 60 and 62.
    const Case labels[] = {
        {Line().channel(0).kind(0).from(kMe, "Me"),
         R"(<img src='ship_prompt.png'align='1'><font size="24" color="#ff8000" >ChatingTXT14</font></img>)"},
        {Line().channel(1).kind(0).from(kBob, "B<o>b"),
         R"(<font size="24" color="#06f6ff" >B&#60;o&#62;b</font>)"},
        {Line().channel(5).kind(1002), R"(<font size="24" color="#06f6ff" >ChatingTXT11</font>)"},
        {Line().channel(6).kind(0), R"(<font size="24" color="#ffffff" >ChatingTXT10</font>)"},
        {Line().channel(0).kind(1001).from(kMe, "Me"),
         R"(<font size="24" color="#06f6ff" >ChatingTXT11</font>)"},
    };
    for (const Case& c : labels) {
        std::string out = "stale";
        FTChatMsg_FormatName(out, c.record, 24);
        EXPECT_EQ(out, c.expected);
    }

    // Named variables, because the table below keeps pointers to them and a temporary would be
    // gone by the time the loop runs.
    const Line mine = Line().channel(3).from(kMe, "Me").to(kBob, "Bob").text("hi");
    const Line theirs = Line().channel(3).from(kBob, "Bob").to(kMe, "Me").text("hi");
    struct Whisper {
        const Line* record;
        // True names the sender, so the player's own line shows 5005. False names the other party,
        // whichever end that is: 7007 is the receiver in the first record and the sender in the
        // second. The body's colour follows the sender and not this flag.
        bool namesSender;
        const char* expected;
    };
    const Whisper whispers[] = {
        {&mine, true,
         R"(<a href='LinkPlayer:5005,Me'><font size='18' color='#ffffff'>Me</font></a>)"
         R"(<font size="18" color="#ffffff" >hi </font>)"},
        {&mine, false,
         R"(<a href='LinkPlayer:7007,Bob'><font size='18' color='#06f6ff'>Bob</font></a>)"
         R"(<font size="18" color="#ffffff" >hi </font>)"},
        {&theirs, false,
         R"(<a href='LinkPlayer:7007,Bob'><font size='18' color='#06f6ff'>Bob</font></a>)"
         R"(<font size="18" color="#06f6ff" >hi </font>)"},
    };
    for (const Whisper& w : whispers) {
        std::string out;
        FTChatMsg_WhipserMsgToString(out, *w.record, w.namesSender, 18);
        EXPECT_EQ(out, w.expected);
    }
    EXPECT_EQ(GetContentFontColorForSysMsg(6), "#ffffff");
    EXPECT_EQ(GetContentFontColorForSysMsg(5), "#06f6ff");
    // A channel outside the known ones gets the same colour as channel 5 and is not an error.
    EXPECT_EQ(GetContentFontColorForSysMsg(-1), "#06f6ff");
}

TEST_F(ChatLineTest, SendFilterWritesItsThreeReferences) {
    std::string out = "stale";
    // Quotes and both angle brackets turn into named references, while the ampersand is left as
    // typed.
    FTChatMsg_FilterMsgContent(out, "say \"hi\" <b> & co >>");
    EXPECT_EQ(out, "say &quot;hi&quot; &lt;b&gt; & co &gt;&gt;");
    // The string still holds the previous result, so this also shows that a null text empties it.
    FTChatMsg_FilterMsgContent(out, nullptr);
    EXPECT_EQ(out, "");

    // What the filter wrote is kept in the body; a bare "&" is escaped.
    FTChatMsg_FilterMsgContent(out, "<b> & \"q\"");
    const Line stored = Line().channel(0).from(kBob, "Bob").text(out.c_str());
    // The two steps must agree. The body keeps the three references the filter writes and escapes
    // just the bare ampersand, as numeric reference 38. If it escaped those references too,
    // players would read the reference names instead of the characters.
    EXPECT_EQ(body(stored), R"(<font size="18" color="#06f6ff" >&lt;b&gt; &#38; &quot;q&quot; </font>)");
    SimpleHtmlParser* view = layOut(line(stored));
    // Checks the round trip: after layout the label shows the characters as they were typed.
    EXPECT_NE(shownText(view).find("<b> & \"q\""), std::string::npos) << shownText(view);
}

TEST_F(ChatLineTest, BodySplitsAroundInlineImagesOnly) {
    // The opening tag that starts each text run. A run's text is followed by one space, so an
    // image at the very start or end has a run holding a single space beside it.
    const std::string run = R"(<font size="18" color="#06f6ff" >)";
    struct Case {
        const char* text;
        std::string expected;
    };
    // The text is cut at an opening angle bracket. An image stays as written if its source is a
    // plain frame name; a parent path, a leading slash, an extra attribute or an ampersand in the
    // source turns the element into text that begins the next run. An unfinished tag is treated
    // alike: "a<b" gives one run for "a" and one for the escaped rest. In the last case the
    // ampersand of the amp reference is escaped once more, as that reference is not among the
    // three that the body keeps.
    const Case cases[] = {
        {"a<img src='chat_face1.png' align='1'/>b",
         run + "a </font><img src='chat_face1.png' align='1'/>" + run + "b </font>"},
        {"<img src=\"face.png\"/>", run + " </font><img src=\"face.png\"/>" + run + " </font>"},
        {"a<b", run + "a </font>" + run + "&#60;b </font>"},
        // Not a frame image: shown as text at the head of what follows.
        {"x<a href='PropsInfo:1'/>y",
         run + "x </font>" + run + "&#60;a href=&#39;PropsInfo:1&#39;/&#62;y </font>"},
        {"<img src='../secret.png'/>",
         run + " </font>" + run + "&#60;img src=&#39;../secret.png&#39;/&#62; </font>"},
        {"<img src='/abs.png'/>", run + " </font>" + run + "&#60;img src=&#39;/abs.png&#39;/&#62; </font>"},
        {"<img src='a.png' onload='x'/>",
         run + " </font>" + run + "&#60;img src=&#39;a.png&#39; onload=&#39;x&#39;/&#62; </font>"},
        {"<img src='a&amp;.png'/>",
         run + " </font>" + run + "&#60;img src=&#39;a&#38;amp;.png&#39;/&#62; </font>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(body(Line().channel(0).from(kBob, "Bob").text(c.text)), c.expected) << c.text;

    // Laid out: the image is left out, the other element shows as text and links nothing.
    SimpleHtmlParser* view =
        layOut(line(Line().channel(0).from(kMe, "Me").text("x<a href='PropsInfo:1'/>y<img src='f.png'/>z")));
    // The line is the player's own, so its header carries no player link and an empty map means
    // that the text made none either.
    EXPECT_TRUE(view->getLinkTargets().empty());
    // The runs are "x ", the escaped element with "y ", and "z ", which explains the spaces around
    // an element typed without them. The image between y and z leaves no text.
    EXPECT_NE(shownText(view).find("x <a href='PropsInfo:1'/>y z"), std::string::npos) << shownText(view);
}

TEST_F(ChatLineTest, NamesFromOtherPlayersShowLiterally) {
    // Has an apostrophe, a comma and a whole opening tag, which could end an attribute, split the
    // link target or start a link of its own. At 35 characters it fits the name field uncut.
    const char* hostile = "O'Neil, <a href='GotoPirateBattle'>";
    // The link target must give back the name unchanged after the guid and the first comma,
    // although the name has a comma itself.
    const std::string target = "LinkPlayer:7007," + std::string(hostile);
    const std::vector<Line> records = {
        Line().channel(0).kind(0).from(kBob, hostile).text("hi"),
        Line().channel(3).kind(0).from(kBob, hostile).to(kMe, "Me").text("hi"),
        Line().channel(5).kind(1011).id(30).from(kBob, hostile).at28(0),
        Line().channel(2).kind(1006).id(0).from(kBob, hostile),
        Line().channel(2).kind(1008).id(1).from(kBob, hostile).at4(0),
    };
    installStrings();  // the event and jump texts show their subject
    for (const Line& r : records) {
        const std::string markup = line(r);
        SimpleHtmlParser* view = layOut(markup);
        // The card line also links its commander.
        std::vector<std::string> targets;
        // Finding the prefix at position 0 means the target starts with it.
        for (const auto& link : view->getLinkTargets())
            if (link.second.rfind("CmnderInfo:", 0) != 0) targets.push_back(link.second);
        // Exactly one target: the sender's link is there, and the tag inside the name did not
        // become a second one.
        ASSERT_EQ(targets.size(), 1u) << markup;
        EXPECT_EQ(targets[0], target) << markup;
        EXPECT_NE(shownText(view).find(hostile), std::string::npos) << shownText(view);
        // Removed so that the views do not pile up on the stage while the loop runs.
        view->removeFromParent();
    }
    // The private variant and the receiver of a private line likewise.
    std::string whisper;
    FTChatMsg_WhipserMsgToString(whisper, Line().channel(3).from(kMe, "Me").to(kBob, hostile).text("hi"),
                                 false, 18);
    // The private variant comes without the outer html element, so it is added here to give the
    // parser a whole document.
    SimpleHtmlParser* view = layOut("<html>" + whisper + "</html>");
    ASSERT_EQ(view->getLinkTargets().size(), 1u) << whisper;
    EXPECT_EQ(view->getLinkTargets().begin()->second, target);
}

TEST_F(ChatLineTest, FieldsAreReadWithinTheirWidths) {
    // On the heap at its own size, so a read past the text is caught.
    std::unique_ptr<MSG_CHAT_MESSAGE> msg(new MSG_CHAT_MESSAGE());
    // Fills the fields to their last byte, leaving no terminating zero, so a formatter has to stop
    // at the field's width by itself.
    std::memset(msg->senderName, 'N', sizeof(msg->senderName));
    std::memset(msg->receiverName, 'R', sizeof(msg->receiverName));
    std::memset(msg->text, 'a', sizeof(msg->text));
    msg->senderGuid = kBob;
    msg->receiverGuid = kMe;
    msg->channel = 0;
    msg->linkKind = 0;
    // The expected lengths are the full widths of 64 and 256: the last character must be shown,
    // not sacrificed for a terminator.
    const std::string name(64, 'N');
    const std::string text(256, 'a');
    EXPECT_EQ(line(*msg), R"(<html><font size="18" color="#06f6ff" ><a href="LinkPlayer:7007,)" + name +
                              "\">[" + name + "]</a>ChatingTXT29</font>" +
                              R"(<font size="18" color="#06f6ff" >)" + text + " </font></html>");
    std::string label;
    FTChatMsg_FormatName(label, *msg, 24);
    EXPECT_EQ(label, R"(<font size="24" color="#06f6ff" >)" + name + "</font>");
    // Every kind and channel reads the same bounded fields.
    for (int channel : {0, 3, 5, 6})
        for (int kind = 0; kind <= 1014; kind = kind == 2 ? 1000 : kind + 1) {
            // The loop runs through 0, 1 and 2 and then jumps to 1000, so 18 kinds on 4 channels
            // give 72 records. Text and names stay as filled above; channel, kind and id change.
            msg->channel = static_cast<int16_t>(channel);
            msg->linkKind = static_cast<int16_t>(kind);
            // Kind 1000 names an item and gets 1001, which exists. Id 30 is the commander that the
            // card kinds look up.
            msg->linkId = kind == 1000 ? 1001 : 30;
            const std::string out = line(*msg);
            // One character more than the width would mean that the name was not cut at its field.
            // The check also holds for kinds that show no name.
            EXPECT_EQ(out.find(std::string(65, 'N')), std::string::npos);
            EXPECT_EQ(out.find(std::string(257, 'a')), std::string::npos);
        }
    std::string whisper;
    msg->channel = 3;
    // Makes the receiver 7008, so neither end is the player. The private variant then names the
    // receiver, which brings the filled receiver name into the output.
    msg->receiverGuid = kBob + 1;
    FTChatMsg_WhipserMsgToString(whisper, *msg, false, 18);
    // In the link target the name follows the guid and a comma, so this finds the receiver's name
    // and not the sender's.
    EXPECT_NE(whisper.find(",RRRR"), std::string::npos);
    EXPECT_EQ(whisper.find(std::string(65, 'R')), std::string::npos);
}

TEST_F(ChatLineTest, LocalisedTemplatesAndTheirArguments) {
    installStrings();
    const std::string tag2 = R"(<font size="18" color="#06f6ff">ChatingTXT11ChatingTXT29</font>)";
    // The chat store marks its jump notices with 1 at 4: the subject is star 1.
    EXPECT_EQ(line(Line().channel(2).kind(1008).id(1).from(kBob, "Bob").at4(1)),
              "<html>" + tag2 +
                  "<a href='GotoResPlanet:1'><font size='18' color='#00FF00'>Star 1-2</font></a>"
                  "<font color='#06f6ff' size='18'> jumped away</font></html>");
    // With 0 at 4 the subject is the sender, linked as a player, in place of the star.
    EXPECT_EQ(line(Line().channel(2).kind(1008).id(1).from(kBob, "Bob").at4(0)),
              "<html>" + tag2 +
                  R"(<a href='LinkPlayer:7007,Bob'><font size="18" color="#ffffff" >Bob </font></a>)"
                  "<font color='#06f6ff' size='18'> jumped away</font></html>");
    EXPECT_EQ(
        line(Line().channel(2).kind(1006).id(0).from(kMe, "Me")),
        "<html>" + tag2 +
            R"(<font size="18" color="#ffffff" >Me </font><font color='#06f6ff' size='18'> left the star</font></html>)");
    // low28 + 1.
    const std::string card = line(Line().channel(5).kind(1013).id(30).from(kMe, "Me").at28(4));
    // The text counts from one: the value 4 at 28 is shown as 5.
    EXPECT_NE(card.find(R"(<font size="18" color="#06f6ff">drew card no. 5</font>)"), std::string::npos)
        << card;
    // The link keeps the stored 4, so text and link differ by one on purpose of this rule.
    EXPECT_NE(card.find(R"(<a href="CmnderInfo:30,4">)"), std::string::npos) << card;
    // Gem level attribute 3 shows level 4.
    EXPECT_NE(line(Line().channel(5).kind(1003).id(1124).from(kMe, "Me")).find(">Lv.4<"), std::string::npos);
    // The pirate fight's member name is escaped.
    EXPECT_EQ(line(Line().channel(2).kind(1014).from(kBob, "<Bob>")),
              "<html>" + tag2 +
                  "<font color='#06f6ff' size='18'>Pirates attack </font>&#60;Bob&#62;"
                  "<font color='#ffffff' size='18'>!</font></html>");
    // The card line names the card's type.
    EXPECT_NE(
        line(Line().channel(5).kind(1011).id(30).from(kMe, "Me").at28(0)).find(">drew a Blue(18) card<"),
        std::string::npos);
    // Both strings are reused and must be overwritten by each call. The size passed in ends up in
    // the type text: 20 gives "Blue(20)", while the card line above, formatted at 18, has
    // "Blue(18)".
    std::string type, name;
    ForceUI_CommanderTypeToString(30, 20, &type, &name);
    EXPECT_EQ(type, "Blue(20)");
    EXPECT_EQ(name, "<font size='20' color='#237FFF'>Vega</font>");
    // The name is optional, and a null pointer for it leaves the type still filled in. This
    // commander's type comes out as its key.
    ForceUI_CommanderTypeToString(31, 20, &type, nullptr);
    EXPECT_EQ(type, "CommanderText114");
    // An id without a commander still gives usable texts: the common type and a white placeholder
    // name.
    ForceUI_CommanderTypeToString(-1, 20, &type, &name);
    EXPECT_EQ(type, "Common(20)");
    EXPECT_EQ(name, "<font size='20' color='#ffffff'>Nobody</font>");
    // A template whose conversions do not fit its arguments shows its key.
    EXPECT_EQ(line(Line().channel(5).kind(1004).at28(3).from(-1, "Stars")),
              "<html>" + kSystemTag + "ChatText5</html>");
}

TEST_F(ChatLineTest, EveryKindIsOneDocumentWithTheGameTexts) {
    // The client's own string file, with the markup its templates carry.
    packfixture::writeFile(
        engine::Files::get().writablePath() + "Localized_en",
        packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml_en/Localized_en"));
    // Needed after writing the file, or strings already loaded would stay in use.
    LocalizedStrings::resetForTest();
    // Together with the events added below, these cover kinds 0 to 2 and 1000 to 1014, with
    // several records where a kind has more than one template. The founding notice has the same
    // arguments that fall back to the key with the fixture's strings; with the game's own template
    // they have to fit.
    std::vector<Line> records = {
        Line().channel(0).kind(0).from(kBob, "Bob").text("a &lt;b&gt; & &quot;c&quot;<img src='f.png'/>d"),
        Line().channel(3).kind(0).from(kBob, "Bob").to(kMe, "Me").text("hi"),
        Line().channel(3).kind(0).from(kMe, "Me").to(kBob, "Bob").text("hi"),
        Line().channel(0).kind(1).id(1001).from(kBob, "Bob").text("look"),
        Line().channel(0).kind(2).id(30).from(kBob, "Bob").text("look"),
        Line().channel(5).kind(1000).id(1001).from(kBob, "Bob"),
        Line().channel(5).kind(1001).text("845;3"),
        Line().channel(5).kind(1001).text("845;1"),
        Line().channel(5).kind(1002),
        Line().channel(5).kind(1003).id(1124).from(kBob, "Bob").at28(2),
        Line().channel(5).kind(1004).at28(3).from(-1, "Stars"),
        Line().channel(0).kind(1005).id(0).text("Ann"),
        Line().channel(2).kind(1005).id(1).text("Ann"),
        Line().channel(2).kind(1005).id(2).from(0, ""),
        Line().channel(2).kind(1007).id(2).from(4, ""),
        Line().channel(2).kind(1008).id(0),
        Line().channel(2).kind(1008).id(1).from(kBob, "Bob").at4(1),
        Line().channel(0).kind(1009).id(5),
        Line().channel(0).kind(1010),
        Line().channel(5).kind(1011).id(30).from(kBob, "Bob").at28(0),
        Line().channel(5).kind(1012).id(4).from(kBob, "Bob").at28(3),
        Line().channel(5).kind(1013).id(31).from(kBob, "Bob").at28(1),
        Line().channel(2).kind(1014).from(kBob, "Bob"),
    };
    // Events 0 to 3 are the ones with a text; another number would give a bare header.
    for (int event = 0; event <= 3; ++event)
        records.push_back(Line().channel(2).kind(1006).id(event).from(kBob, "Bob").at4(50).at28(9));
    for (const Line& r : records) {
        const std::string markup = line(r);
        // A new document for each record, so an error from one line cannot show up in the next.
        TiXmlDocument doc;
        doc.Parse(markup.c_str());
        // An element that a template leaves open or closes in the wrong order makes the parse
        // fail. The mark-up in the message shows which record it was.
        EXPECT_FALSE(doc.Error()) << markup << ": " << doc.ErrorDesc();
        // A key left in the line means that its text is missing or that the template did not fit
        // its arguments. Two searches are needed because neither prefix contains the other.
        EXPECT_EQ(markup.find("ChatText"), std::string::npos) << markup;
        EXPECT_EQ(markup.find("ChatingTXT"), std::string::npos) << markup;
        SimpleHtmlParser* view = layOut(markup);
        // Parsing alone does not prove that anything is shown, so the line must also lay out to at
        // least one label.
        EXPECT_FALSE(view->getLabels().empty()) << markup;
        view->removeFromParent();
    }
}

}  // namespace
