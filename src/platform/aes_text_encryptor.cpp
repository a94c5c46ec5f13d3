/*
 * Turns a save text into one printable line and back. encrypt() takes the kept key, or draws a
 * salt and derives one, then seals the text under a fresh IV and joins the fields with "$".
 * decrypt() splits and checks those fields before it derives anything, then opens the sealed
 * bytes. Both go through keyFor(), whose single cached key, salt and iteration count let a
 * decryption's key serve the writes that follow it.
 */
#include "platform/aes_text_encryptor.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <memory>

namespace plat {

namespace {

constexpr std::string_view kPrefix = "vaes1$";
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Frees the context on every early return of the seal and open functions. A failed allocation
// leaves `ctx` null, which those functions test before use and the free call accepts.
struct CipherCtx {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

std::optional<Bytes> randomBytes(std::size_t n) {
  Bytes b(n);
  // Any result but 1 means the buffer was not filled with random bytes, so it must not be passed
  // on as a salt or an IV.
  if (RAND_bytes(b.data(), static_cast<int>(n)) != 1) return std::nullopt;
  return b;
}

}  // namespace

// A count below 1 is raised to 1, since decrypt() refuses a text that states less and could not
// read back what encrypt() wrote.
AesTextEncryptor::AesTextEncryptor(std::string password, int iterations)
    : password_(std::move(password)), iterations_(iterations < 1 ? 1 : iterations) {}

AesTextEncryptor::~AesTextEncryptor() {
  // OPENSSL_cleanse rather than a plain fill: a compiler may drop writes to memory that is about
  // to be freed.
  if (!key_.empty()) OPENSSL_cleanse(key_.data(), key_.size());
  if (!password_.empty()) OPENSSL_cleanse(password_.data(), password_.size());
}

Bytes AesTextEncryptor::pbkdf2Sha256(std::string_view password, const Bytes& salt, int iterations,
                                     std::size_t length) {
  Bytes out(length);
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                    static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(length),
                    out.data());
  return out;
}

std::optional<Bytes> AesTextEncryptor::aes256GcmSeal(const Bytes& key, const Bytes& iv, const Bytes& aad,
                                                     const Bytes& plain) {
  if (key.size() != 32 || iv.empty()) return std::nullopt;
  CipherCtx c;
  int len = 0;
  Bytes out(plain.size() + kTagBytes);
  // The order is fixed: the first init picks the cipher, then the IV length is set, and only then
  // do the key and IV go in, because the IV is read at the length set by that time.
  if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(iv.size()), nullptr) != 1 ||
      EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, key.data(), iv.data()) != 1)
    return std::nullopt;
  // A null output pointer tells OpenSSL that these bytes are additional data: the tag covers them,
  // but they yield no ciphertext.
  if (!aad.empty() && EVP_EncryptUpdate(c.ctx, nullptr, &len, aad.data(), static_cast<int>(aad.size())) != 1)
    return std::nullopt;
  int written = 0;
  if (!plain.empty()) {
    if (EVP_EncryptUpdate(c.ctx, out.data(), &len, plain.data(), static_cast<int>(plain.size())) != 1)
      return std::nullopt;
    written = len;
  }
  // GCM adds no bytes here, but this call completes the tag, so the tag can be fetched only after
  // it.
  if (EVP_EncryptFinal_ex(c.ctx, out.data() + written, &len) != 1) return std::nullopt;
  written += len;
  if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes), out.data() + written) !=
      1)
    return std::nullopt;
  // GCM ciphertext is as long as its plain text: 5 bytes in give 5 + 16 = 21 out.
  out.resize(static_cast<std::size_t>(written) + kTagBytes);
  return out;
}

std::optional<Bytes> AesTextEncryptor::aes256GcmOpen(const Bytes& key, const Bytes& iv, const Bytes& aad,
                                                     const Bytes& sealed) {
  if (key.size() != 32 || iv.empty() || sealed.size() < kTagBytes) return std::nullopt;
  // Exactly 16 sealed bytes are a valid input: n is 0, and the result is an empty plain text once
  // the tag matches.
  const std::size_t n = sealed.size() - kTagBytes;
  CipherCtx c;
  int len = 0;
  Bytes out(n + 16);
  if (!c.ctx || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(iv.size()), nullptr) != 1 ||
      EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, key.data(), iv.data()) != 1)
    return std::nullopt;
  if (!aad.empty() && EVP_DecryptUpdate(c.ctx, nullptr, &len, aad.data(), static_cast<int>(aad.size())) != 1)
    return std::nullopt;
  int written = 0;
  if (n > 0) {
    if (EVP_DecryptUpdate(c.ctx, out.data(), &len, sealed.data(), static_cast<int>(n)) != 1)
      return std::nullopt;
    written = len;
  }
  Bytes tag(sealed.begin() + static_cast<std::ptrdiff_t>(n), sealed.end());
  if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag.data()) != 1)
    return std::nullopt;
  // The tag is compared here. Until this succeeds the bytes in `out` are unauthenticated, so on
  // failure they are wiped and never returned.
  if (EVP_DecryptFinal_ex(c.ctx, out.data() + written, &len) != 1) {
    OPENSSL_cleanse(out.data(), out.size());
    return std::nullopt;
  }
  written += len;
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::string AesTextEncryptor::base64(const Bytes& b) {
  std::string out;
  out.reserve((b.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
  for (; i + 2 < b.size(); i += 3) {
    const std::uint32_t v = (b[i] << 16) | (b[i + 1] << 8) | b[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (i + 1 == b.size()) {
    const std::uint32_t v = b[i] << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (i + 2 == b.size()) {
    // Two bytes left over make 16 bits, written as three letters and one "=": 0x4D 0x61 gives v =
    // 0x4D6100, the indexes 19, 22 and 4, and so "TWE=".
    const std::uint32_t v = (b[i] << 16) | (b[i + 1] << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<Bytes> AesTextEncryptor::unbase64(std::string_view text) {
  // Only the one text base64() writes for the bytes: no line breaks, padding only at the end, and
  // the bits the padding leaves over zero. A damaged save then never reads as the same bytes
  // under another spelling.
  if (text.size() % 4 != 0) return std::nullopt;
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int pad = 0;
    // Padding is recognised in the last group only; an "=" anywhere else reaches value(), gets -1
    // and refuses the whole text.
    if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      int d = 0;
      if (k < 4 - pad) {
        d = value(text[i + k]);
        if (d < 0) return std::nullopt;
      }
      v = (v << 6) | static_cast<std::uint32_t>(d);
    }
    // "TQ==" gives v = 0x4D0000 and passes as the byte 0x4D. "TR==" gives 0x4D1000, whose first
    // byte is the same, but its low 16 bits are not zero, so it is refused.
    if ((pad == 2 && (v & 0xFFFF) != 0) || (pad == 1 && (v & 0xFF) != 0)) return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    if (pad < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(v));
  }
  return out;
}

// Returns a reference to the one cached key, which the next call with another salt or count
// overwrites. The old key is wiped before it is replaced.
const Bytes& AesTextEncryptor::keyFor(const Bytes& salt, int iterations) {
  if (key_.empty() || salt != salt_ || iterations != keyIterations_) {
    if (!key_.empty()) OPENSSL_cleanse(key_.data(), key_.size());
    key_ = pbkdf2Sha256(password_, salt, iterations, 32);
    salt_ = salt;
    keyIterations_ = iterations;
    ++derivations_;
  }
  return key_;
}

std::optional<std::string> AesTextEncryptor::encrypt(std::string_view plain, std::string* why) {
  auto fail = [&](const char* reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
  // A key kept from decrypting a text with a different count is not reused: after a text of 1000
  // iterations, an encryptor set to 210000 draws a new salt and derives again, so its own texts
  // always carry its own count.
  if (key_.empty() || keyIterations_ != iterations_) {
    std::optional<Bytes> salt = randomBytes(kSaltBytes);
    if (!salt) return fail("the system's random source gave no salt");
    keyFor(*salt, iterations_);
  }
  // The key is shared by many texts, so the IV must differ each time: repeating one under the same
  // key breaks GCM's secrecy and its tag.
  std::optional<Bytes> iv = randomBytes(kIvBytes);
  if (!iv) return fail("the system's random source gave no IV");
  const Bytes text(plain.begin(), plain.end());
  std::optional<Bytes> sealed = aes256GcmSeal(key_, *iv, {}, text);
  if (!sealed) return fail("the cipher failed");
  return std::string(kPrefix) + std::to_string(keyIterations_) + "$" + base64(salt_) + "$" + base64(*iv) +
         "$" + base64(*sealed);
}

AesTextEncryptor::DecryptResult AesTextEncryptor::decrypt(std::string_view text) {
  DecryptResult r;
  // A line break an editor or a copy added at the end is not part of the text.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  if (text.substr(0, kPrefix.size()) != kPrefix) {
    r.failure = "not an encrypted save text";
    return r;
  }
  std::string_view rest = text.substr(kPrefix.size());
  std::string_view parts[4];
  for (int i = 0; i < 4; ++i) {
    // The fourth field takes all that remains. A further "$" stays inside it and is refused by
    // unbase64(), as it is not in the alphabet.
    const std::size_t cut = i < 3 ? rest.find('$') : rest.size();
    if (cut == std::string_view::npos) {
      r.failure = "an encrypted save text cut short";
      return r;
    }
    parts[i] = rest.substr(0, cut);
    rest = i < 3 ? rest.substr(cut + 1) : std::string_view();
  }
  int iterations = 0;
  const auto [end, ec] = std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), iterations);
  const std::optional<Bytes> salt = unbase64(parts[1]);
  const std::optional<Bytes> iv = unbase64(parts[2]);
  const std::optional<Bytes> sealed = unbase64(parts[3]);
  // The number must fill its whole field, so "210000x" fails, as do an empty field and one too
  // large for int. All of this comes before keyFor(), so a malformed text costs no derivation and
  // leaves the cached key alone.
  if (ec != std::errc() || end != parts[0].data() + parts[0].size() || iterations < 1 ||
      iterations > maxIterations() || !salt || salt->size() != kSaltBytes || !iv || iv->size() != kIvBytes ||
      !sealed || sealed->size() < kTagBytes) {
    r.failure = "a damaged encrypted save text";
    return r;
  }
  std::optional<Bytes> plain = aes256GcmOpen(keyFor(*salt, iterations), *iv, {}, *sealed);
  if (!plain) {
    r.failure = "it does not decrypt: a wrong save password, or a damaged text";
    return r;
  }
  r.plain.emplace(plain->begin(), plain->end());
  // Wipes the working buffer; the copy in `r.plain` is the caller's.
  OPENSSL_cleanse(plain->data(), plain->size());
  return r;
}

}  // namespace plat
