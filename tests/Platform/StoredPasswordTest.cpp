// The stored password's protection: only its own key opens it, and any
// change to the stored form is refused.
#include <gtest/gtest.h>

#include "Platform/StoredPassword.h"
#include "engine/HostDouble.h"
#include "support/EngineReset.h"

namespace {

std::string hex(const std::string& bytes) {
    static const char d[] = "0123456789abcdef";
    std::string out;
    // Reading the bytes as unsigned matters: a signed 0xE3 would be negative and c >> 4 would
    // index before the table. Here it gives 14 and 3, so "e3".
    for (unsigned char c : bytes) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

}  // namespace

TEST(StoredPassword, DigestsMatchTheStandardVectors) {
    EXPECT_EQ(hex(StoredPassword::sha256("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(hex(StoredPassword::sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // A thousand bytes span many 64-byte blocks, so this covers the state carried from block to
    // block, which the short inputs above do not.
    EXPECT_EQ(hex(StoredPassword::sha256(std::string(1000, 'a'))),
              "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
    // RFC 4231, test case 2.
    EXPECT_EQ(hex(StoredPassword::hmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(StoredPassword, OnlyItsOwnKeyOpensAnUnchangedForm) {
    std::string stored;
    ASSERT_TRUE(StoredPassword::protectWithKey("key-one", "pässword 1", stored));
    // Searching backwards from position 0 can match at the start alone, so this is a starts-with
    // test.
    EXPECT_EQ(stored.rfind(StoredPassword::kPrefix, 0), 0u);
    EXPECT_EQ(stored.find("pässword"), std::string::npos);
    std::string again;
    ASSERT_TRUE(StoredPassword::protectWithKey("key-one", "pässword 1", again));
    EXPECT_NE(stored, again);  // a fresh nonce each time
    std::string plain;
    ASSERT_TRUE(StoredPassword::revealWithKey("key-one", stored, plain));
    EXPECT_EQ(plain, "pässword 1");

    std::string flipped = stored;
    // The swap always changes the character: a '0' becomes '1' and anything else becomes '0'.
    flipped[10] = flipped[10] == '0' ? '1' : '0';
    // In order: one character altered, the last two cut off, nothing at all, plain text, the tag
    // alone, two characters replaced with the length kept, and another version tag.
    const std::string cases[] = {flipped,
                                 stored.substr(0, stored.size() - 2),
                                 "",
                                 "pässword 1",
                                 "v1:",
                                 "v1:zz" + stored.substr(5),
                                 "v2:" + stored.substr(3)};
    for (const std::string& c : cases) {
        SCOPED_TRACE(c);
        // Filled beforehand so the check below proves that a refused form clears the output
        // instead of leaving old text in it.
        plain = "left over";
        EXPECT_FALSE(StoredPassword::revealWithKey("key-one", c, plain));
        EXPECT_TRUE(plain.empty());
    }
    EXPECT_FALSE(StoredPassword::revealWithKey("key-two", stored, plain));
    // An empty key is refused in both directions, for opening and for protecting.
    EXPECT_FALSE(StoredPassword::revealWithKey("", stored, plain));
    EXPECT_FALSE(StoredPassword::protectWithKey("", "x", again));
}

TEST(StoredPassword, TheKeyComesFromTheHostsKeyStore) {
    engine::testing::EngineGuard guard;
    std::string stored;
    EXPECT_FALSE(StoredPassword::protect("secret", stored));  // no key: nothing stored
    engine::HostDouble::get().setQuery("getPasswordKey", "from-the-key-store");
    ASSERT_TRUE(StoredPassword::protect("secret", stored));
    std::string plain;
    // Opening with the planted text shows that protect() used the host's answer as its key.
    ASSERT_TRUE(StoredPassword::revealWithKey("from-the-key-store", stored, plain));
    EXPECT_EQ(plain, "secret");
    engine::HostDouble::get().setQuery("getPasswordKey", "another-device");
    // reveal() asks the host again instead of keeping the earlier key, so the form made under the
    // old answer no longer opens.
    EXPECT_FALSE(StoredPassword::reveal(stored, plain));
}
