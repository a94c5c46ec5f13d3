// The saves' encryptor: PBKDF2-HMAC-SHA-256 and AES-256-GCM give the published test vectors,
// a text round-trips with a fresh IV each time under a key derived once, and a wrong password
// or a damaged text is a failure that is told, not thrown.
#include "platform/aes_text_encryptor.h"

#include <gtest/gtest.h>

#include <string>

namespace plat::testing {
namespace {

// Reads two digits a step, so "0aff" gives the bytes 0x0a and 0xff. An empty string gives no
// bytes, and a last digit without a partner is dropped without a word, so a vector typed one digit
// short would shrink here rather than fail.
Bytes hex(std::string_view h) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < h.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
  return out;
}

// Takes the characters as they stand, with no terminating zero: "salt" is four bytes.
Bytes bytesOf(std::string_view s) {
  return Bytes(s.begin(), s.end());
}

// The wanted key also sets the length asked for. The first three rows ask for 32 bytes, one
// SHA-256 block; the last has 80 hex digits, so 40 bytes, and passes only if a second block is
// derived and cut to its first 8 bytes.
TEST(AesTextEncryptor, Pbkdf2GivesThePublishedVectors) {
  struct Case {
    std::string_view password, salt;
    int iterations;
    std::string_view key;
  } cases[] = {
      {"password", "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
      {"password", "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
      {"password", "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
       "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
  };
  for (const Case& c : cases) {
    const Bytes want = hex(c.key);
    EXPECT_EQ(AesTextEncryptor::pbkdf2Sha256(c.password, bytesOf(c.salt), c.iterations, want.size()), want)
        << c.password << " x" << c.iterations;
  }
}

// Sealing and opening are checked apart against the same vector, so an error that both directions
// share cannot cancel itself out as it could in a round trip.
TEST(AesTextEncryptor, AesGcmGivesThePublishedVectorsBothWays) {
  struct Case {
    std::string_view key, iv, plain, aad, cipher, tag;
  } cases[] = {
      // The published AES-256-GCM test vectors (cases 13, 14 and 16, 256-bit keys).
      {"0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000", "", "",
       "", "530f8afbc74536b9a963b4f1c4cb738b"},
      {"0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000",
       "00000000000000000000000000000000", "", "cea7403d4d606b6e074ec5d3baf39d18",
       "d0d1c8a799996bf0265b98b5d48ab919"},
      {"feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888",
       "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16ae"
       "df5"
       "aa0de657ba637b39",
       "feedfacedeadbeeffeedfacedeadbeefabaddad2",
       "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61"
       "e63"
       "93ba7a0abcc9f662",
       "76fc6ece0f4e1768cddf8853bb2d551b"},
  };
  for (const Case& c : cases) {
    // The sealed form is the cipher text with the 16-byte tag right behind it. For the row with an
    // empty plain text it is the tag alone, and opening it must give empty bytes, which is not the
    // same as nullopt.
    Bytes sealed = hex(c.cipher);
    const Bytes tag = hex(c.tag);
    sealed.insert(sealed.end(), tag.begin(), tag.end());
    EXPECT_EQ(AesTextEncryptor::aes256GcmSeal(hex(c.key), hex(c.iv), hex(c.aad), hex(c.plain)), sealed)
        << c.tag;
    EXPECT_EQ(AesTextEncryptor::aes256GcmOpen(hex(c.key), hex(c.iv), hex(c.aad), sealed), hex(c.plain))
        << c.tag;
    // One bit off in the tag and nothing opens.
    sealed.back() ^= 1;
    EXPECT_EQ(AesTextEncryptor::aes256GcmOpen(hex(c.key), hex(c.iv), hex(c.aad), sealed), std::nullopt)
        << c.tag;
  }
}

TEST(AesTextEncryptor, Base64RoundTripsEveryPaddingAndRefusesWhatIsNotBase64) {
  // Lengths 0 to 6 pass through each remainder by three at least twice: 3 and 6 bytes need no
  // padding, 4 bytes need "==" and 5 bytes need "=".
  for (std::size_t n = 0; n < 7; ++n) {
    Bytes b;
    for (std::size_t i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(0xf0 + i));
    EXPECT_EQ(AesTextEncryptor::unbase64(AesTextEncryptor::base64(b)), b) << n;
  }
  EXPECT_EQ(AesTextEncryptor::base64(bytesOf("foobar")), "Zm9vYmFy");
  EXPECT_EQ(AesTextEncryptor::base64(bytesOf("fo")), "Zm8=");
  // In turn: a length that is no multiple of four, a character outside the alphabet, a single
  // letter that carries only 6 bits, a letter after the padding, padding before the last group,
  // and a line break inside.
  for (std::string_view bad : {"Zm9", "Zm9v!mFy", "Z===", "Zm=v", "Zm8=Zm8=", "Zm9v\nYmFy"})
    EXPECT_EQ(AesTextEncryptor::unbase64(bad), std::nullopt) << bad;
  // Another spelling of the same bytes (bits left over by the padding set) is not theirs.
  EXPECT_EQ(AesTextEncryptor::unbase64("QQ=="), bytesOf("A"));
  // "QQ==" holds the 8 bits of "A" and four spare zero bits. R and X differ from Q only in those
  // spare bits, so a lax decoder would read all three as "A". In "Zm9=" it is two spare bits, and
  // the last row has the same in its second group.
  for (std::string_view loose : {"QR==", "QX==", "Zm9=", "Zm8/Zm9="})
    EXPECT_EQ(AesTextEncryptor::unbase64(loose), std::nullopt) << loose;
}

TEST(AesTextEncryptor, ASaveAskingForMoreDerivationsThanTheGameWritesIsRefusedAtOnce) {
  AesTextEncryptor enc("right", 1000);
  const std::string text = *enc.encrypt("the player's record");
  // "vaes1$" is six characters long, so the search from 6 finds the dollar that ends the iteration
  // count. The rest starts with that dollar, and putting 1000 back in front of it gives the first
  // text again.
  const std::string rest = text.substr(text.find('$', 6));
  AesTextEncryptor reader("right", 1000);
  const struct {
    std::string iterations;
    bool opens;
  } rows[] = {
      {"1000", true},      {std::to_string(AesTextEncryptor::kIterations + 1), false},
      {"10000000", false}, {"0", false},
      {"-5", false},
  };
  for (const auto& row : rows) {
    // One reader serves all the rows, so its count of derivations adds up over them. The iteration
    // count comes from the text itself; without an upper limit a changed text could keep a load
    // busy for ten million rounds.
    const AesTextEncryptor::DecryptResult r = reader.decrypt("vaes1$" + row.iterations + rest);
    EXPECT_EQ(r.plain.has_value(), row.opens) << row.iterations;
    if (!row.opens) {
      EXPECT_EQ(r.failure, "a damaged encrypted save text") << row.iterations;
    }
  }
  // Refused before any key is derived: only the good row derived one.
  EXPECT_EQ(reader.derivations(), 1);
  // A line break an editor left at the end is not part of the text.
  EXPECT_EQ(reader.decrypt(text + "\n").plain, "the player's record");
  EXPECT_EQ(reader.decrypt(text + "\r\n").plain, "the player's record");
}

TEST(AesTextEncryptor, ATextRoundTripsWithAFreshIvUnderOneDerivedKey) {
  AesTextEncryptor enc("a test password", 1000);
  const std::string plain = "{\"name\":\"ノーネーム\",\"coins\":120}";
  const std::optional<std::string> first = enc.encrypt(plain);
  const std::optional<std::string> second = enc.encrypt(plain);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);  // a fresh IV per write
  EXPECT_EQ(first->find(plain), std::string::npos);
  // The part up to and including the second dollar, "vaes1$1000$", is the same in both texts; the
  // difference found above lies behind it.
  EXPECT_EQ(first->substr(0, first->find('$', 6) + 1), second->substr(0, second->find('$', 6) + 1));
  EXPECT_EQ(enc.decrypt(*first).plain, plain);
  EXPECT_EQ(enc.decrypt(*second).plain, plain);
  EXPECT_EQ(enc.derivations(), 1);
  // Another encryptor of the same password reads it, deriving the text's key once.
  AesTextEncryptor later("a test password", 1000);
  EXPECT_EQ(later.decrypt(*first).plain, plain);
  EXPECT_EQ(later.decrypt(*second).plain, plain);
  // Writing after reading goes on with the key the read text brought. If encrypt derived a key of
  // its own here, the count below would be 2.
  ASSERT_TRUE(later.encrypt("x"));
  EXPECT_EQ(later.derivations(), 1);
}

TEST(AesTextEncryptor, AWrongPasswordOrADamagedTextIsToldNotThrown) {
  AesTextEncryptor enc("right", 1000);
  const std::string text = *enc.encrypt("the player's record");
  AesTextEncryptor wrong("wrong", 1000);
  std::string flipped = text;
  // The swap between A and B makes sure the character changes whatever it was. Both are base64
  // letters and the place is clear of any padding at the end, so the text still looks well formed.
  flipped[flipped.size() - 6] = flipped[flipped.size() - 6] == 'A' ? 'B' : 'A';
  const std::string cases[] = {text,           text.substr(0, text.size() / 2), flipped, "not a save", "",
                               "vaes1$x$y$z$w"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Only the first case is an intact text, and it goes to the reader with the wrong password.
    // The others are damaged and go to the right one, so the password cannot be what fails them.
    AesTextEncryptor& reader = i == 0 ? wrong : enc;
    AesTextEncryptor::DecryptResult r;
    EXPECT_NO_THROW(r = reader.decrypt(cases[i])) << i;
    EXPECT_FALSE(r.plain) << i;
    EXPECT_FALSE(r.failure.empty()) << i;
  }
  // The message has to name the password as a possible cause; for the damaged texts above any
  // message that is not empty will do.
  EXPECT_NE(wrong.decrypt(text).failure.find("wrong save password"), std::string::npos);
}

}  // namespace
}  // namespace plat::testing
