// The login-method screen, the own-account form and the Google account
// chooser, built from their own layouts, against the loopback account
// service and the host double.
#include <cstring>
#include <fstream>
#include <sstream>

#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Display/CursorTextField.h"
#include "NetCenter/MsgClient.h"
#include "Platform/StoredPassword.h"
#include "ShellTestSupport.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/LoginUI.h"
#include "UI/Main/SelectGoogleAccountUI.h"
#include "UI/Main/SignUpUI.h"
#include "support/BoxPlacement.h"
#include "support/LayoutTouch.h"

using shelltest::ShellTest;

namespace {

// Plays a sign-in by tapping through the login-method screen, the own-account form and the account
// chooser, then checks what reached the account service, the host and the stored preferences.
// SetUp supplies the password key and starts the scene; openForm goes through the login screen to
// reach the form, and targets collects the requests made to one path. Each screen is held in a
// static pointer that clears when it closes, so a test retains a screen it still wants to read
// afterwards. Answers are set on the server before the form is sent.
const char kLoginPath[] = "/public/qel_login";
const char kRegisterPath[] = "/public/qel_register";

// Reads the file as raw bytes. A file that cannot be opened gives an empty string, so a check that
// a text is absent means something only beside one that another text is present.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

class LoginScreensTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (const char* f : {"btn_back.png", "list_bg.png", "register_input_bg.png", "popup2_title_bg.png"})
            shelltest::addFrame(f, 120, 60);
        // Needed before any form is sent, as the password is stored under protection that uses
        // this key.
        engine::HostDouble::get().setQuery("getPasswordKey", "host-key-store-secret");
        runGameScene();
        engine::Prefs::get().setInt("LoginType", 0);
        // Lets the chooser test count the account-change results and read their payloads.
        posts->observe(2642);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Stage::get().step(1.0 / 60.0);
    }
    // The language is 2 only while the login screen is created, since that is when its own-account
    // button is decided; the old one is back before the screen is shown. A failed tap is only
    // recorded here, so callers check the returned form for null.
    SignUpUI* openForm() {
        const int language = CCGetCurrentLanguage();
        CCSetCurrentLanguage(2);  // the own-account button shows outside the two system languages
        LoginUI* login = LoginUI::create();
        CCSetCurrentLanguage(language);
        view->addChild(login, 3);
        frames(1);
        EXPECT_TRUE(layouttouch::tapReaches(layouttouch::find(login->getLayoutRoot(), "2/3")));
        frames(1);
        return SignUpUI::getInstance();
    }
    // Fills the field directly, without the keyboard. The assert returns only from this helper, so
    // on a missing field the test itself goes on.
    static void type(SignUpUI* form, int field, const char* text) {
        ASSERT_NE(form->getField(field), nullptr);
        form->getField(field)->setString(text);
    }
    // Compares the path alone but returns the whole target, query included, which is where the
    // form's values are.
    std::vector<std::string> targets(const std::string& path) {
        std::vector<std::string> out;
        for (const auto& r : served.server().requests())
            if (r.path == path) out.push_back(r.target);
        return out;
    }
};

namespace {

// Taps a button of the sign-in form by its id path, as a player does.
bool tapForm(SignUpUI* form, const char* path) {
    // The button may close the form, so after the tap only the result is used and the form is not
    // touched again.
    const bool tapped = layouttouch::tapReaches(form->FindControl(path));
    engine::Stage::get().step(1.0 / 60.0);
    return tapped;
}

}  // namespace

TEST_F(LoginScreensTest, LoginTypeZeroShowsOnlyGoogleAndItOpensTheChooser) {
    engine::HostDouble& host = engine::HostDouble::get();
    host.setQuery("getAllGoogleAccount", "first@example.com\nsecond.with.a.very.long.name@example.com");
    // Both system languages must give the same screen with only the Google button, "2/2", visible.
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        CCSetCurrentLanguage(language);
        engine::Prefs::get().setInt("LoginType", 0);
        view->selectLoginType(0);
        LoginUI* login = LoginUI::s_pDialog;
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(login->getParent(), view);
        EXPECT_EQ(login->getZOrder(), 3);
        boxplacement::expectPlaced(login, "LoginUI");
        const std::pair<const char*, bool> shown[] = {{"2/1", false}, {"2/2", true}, {"2/3", false}, {"2/5", false}};
        for (const auto& s : shown) {
            ASSERT_NE(login->FindControl(s.first), nullptr) << s.first;
            EXPECT_EQ(login->FindControl(s.first)->isVisible(), s.second) << s.first;
        }
    }
    CCSetCurrentLanguage(0);
    LoginUI* login = LoginUI::s_pDialog;
    // The tap closes the login screen; this reference keeps it readable for the parent check.
    login->retain();
    frames(1);
    ASSERT_TRUE(layouttouch::tap(login->getLayoutRoot(), "2/2"));
    frames(1);
    EXPECT_EQ(LoginUI::s_pDialog, nullptr);
    EXPECT_EQ(login->getParent(), nullptr);
    login->release();
    SelectGoogleAccountUI* chooser = SelectGoogleAccountUI::s_pDialog;
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getParent(), view);
    EXPECT_EQ(chooser->getAccountUsage(), SelectGoogleAccountUI::kUsageLogin);
    ASSERT_EQ(chooser->getGoogleAccountNum(), 2);
    SScale9Button* row = chooser->getAccountList()->GetButtonAtIndex(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getLabel(), "second.with.a.very.long.name@example.com");
    frames(30);
    boxplacement::expectPlaced(chooser, "SelectGoogleAccountUI");

    host.clearCalls();
    engine::Log::clear();
    ASSERT_TRUE(layouttouch::tapReaches(row));
    const auto calls = host.calls();
    std::vector<std::string> names;
    // Only these two calls are kept, in the order made: the host must have the address before it
    // is asked to sign in.
    for (const auto& c : calls)
        if (c.name == "setEmail" || c.name == "RequestGoogleLogin") names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"setEmail", "RequestGoogleLogin"}));
    EXPECT_EQ(host.lastCall("setEmail").args,
              (std::vector<std::string>{"second.with.a.very.long.name@example.com"}));
    EXPECT_FALSE(engine::Log::contains("second.with"));  // logged masked
    EXPECT_TRUE(engine::Log::contains("s***@example.com"));
    for (int i = 0; i < 120 && SelectGoogleAccountUI::s_pDialog != nullptr; ++i) frames(1);
    EXPECT_EQ(SelectGoogleAccountUI::s_pDialog, nullptr);  // closed after its animation
}

TEST_F(LoginScreensTest, ChooserCloseButtonReportsByUsage) {
    engine::HostDouble& host = engine::HostDouble::get();
    host.setQuery("getAllGoogleAccount", "");
    // Closing without a choice is reported by usage: 0 tells the host "-2", 1 posts 2642 with
    // result -1, and 2 reopens the login-method screen. Round 3 stands for a chooser whose usage
    // was never set.
    for (int usage : {0, 1, 2, 3}) {
        SCOPED_TRACE(usage);
        host.clearCalls();
        engine::Log::clear();
        // The recorder's count runs on through all the rounds, so each one compares with its own
        // starting value.
        const int before2642 = posts->count(2642);
        SelectGoogleAccountUI* chooser = SelectGoogleAccountUI::createUI();
        ASSERT_NE(chooser, nullptr);
        view->addChild(chooser, 3);
        // In round 3 the usage is left as created, and closing then logs the wrong-usage line
        // instead of reporting.
        if (usage != 3) chooser->setAccountUsage(usage);
        frames(1);
        EXPECT_EQ(chooser->getGoogleAccountNum(), 0);
        chooser->buttonCallback(nullptr, nullptr);  // no row: nothing
        frames(30);                                 // the frame's opening
        ASSERT_TRUE(layouttouch::tapReaches(chooser->getFrame()->getCloseButton()));
        frames(2);
        EXPECT_EQ(host.callCount("onRequestBindError"), usage == 0 ? 1u : 0u);
        if (usage == 0) {
            EXPECT_EQ(host.lastCall("onRequestBindError").args, (std::vector<std::string>{"-2"}));
        }
        EXPECT_EQ(posts->count(2642) - before2642, usage == 1 ? 1 : 0);
        if (usage == 1) {
            // The size is checked first, so the copy below cannot read past the end of the
            // payload.
            ASSERT_EQ(posts->payloads[2642].size(), sizeof(CLIENT_ACCOUNT_CHANGE_RESULT));
            CLIENT_ACCOUNT_CHANGE_RESULT result;
            std::memcpy(&result, posts->payloads[2642].data(), sizeof(result));
            EXPECT_EQ(result.result, -1);
        }
        EXPECT_EQ(engine::Log::contains("SelectGoogleAccountUI Wrong AccountUsageType"), usage == 3);
        if (usage == 2) {
            EXPECT_NE(LoginUI::s_pDialog, nullptr);  // back to the method screen
        }
        for (int i = 0; i < 120 && SelectGoogleAccountUI::s_pDialog != nullptr; ++i) frames(1);
        EXPECT_EQ(SelectGoogleAccountUI::s_pDialog, nullptr);
        // Removes the login screen that round 2 brought back, so it cannot stand in for one in a
        // later round.
        LoginUI::destroyUI();
    }
    // A second chooser replaces the first.
    SelectGoogleAccountUI* first = SelectGoogleAccountUI::createUI();
    view->addChild(first, 3);
    first->retain();
    SelectGoogleAccountUI* second = SelectGoogleAccountUI::createUI();
    // Creating the second chooser takes the first off the view at once, before the second is added
    // anywhere.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(SelectGoogleAccountUI::s_pDialog, second);
    first->release();
}

TEST_F(LoginScreensTest, SignInTrimsTheNameAndSendsThePasswordAsTyped) {
    // The service answers each login with a refusal, which the last part of the test waits for.
    served.server().setFault(kLoginPath, vtest::HttpServer::answer(
                                             "{\"errCode\":1,\"errStr\":\"No such user\",\"result\":{}}"));
    SignUpUI* form = openForm();
    ASSERT_NE(form, nullptr);
    boxplacement::expectPlaced(form, "SignUpUI");
    EXPECT_EQ(LoginUI::s_pDialog, nullptr);
    EXPECT_EQ(form->getParent(), view);
    EXPECT_TRUE(form->isSignInShown());
    EXPECT_TRUE(form->getField(SignUpUI::kLoginPassword)->isPasswordMode());

    // Empty password: a toast, nothing sent.
    type(form, SignUpUI::kLoginName, "bob");
    type(form, SignUpUI::kLoginPassword, "");
    // With the password empty the form stays open, so the same form can be filled in again below.
    ASSERT_TRUE(tapForm(form, "2/1/3"));
    frames(2);
    EXPECT_TRUE(targets(kLoginPath).empty());
    EXPECT_TRUE(Alert::hasInstance() && Alert::getInstance()->isShowing());

    // The name loses its outer blanks and tab and becomes "abc". The password keeps its own, as
    // they may be part of it, and travels as "%20pw%20x%20".
    type(form, SignUpUI::kLoginName, "  abc\t");
    type(form, SignUpUI::kLoginPassword, " pw x ");
    ASSERT_TRUE(tapForm(form, "2/1/3"));
    EXPECT_EQ(SignUpUI::getInstance(), nullptr);
    // Writes the preferences to disk, as the file itself is read below.
    engine::Prefs::get().flush();
    ASSERT_TRUE(stepUntil([&] { return !targets(kLoginPath).empty(); }));
    const std::string target = targets(kLoginPath).front();
    // The closing "&" is part of the search, so it also proves that nothing follows the last blank
    // of the password.
    EXPECT_NE(target.find("m_name=abc&m_pass=%20pw%20x%20&"), std::string::npos) << target;
    EXPECT_EQ(engine::Prefs::get().getString("Username"), "abc");
    // The password comes back in clear through storedPassword, while the file and the log must not
    // hold it. Finding the name in the file shows that the file was really written.
    EXPECT_EQ(SignUpUI::storedPassword(), " pw x ");
    const std::string file = fileText(engine::Files::get().writablePath() + "UserDefault.xml");
    EXPECT_NE(file.find("abc"), std::string::npos);
    EXPECT_EQ(file.find("pw x"), std::string::npos);
    EXPECT_FALSE(engine::Log::contains("pw x"));

    // The refusal brings the login-method screen back.
    ASSERT_TRUE(stepUntil([] { return LoginUI::s_pDialog != nullptr; }));
    EXPECT_EQ(LoginUI::s_pDialog->getParent(), view);
    // A refused sign-in puts the login type back to 0, so the next start asks for a method instead
    // of repeating the attempt.
    EXPECT_EQ(engine::Prefs::get().getInt("LoginType", 4), 0);
}

TEST_F(LoginScreensTest, RegistrationSendsEveryFieldAndPanelsSwitch) {
    served.server().setFault(kRegisterPath, vtest::HttpServer::answer(
                                                "{\"errCode\":1,\"errStr\":\"Passwords differ\",\"result\":{}}"));
    SignUpUI* form = openForm();
    ASSERT_NE(form, nullptr);
    // Typed while the sign-in panel is showing, to prove that opening the registration panel
    // empties its fields.
    type(form, SignUpUI::kRegName, "old");
    ASSERT_TRUE(tapForm(form, "2/1/4"));
    EXPECT_FALSE(form->isSignInShown());
    for (int f : {SignUpUI::kRegName, SignUpUI::kRegPassword, SignUpUI::kRegPassword2, SignUpUI::kRegEmail})
        EXPECT_EQ(form->getField(f)->getString(), "");
    ASSERT_TRUE(tapForm(form, "2/2/6"));
    EXPECT_TRUE(form->isSignInShown());
    ASSERT_TRUE(tapForm(form, "2/1/4"));
    type(form, SignUpUI::kRegName, " new ");
    type(form, SignUpUI::kRegPassword, "one ");
    // The two passwords differ, yet the form does not stop them: both are sent, and the service's
    // refusal is what the player sees.
    type(form, SignUpUI::kRegPassword2, "two");
    type(form, SignUpUI::kRegEmail, "\tn@example.com ");
    ASSERT_TRUE(tapForm(form, "2/2/5"));
    // Name and password are stored when the form is sent, before the answer is known. The name is
    // trimmed and the password keeps its blank.
    EXPECT_EQ(engine::Prefs::get().getString("Username"), "new");
    EXPECT_EQ(SignUpUI::storedPassword(), "one ");
    ASSERT_TRUE(stepUntil([&] { return !targets(kRegisterPath).empty(); }));
    const std::string target = targets(kRegisterPath).front();
    for (const char* part : {"new", "one%20", "two", "n%40example.com"})
        EXPECT_NE(target.find(part), std::string::npos) << part << " in " << target;
    // The loose search above would also accept an untrimmed name; this line rules out a leading
    // blank.
    EXPECT_EQ(target.find("%20new"), std::string::npos);
    ASSERT_TRUE(stepUntil([&] { return !view->getShownAlerts().empty(); }));

    // Entering the form again fills the stored values in.
    ASSERT_TRUE(tapForm(form, "1/2/1"));
    EXPECT_EQ(SignUpUI::getInstance(), nullptr);
    ASSERT_NE(LoginUI::s_pDialog, nullptr);
    SignUpUI* again = openForm();
    ASSERT_NE(again, nullptr);
    // The refused values are offered again: the sign-in fields take the name and password stored
    // at registration.
    EXPECT_EQ(again->getField(SignUpUI::kLoginName)->getString(), "new");
    EXPECT_EQ(again->getField(SignUpUI::kLoginPassword)->getString(), "one ");
    again->retain();
    // The view's teardown has to close the form as well as the login screen; the reference taken
    // above allows the parent check afterwards.
    view->onDestroyLoginAndSignUp();  // the view's own teardown, no tap
    EXPECT_EQ(SignUpUI::getInstance(), nullptr);
    EXPECT_EQ(again->getParent(), nullptr);
    again->release();
}
