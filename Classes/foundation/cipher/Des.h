#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// DES (FIPS 46-3) in ECB mode, the format of the save file and of the game server's envelope. It keeps a curious
// player out and no more: the keys ship with the game. Every key is 8 bytes.

// One block. Its bit 1 is the top bit of `left`, which holds the first four bytes of the text.
struct BIT64 {
    std::uint32_t left = 0;
    std::uint32_t right = 0;
};

// The 48 key bits of one round, six to a byte, lined up with the bits of the block that they meet.
using DesSubkey = std::uint64_t;
using DesSubkeys = std::array<DesSubkey, 16>;

// Pads the last block with NUL bytes.
std::string desEncryption(std::string_view key, std::string_view plainText);
// Ignores an unfinished last block, and drops every NUL byte of the result.
std::string desDecryption(std::string_view key, std::string_view cipherText);

// One block of 8 bytes.
std::string desCoreEncryption(std::string_view key, std::string_view block);
std::string desCoreDecryption(std::string_view key, std::string_view block);
void des_encryption(BIT64 key, BIT64 block, BIT64& out);
void des_decryption(BIT64 key, BIT64 block, BIT64& out);

// The steps of the cipher. A round ends by swapping the halves.
DesSubkeys MakeKey(BIT64 key);
void IP(BIT64& block);
void RoundFunction(DesSubkey subkey, BIT64& block);
void FP(BIT64& block);
