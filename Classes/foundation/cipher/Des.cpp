/*
 * Enciphers and deciphers blocks of 8 bytes with DES, each block on its own. A block is handled as
 * a 64-bit number with its first byte on top. MakeKey() derives 16 subkeys, and cipherBlock() runs
 * IP(), one RoundFunction() per subkey and FP(); deciphering is the same walk with the subkeys
 * reversed. The permutations and S-boxes are turned into look-up tables at compile time, and the
 * functions on strings add the splitting and the NUL padding.
 */
#include "foundation/cipher/Des.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

#include "foundation/cipher/DesTables.h"

namespace {

constexpr std::size_t kBlockBytes = 8;
constexpr int kKeyHalfBits = 28;
constexpr std::uint64_t kKeyHalfMask = (1U << kKeyHalfBits) - 1;
constexpr std::uint32_t kGroupMask = 0x3F;

// Picks bits of an input of `Bits` bits with one look-up per input byte, in tables made by the compiler.
template <int Bits>
class Permutation final {
public:
    // A source of 0 leaves that bit of the output clear.
    constexpr explicit Permutation(std::span<const std::uint8_t> sources) {
        for (std::size_t index = 0; index < sources.size(); ++index) {
            if (sources[index] != 0) {
                // DES numbers bits from 1 at the top, while shifts count from 0 at the bottom.
                // With 64 bits, source 58 is read at shift 6, and the first of 64 sources is
                // written at shift 63.
                route(Bits - sources[index], sources.size() - 1 - index);
            }
        }
    }

    // Table 0 belongs to the lowest byte, so the input is used up from the bottom. Each table
    // holds the output bits that its byte decides, and OR joins them.
    constexpr std::uint64_t operator()(std::uint64_t input) const {
        std::uint64_t output = 0;
#pragma GCC unroll 8
        for (const auto& table : tables_) {
            output |= table[input & 0xFF];
            input >>= 8;
        }
        return output;
    }

private:
    // Sets the output bit in each entry whose index has the source bit set. OR keeps what earlier
    // calls have put into the same table.
    constexpr void route(int from, std::size_t to) {
        for (std::uint64_t byte = 0; byte < 256; ++byte) {
            tables_[from / 8][byte] |= (byte >> (from % 8) & 1) << to;
        }
    }

    std::array<std::array<std::uint64_t, 256>, Bits / 8> tables_{};
};

// The expansion E makes eight overlapping groups of six bits. Every second group is a byte apart, so two rotations of
// the half block hold them all, one to a byte. A subkey has the same layout, and this is the S-box of each byte.
constexpr std::array<std::size_t, 8> kBoxOfByte{0, 2, 4, 6, 1, 3, 5, 7};

// Rotated right by 3, the top byte ends in bits 32, 1, 2, 3, 4 and 5, the first group of E.
// Rotated left by 1, the lowest byte ends in bits 28 to 32 and 1, the eighth group. The two upper
// bits of each byte are strays, which kGroupMask drops later.
std::uint64_t expand(std::uint32_t half) {
    return std::uint64_t{std::rotr(half, 3)} << 32 | std::rotl(half, 1);
}

// Rearranges the second key choice to match expand(): each byte gets two empty bits and then the
// six sources of its box. Byte 1 serves box 2, so it takes entries 12 to 17.
constexpr auto kSubkeySources = [] {
    std::array<std::uint8_t, 64> sources{};
    for (std::size_t byte = 0; byte < kBoxOfByte.size(); ++byte) {
        std::copy_n(&des::kPermutedChoice2[6 * kBoxOfByte[byte]], 6, &sources[8 * byte + 2]);
    }
    return sources;
}();

// What each S-box adds to the round's result, with the permutation P already applied.
constexpr auto kPermutedBoxes = [] {
    const Permutation<32> permute(des::kRoundPermutation);
    std::array<std::array<std::uint32_t, 64>, 8> boxes{};
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        for (std::size_t group = 0; group <= kGroupMask; ++group) {
            // The outer two bits of a group choose the row and the inner four the column: 101101
            // gives row 3 and column 6, which is entry 54.
            const std::size_t row = (group >> 4 & 2) | (group & 1);
            const std::size_t column = group >> 1 & 0xF;
            const std::uint64_t nibble = des::kSBoxes[box][16 * row + column];
            // Box 0 supplies the top four bits of P's input and box 7 the lowest. P only moves
            // bits, so permuting each box's share here and combining them later gives the same
            // result as permuting the whole.
            boxes[box][group] = static_cast<std::uint32_t>(permute(nibble << (28 - 4 * box)));
        }
    }
    return boxes;
}();

constexpr Permutation<64> kInitial(des::kInitialPermutation);
constexpr Permutation<64> kFinal(des::kFinalPermutation);
constexpr Permutation<64> kChooseKeyBits(des::kPermutedChoice1);
constexpr Permutation<56> kChooseSubkey(kSubkeySources);

std::uint64_t join(BIT64 block) {
    return std::uint64_t{block.left} << 32 | block.right;
}

BIT64 split(std::uint64_t bits) {
    return {.left = static_cast<std::uint32_t>(bits >> 32), .right = static_cast<std::uint32_t>(bits)};
}

// The first 8 bytes, padded with NUL.
BIT64 toBlock(std::string_view bytes) {
    std::uint64_t bits = 0;
    for (std::size_t index = 0; index < kBlockBytes; ++index) {
        bits = bits << 8 | (index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0U);
    }
    return split(bits);
}

std::string toBytes(BIT64 block) {
    std::string bytes(kBlockBytes, '\0');
    // Each rotation brings the top byte down to the bottom, where the cast keeps it alone, so the
    // bytes come out in text order.
    std::ranges::generate(bytes,
                          [bits = join(block)]() mutable { return static_cast<char>(bits = std::rotl(bits, 8)); });
    return bytes;
}

// Rotates within 28 bits: what leaves at the top comes back at the bottom, and the mask cuts off
// the rest. 0x8000001 rotated by 1 gives 0x0000003.
std::uint64_t rotateKeyHalf(std::uint64_t half, int count) {
    return (half << count | half >> (kKeyHalfBits - count)) & kKeyHalfMask;
}

DesSubkeys reversed(DesSubkeys subkeys) {
    std::ranges::reverse(subkeys);
    return subkeys;
}

[[gnu::flatten]] BIT64 cipherBlock(const DesSubkeys& subkeys, BIT64 block) {
    IP(block);
    for (const DesSubkey subkey : subkeys) {
        RoundFunction(subkey, block);
    }
    // RoundFunction() swaps the halves in every round, but DES leaves them unswapped after the
    // last, so this takes that swap back. Deciphering with reversed subkeys depends on it.
    std::swap(block.left, block.right);
    FP(block);
    return block;
}

// The output is rounded up to whole blocks, so 13 bytes give 16. A full last block gets no extra
// padding, and empty input gives empty output.
std::string cipherBlocks(const DesSubkeys& subkeys, std::string_view input) {
    std::string output;
    output.reserve((input.size() + kBlockBytes - 1) / kBlockBytes * kBlockBytes);
    for (std::size_t offset = 0; offset < input.size(); offset += kBlockBytes) {
        output += toBytes(cipherBlock(subkeys, toBlock(input.substr(offset))));
    }
    return output;
}

}  // namespace

std::string desEncryption(std::string_view key, std::string_view plainText) {
    return cipherBlocks(MakeKey(toBlock(key)), plainText);
}

std::string desDecryption(std::string_view key, std::string_view cipherText) {
    // Otherwise toBlock() would fill up the remainder with NUL, and a block that was never
    // enciphered would be deciphered.
    cipherText.remove_suffix(cipherText.size() % kBlockBytes);
    std::string plainText = cipherBlocks(reversed(MakeKey(toBlock(key))), cipherText);
    // The padding's length is not recorded, so only text that has no NUL of its own comes back
    // unchanged.
    std::erase(plainText, '\0');
    return plainText;
}

std::string desCoreEncryption(std::string_view key, std::string_view block) {
    BIT64 out;
    des_encryption(toBlock(key), toBlock(block), out);
    return toBytes(out);
}

std::string desCoreDecryption(std::string_view key, std::string_view block) {
    BIT64 out;
    des_decryption(toBlock(key), toBlock(block), out);
    return toBytes(out);
}

// The key and the block come in by value, so `out` may be the very block that was passed.
void des_encryption(BIT64 key, BIT64 block, BIT64& out) {
    out = cipherBlock(MakeKey(key), block);
}

void des_decryption(BIT64 key, BIT64 block, BIT64& out) {
    out = cipherBlock(reversed(MakeKey(key)), block);
}

DesSubkeys MakeKey(BIT64 key) {
    // The first choice keeps 56 of the 64 bits. The lowest bit of each key byte is left out, so
    // keys that differ only there encipher alike.
    const std::uint64_t halves = kChooseKeyBits(join(key));
    std::uint64_t high = halves >> kKeyHalfBits;
    std::uint64_t low = halves & kKeyHalfMask;
    DesSubkeys subkeys;
    // The rotations add up from round to round, so each subkey depends on the ones before it and
    // the order is fixed.
    for (std::size_t round = 0; round < subkeys.size(); ++round) {
        high = rotateKeyHalf(high, des::kLeftShifts[round]);
        low = rotateKeyHalf(low, des::kLeftShifts[round]);
        subkeys[round] = kChooseSubkey(high << kKeyHalfBits | low);
    }
    return subkeys;
}

void IP(BIT64& block) {
    block = split(kInitial(join(block)));
}

void RoundFunction(DesSubkey subkey, BIT64& block) {
    const std::uint64_t groups = expand(block.right) ^ subkey;
    // Starting from the left half, the XORs below leave the left half combined with the round's
    // result for the right one.
    std::uint32_t mixed = block.left;
#pragma GCC unroll 8
    for (std::size_t byte = 0; byte < kBoxOfByte.size(); ++byte) {
        mixed ^= kPermutedBoxes[kBoxOfByte[byte]][groups >> (56 - 8 * byte) & kGroupMask];
    }
    block = {.left = block.right, .right = mixed};
}

void FP(BIT64& block) {
    block = split(kFinal(join(block)));
}
