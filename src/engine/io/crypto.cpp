/*
 * Wraps OpenSSL's EVP functions for Base64, SHA-256 and AES-256-CBC, with raw bytes held in
 * strings. Both AES functions go through `run_cipher`, which throws on a key or vector of the
 * wrong size and returns none when the cipher fails. Encryption turns that none into an exception,
 * while decryption hands it to the caller. No state is kept between calls.
 */
#include "engine/io/crypto.hpp"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace nidrello {
namespace {

constexpr std::size_t key_size = 32;
constexpr std::size_t block_size = 16;

const unsigned char* in(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

int length(std::string_view bytes) {
  return static_cast<int>(bytes.size());
}

std::optional<std::string> run_cipher(bool encrypt, std::string_view input, std::string_view key,
                                      std::string_view iv) {
  // The cipher reads both through bare pointers without a length, so a shorter string would be
  // read past its end.
  if (key.size() != key_size || iv.size() != block_size) {
    throw std::invalid_argument("AES-256-CBC takes a key of 32 bytes and a vector of 16");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
  // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes become 32, and 16 also
  // become 32.
  std::string output(input.size() + block_size, '\0');
  int body = 0;
  int tail = 0;
  // The chain stops at the first failure. The final step writes behind the `body` bytes already
  // there; when decrypting, it fails if the padding does not fit.
  if (!context ||
      !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, in(key), in(iv), encrypt) ||
      !EVP_CipherUpdate(context.get(), out(output), &body, in(input), length(input)) ||
      !EVP_CipherFinal_ex(context.get(), out(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
  // Every 3 bytes begun take 4 characters: 5 bytes give 7 / 3 * 4 = 8, plus 1 for the zero byte,
  // which the resize cuts off.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // The coder ends with a zero byte.
  text.resize(EVP_EncodeBlock(out(text), in(bytes), length(bytes)));
  return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  const int decoded = EVP_DecodeBlock(out(bytes), in(text), length(text));
  // The decoder gives a zero byte for each pad character, wherever that stands.
  const int pads = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // A decoder error is -1, which is below any `pads`. The second test refuses a pad character
  // before the final ones. "TQ==" decodes to 3 bytes, less 2 pads, which leaves 1.
  if (decoded < pads || text.find('=') < text.size() - pads) return std::nullopt;
  bytes.resize(decoded - pads);
  return bytes;
}

std::string sha256(std::string_view bytes) {
  std::string digest(32, '\0');
  // The digest is 32 raw bytes, not hexadecimal text; its length is fixed, so it is not asked for.
  if (!EVP_Digest(bytes.data(), bytes.size(), out(digest), nullptr, EVP_sha256(), nullptr)) {
    throw std::runtime_error("SHA-256 is not available");
  }
  return digest;
}

std::string aes256_cbc_encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  if (auto cipher = run_cipher(true, plain, key, iv)) return *std::move(cipher);
  throw std::runtime_error("AES-256-CBC is not available");
}

std::optional<std::string> aes256_cbc_decrypt(std::string_view cipher, std::string_view key,
                                              std::string_view iv) {
  // None also when the input is not a whole number of 16-byte blocks.
  return run_cipher(false, cipher, key, iv);
}

}  // namespace nidrello
