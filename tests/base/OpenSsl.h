#pragma once

// OpenSSL 3 offers single DES through its newer interface only with a provider that may not be installed.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <openssl/des.h>
#include <openssl/evp.h>

// The referee: DES-ECB of a text padded with NUL bytes.
inline std::string openSslEncryption(std::string_view key, std::string text) {
    DES_cblock block;
    std::memcpy(block, key.data(), sizeof block);
    DES_key_schedule schedule;
    DES_set_key_unchecked(&block, &schedule);
    text.resize((text.size() + sizeof block - 1) / sizeof block * sizeof block);
    for (std::size_t offset = 0; offset < text.size(); offset += sizeof block) {
        std::memcpy(block, &text[offset], sizeof block);
        DES_ecb_encrypt(&block, &block, &schedule, DES_ENCRYPT);
        std::memcpy(&text[offset], block, sizeof block);
    }
    return text;
}

inline std::string openSslBase64(const std::string& text) {
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    std::vector<unsigned char> digits(bytes.size() * 2 + 4);
    const int count = EVP_EncodeBlock(digits.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {digits.begin(), digits.begin() + count};
}
