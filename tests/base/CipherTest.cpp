/*
 * Checks the DES, Base16 and Base64 code against fixed answers and, for DES and Base64, against
 * OpenSSL on random input. The random tests seed their generator with a constant, so a failure
 * comes back with the same bytes on the next run. The other tests pin down what the decoders drop,
 * forgive or refuse.
 */
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "base/OpenSsl.h"
#include "codec/Base64.h"
#include "foundation/cipher/BaseN.h"
#include "foundation/cipher/Des.h"

namespace {

using namespace std::string_literals;

std::string randomBytes(std::mt19937& random, std::size_t count) {
    std::string bytes(count, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

TEST(Des, GivesThePublishedAnswers) {
    struct Case {
        const char *key, *plain, *cipher;
    };
    for (const Case& c : {Case{"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
                          Case{"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},
                          Case{"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
                          Case{"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
                          Case{"7CA110454A1A6E57", "01A1D6D039776742", "690F5B0D9A26939B"}}) {
        EXPECT_EQ(toBase16(desCoreEncryption(base16To(c.key), base16To(c.plain))), c.cipher);
        EXPECT_EQ(toBase16(desCoreDecryption(base16To(c.key), base16To(c.cipher))), c.plain);
    }
}

TEST(Des, AgreesWithOpenSslOnRandomKeysAndTextsOfEveryLength) {
    std::mt19937 random(1);
    for (std::size_t round = 0; round < 2000; ++round) {
        const std::string key = randomBytes(random, 8);
        std::string text = randomBytes(random, round % 50);
        const std::string cipher = openSslEncryption(key, text);
        ASSERT_EQ(desEncryption(key, text), cipher);
        // Decryption drops the text's own NULs as well, so the expected text loses them too, but
        // only after the encryption has been compared with them in place.
        std::erase(text, '\0');
        ASSERT_EQ(desDecryption(key, cipher), text);
    }
}

TEST(Des, DecryptionDropsAnUnfinishedBlockAndEveryNul) {
    // The first block is a, NUL, b, NUL, NUL, c, d, e. Cut to 15 bytes, the cipher keeps that
    // block and 7 stray bytes; cut to 7, it has no whole block.
    const std::string cipher = desEncryption("ABCDEFGH", "a\0b\0\0cde-lost-"s);
    EXPECT_EQ(desDecryption("ABCDEFGH", cipher.substr(0, 15)), "abcde");
    EXPECT_EQ(desDecryption("ABCDEFGH", cipher.substr(0, 7)), "");
}

TEST(Base16, WritesUpperCaseReadsBothCasesAndRefusesTheRest) {
    EXPECT_EQ(toBase16("\x00\x7F\xFF"s), "007FFF");
    EXPECT_EQ(base16To("007fFfa9"), "\x00\x7F\xFF\xA9"s);
    // An odd length comes first, then neighbours of the digit ranges: G and g follow F and f, the
    // colon follows 9, and @ precedes A.
    for (const char* broken : {"414", "41G1", "411g", "41 2", "41:0", "41@0", "41\xFF\xFF"}) {
        EXPECT_EQ(base16To(broken), "") << broken;
    }
}

TEST(Base64, AgreesWithOpenSslOnRandomBytesOfEveryLength) {
    std::mt19937 random(2);
    for (std::size_t length = 0; length < 200; ++length) {
        const std::string bytes = randomBytes(random, length);
        ASSERT_EQ(base64::encode(bytes), openSslBase64(bytes));
        ASSERT_EQ(base64::decode(openSslBase64(bytes)), bytes);
    }
}

TEST(Base64, ForgivesLineBreaksAndMissingPaddingButNothingElse) {
    EXPECT_EQ(base64To("Zm9v\r\nYg==\n"), "foob");
    EXPECT_EQ(base64To("Zm9vYg"), "foob");
    // One character left over holds 6 bits, too few for a byte. The rest have misplaced or
    // miscounted padding, or characters outside the standard alphabet.
    for (const char* broken : {"Zm9vY", "Zm9v=", "Zg=", "Zg===", "Zg==Zg==", "====", "Zm-_", "Zm9v#", "Zm9\xFF"}) {
        EXPECT_EQ(base64::decode(broken), std::nullopt) << broken;
        EXPECT_EQ(base64To(broken), "") << broken;
    }
}

}  // namespace
