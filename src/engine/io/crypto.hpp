#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nidrello {

/// The standard alphabet, padded, on one line.
std::string base64_encode(std::string_view bytes);

/// None for a text that is not of that form.
std::optional<std::string> base64_decode(std::string_view text);

/// The digest's 32 bytes.
std::string sha256(std::string_view bytes);

/// AES-256-CBC with PKCS #7 padding. Throws `std::invalid_argument` unless the key has 32 bytes and
/// the initialisation vector 16.
std::string aes256_cbc_encrypt(std::string_view plain, std::string_view key, std::string_view iv);

/// None when the bytes are not a ciphertext under that key.
std::optional<std::string> aes256_cbc_decrypt(std::string_view cipher, std::string_view key,
                                              std::string_view iv);

}  // namespace nidrello
