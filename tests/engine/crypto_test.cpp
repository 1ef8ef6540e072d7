/*
 * Compares base64, SHA-256 and AES-256 in CBC mode with fixed results, in both directions where
 * there are two, and checks that malformed input is refused. The 32-byte digest of one step serves
 * as the key of the next.
 */
#include "engine/io/crypto.hpp"

#include <gtest/gtest.h>

namespace nidrello {
namespace {

using namespace std::string_literals;

TEST(Crypto, Base64KeepsEveryByteAndRefusesOtherTexts) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"\xff\0\0"s, "/wAA"},
      {std::string(385, '\0'), std::string(514, 'A') + "=="},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64_encode(bytes), text);
    EXPECT_EQ(base64_decode(text), bytes);
  }
  for (const char* bad : {"Zg", "Z*==", "=", "====", "Zg==Zg=="}) {
    EXPECT_FALSE(base64_decode(bad)) << bad;
  }
}

TEST(Crypto, DigestAndCipherGiveTheStandardResults) {
  const std::string key = sha256("abc");
  const std::string iv(16, '\0');
  EXPECT_EQ(base64_encode(key), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");

  const std::string cipher = aes256_cbc_encrypt("Help kids get dressed.", key, iv);
  EXPECT_EQ(base64_encode(cipher), "etWirSr8k6oeupl4y/426BrRi2Wl8LI5dx75P9GvQWE=");
  EXPECT_EQ(aes256_cbc_decrypt(cipher, key, iv), "Help kids get dressed.");
  // One byte less leaves 31, no multiple of the 16-byte block.
  EXPECT_FALSE(aes256_cbc_decrypt(cipher.substr(1), key, iv));
  EXPECT_THROW(aes256_cbc_encrypt("", "short", iv), std::invalid_argument);
}

}  // namespace
}  // namespace nidrello
