#pragma once
// The password-based text encryptor of the saves: AES-256 in GCM mode under a key derived from
// the save password by PBKDF2 (HMAC-SHA-256), over OpenSSL.
//
// The encrypted text is one line of printable ASCII:
//
//   "vaes1$" iterations "$" base64(salt) "$" base64(iv) "$" base64(ciphertext + 16-byte tag)
//
// (a line break at its end, which an editor may add, is not part of it).
//
// - The salt (16 random bytes) is kept with the text: the first encryption of a boot draws one
//   and every later one reuses it, so the key is derived once per boot, not once per save; a
//   decryption derives the key of its text's salt once and keeps it for the next writes.
// - Every encryption draws a fresh 12-byte IV from the system's random source.
// - GCM's tag makes a wrong password, a damaged text and a text of some other kind failures
//   that are told (DecryptResult::failure), never thrown and never read as garbage.
// - The password is the caller's (a setting read at start; tests use their own); this class
//   never writes it, or the key, anywhere.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

using Bytes = std::vector<std::uint8_t>;

class AesTextEncryptor {
 public:
  // Iterations of PBKDF2 for the texts this encryptor writes. Paid once per boot.
  static constexpr int kIterations = 210000;
  // A text asking for more than the game ever writes is damaged (or made to stall the start:
  // ten million would cost half a minute); it is refused before any key is derived.
  int maxIterations() const { return iterations_ > kIterations ? iterations_ : kIterations; }
  static constexpr std::size_t kSaltBytes = 16;
  static constexpr std::size_t kIvBytes = 12;
  static constexpr std::size_t kTagBytes = 16;

  explicit AesTextEncryptor(std::string password, int iterations = kIterations);
  ~AesTextEncryptor();
  AesTextEncryptor(const AesTextEncryptor&) = delete;
  AesTextEncryptor& operator=(const AesTextEncryptor&) = delete;

  // The encrypted text, or nothing when the system's random source or the cipher failed
  // (`why` then says so).
  std::optional<std::string> encrypt(std::string_view plain, std::string* why = nullptr);

  struct DecryptResult {
    std::optional<std::string> plain;
    std::string failure;  // why there is no plain text; empty when there is
  };
  DecryptResult decrypt(std::string_view text);

  // How many times a key was derived (once per boot and salt).
  int derivations() const { return derivations_; }

  // The primitives, as the published test vectors check them.
  static Bytes pbkdf2Sha256(std::string_view password, const Bytes& salt, int iterations, std::size_t length);
  // Ciphertext followed by the tag; nothing when the key or IV has the wrong size.
  static std::optional<Bytes> aes256GcmSeal(const Bytes& key, const Bytes& iv, const Bytes& aad,
                                            const Bytes& plain);
  // The plain text, or nothing when the tag does not match.
  static std::optional<Bytes> aes256GcmOpen(const Bytes& key, const Bytes& iv, const Bytes& aad,
                                            const Bytes& sealed);
  static std::string base64(const Bytes& bytes);
  // Only the canonical text (what base64() writes), else nothing.
  static std::optional<Bytes> unbase64(std::string_view text);

 private:
  const Bytes& keyFor(const Bytes& salt, int iterations);

  std::string password_;
  int iterations_;
  Bytes salt_;  // the salt of the kept key; empty before the first derivation
  int keyIterations_ = 0;
  Bytes key_;
  int derivations_ = 0;
};

}  // namespace plat
