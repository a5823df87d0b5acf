/*
 * Wraps OpenSSL for Base64, RSA with XML public or PEM private keys, triple DES and random text.
 * The public calls prepare keys and check input, then RunRsa or RunDes does the work for both
 * directions. OpenSSL objects sit in unique_ptrs, so early returns free them. Bad input gives
 * nothing, while a failure to encrypt with DES or to draw random bytes throws.
 */
#include "engine/io/Ciphers.h"

#include <memory>
#include <stdexcept>

#include <openssl/bio.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

namespace nv::Ciphers {
namespace {

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* pointer) const { Free(pointer); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, Deleter<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>>;
using Number = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The text between <name> and </name>, or nothing.
std::optional<std::string_view> Element(std::string_view xml, std::string_view name) {
    // Only the bare tag matches, not one with attributes. In "<Exponent>AQAB</Exponent>" the
    // opening tag is 10 long and the closing one starts at 14, which leaves the 4 characters
    // between. The result points into xml and lives no longer than it.
    const std::string open = "<" + std::string(name) + ">";
    const std::string close = "</" + std::string(name) + ">";
    const size_t start = xml.find(open);
    if (start == std::string_view::npos) return std::nullopt;
    const size_t end = xml.find(close, start + open.size());
    if (end == std::string_view::npos) return std::nullopt;
    return xml.substr(start + open.size(), end - start - open.size());
}

// The first byte is the most significant: 01 00 01, which is "AQAB" in Base64, gives 65537.
Number FromBigEndian(const std::string& bytes) {
    return Number(BN_bin2bn(Bytes(bytes), static_cast<int>(bytes.size()), nullptr));
}

Key ReadXmlPublicKey(std::string_view xml) {
    const auto modulusText = Element(xml, "Modulus");
    const auto exponentText = Element(xml, "Exponent");
    if (!modulusText || !exponentText) return nullptr;
    const auto modulus = FromBase64(*modulusText);
    const auto exponent = FromBase64(*exponentText);
    if (!modulus || !exponent || modulus->empty() || exponent->empty()) return nullptr;
    const Number n = FromBigEndian(*modulus);
    const Number e = FromBigEndian(*exponent);
    std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>> build(OSSL_PARAM_BLD_new());
    if (!n || !e || !build || !OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) ||
        !OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_E, e.get())) {
        return nullptr;
    }
    // The builder keeps only pointers to n and e, so both must live until this call has copied
    // them into the parameters.
    std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM, OSSL_PARAM_free>> params(
        OSSL_PARAM_BLD_to_param(build.get()));
    const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) <= 0 ||
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) <= 0) {
        return nullptr;
    }
    return Key(key);
}

// Runs an RSA encryption or decryption with PKCS #1 v1.5 padding.
std::optional<std::string> RunRsa(EVP_PKEY* key, std::string_view input, bool encrypt) {
    const KeyContext context(EVP_PKEY_CTX_new(key, nullptr));
    if (!context) return std::nullopt;
    const int ready = encrypt ? EVP_PKEY_encrypt_init(context.get()) : EVP_PKEY_decrypt_init(context.get());
    if (ready <= 0 || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0)
        return std::nullopt;
    const auto run = [&](unsigned char* out, size_t* length) {
        return encrypt ? EVP_PKEY_encrypt(context.get(), out, length, Bytes(input), input.size())
                       : EVP_PKEY_decrypt(context.get(), out, length, Bytes(input), input.size());
    };
    // The first run, without a buffer, gives the largest size the output may have, and the second
    // gives the true one. Decrypting a 5-byte text with a 2048-bit key makes room for up to 256
    // bytes, then cuts to 5. When encrypting, the padding takes at least 11 bytes, so such a key
    // accepts at most 245; a longer input gives nothing.
    size_t length = 0;
    if (run(nullptr, &length) <= 0) return std::nullopt;
    std::string output(length, '\0');
    if (run(reinterpret_cast<unsigned char*>(output.data()), &length) <= 0) return std::nullopt;
    output.resize(length);
    return output;
}

std::optional<std::string> RunDes(std::string_view input, const DesKey& key, bool encrypt) {
    const CipherContext context(EVP_CIPHER_CTX_new());
    // ECB uses no initialization vector, hence the nullptr after the key. The cipher takes 24
    // bytes from key.data().
    if (!context || EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, key.data(), nullptr,
                                      encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding is on by default and adds 1 to 8 bytes when encrypting: 5 bytes become 8, and 8
    // become 16. Eight spare bytes therefore suffice.
    std::string output(input.size() + 8, '\0');
    int written = 0;
    int last = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    // Final writes the last block after what Update wrote, so the length is the sum of both. When
    // decrypting it also checks the padding, so a wrong key usually, but not surely, ends in
    // nothing.
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
        return std::nullopt;
    }
    output.resize(written + last);
    return output;
}

}  // namespace

std::optional<std::string> FromBase64(std::string_view text) {
    std::string clean;
    for (const char c : text) {
        if (c != '\n' && c != '\r' && c != ' ' && c != '\t') clean += c;
    }
    // Whitespace is gone by now, so line breaks inside a key do not spoil the count of four.
    if (clean.size() % 4 != 0) return std::nullopt;
    std::string output(clean.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(output.data()), Bytes(clean),
                                       static_cast<int>(clean.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives 3, and taking off 2 leaves the
    // single byte "M". Empty text gives an empty string, not a failure.
    size_t padding = 0;
    if (!clean.empty() && clean.back() == '=') ++padding;
    if (clean.size() > 1 && clean[clean.size() - 2] == '=') ++padding;
    output.resize(static_cast<size_t>(length) - padding);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // Each 3 bytes begun take 4 characters, and one more holds the zero that EVP_EncodeBlock
    // appends. For 5 bytes that is 9, cut to 8 below.
    std::string output((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(output.data()), Bytes(bytes),
                                       static_cast<int>(bytes.size()));
    output.resize(length);
    return output;
}

std::optional<std::string> RsaEncrypt(std::string_view raw, std::string_view xmlPublicKey) {
    const Key key = ReadXmlPublicKey(xmlPublicKey);
    if (!key) return std::nullopt;
    return RunRsa(key.get(), raw, true);
}

std::optional<std::string> RsaDecrypt(std::string_view encrypted, std::string_view pemPrivateKey) {
    // The BIO reads the caller's bytes in place, so pemPrivateKey must stay alive until the key is
    // parsed.
    std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>> bio(
        BIO_new_mem_buf(pemPrivateKey.data(), static_cast<int>(pemPrivateKey.size())));
    if (!bio) return std::nullopt;
    const Key key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (!key) return std::nullopt;
    return RunRsa(key.get(), encrypted, false);
}

std::string DesEncrypt(std::string_view input, const DesKey& key) {
    std::optional<std::string> output = RunDes(input, key, true);
    if (!output) throw std::runtime_error("Triple-DES is not available");
    return std::move(*output);
}

std::optional<std::string> DesDecrypt(std::string_view input, const DesKey& key) {
    // Encrypted text is whole blocks of 8 and never empty, since padding turns even an empty input
    // into one block.
    if (input.empty() || input.size() % 8 != 0) return std::nullopt;
    return RunDes(input, key, false);
}

// The alphabet must hold 1 to 256 characters: the limit divides by its size, and one byte picks
// each letter.
std::string RandomText(int count, std::string_view alphabet) {
    std::string text;
    const unsigned limit = 256 - 256 % alphabet.size();  // above it a draw would favour the first letters
    while (static_cast<int>(text.size()) < count) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("the system has no randomness");
        // With 62 letters the limit is 248: bytes 248 to 255 are drawn again, and each letter
        // answers to exactly 4 of the others.
        if (byte < limit) text += alphabet[byte % alphabet.size()];
    }
    return text;
}

}  // namespace nv::Ciphers
