#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/units.h"

namespace velmora {

// The nine bellows quantities, numbered by the digit that stands for them in
// an arithmetic code (1 P ... 9 E).
enum class Quantity : std::uint8_t {
    Load = 1,    // P
    Stress,      // σ
    Pitch,       // p
    Thickness,   // t
    Diameter,    // Dm
    Height,      // h
    Count,       // N
    Deflection,  // δ
    Modulus,     // E
};

inline constexpr int kQuantityCount = 9;

struct QuantityInfo {
    Quantity quantity;
    char digit;                  // '1' ... '9'
    std::string_view symbol;     // "P", "σ", "p", ...
    std::string_view ascii;      // the symbol as a script types it: "sigma", "delta"
    std::string_view english;    // what the quantity is, in English: "wall thickness"
    std::string_view name;       // input panel label, e.g. "荷重"
    std::string_view caption;    // selection box caption, e.g. "荷重(P)"
    std::string_view unitLabel;  // unit shown beside the input box ("mm" or empty)
    UnitFamily units;            // the unit groups of P, σ and E
    // The unit a group of this quantity returns to whenever its box is ticked
    // or unticked: P in N, σ in Pa, E in N/mm^2.
    UnitCode defaultUnit;
};

inline constexpr std::array<QuantityInfo, kQuantityCount> kQuantities{{
    {Quantity::Load, '1', "P", "P", "load", "荷重", "荷重(P)", "", UnitFamily::Force,
     UnitCode::Newton},
    {Quantity::Stress, '2', "σ", "sigma", "stress", "応力", "応力(σ)", "", UnitFamily::Stress,
     UnitCode::Pascal},
    {Quantity::Pitch, '3', "p", "p", "pitch", "ピッチ", "ピッチ(p)", "mm", UnitFamily::None,
     UnitCode::Unset},
    {Quantity::Thickness, '4', "t", "t", "wall thickness", "板厚", "板厚(t)", "mm",
     UnitFamily::None, UnitCode::Unset},
    {Quantity::Diameter, '5', "Dm", "Dm", "mean diameter", "平均径", "平均径(Dm)", "mm",
     UnitFamily::None, UnitCode::Unset},
    {Quantity::Height, '6', "h", "h", "convolution height", "山高さ", "山高さ(h)", "mm",
     UnitFamily::None, UnitCode::Unset},
    {Quantity::Count, '7', "N", "N", "number of convolutions", "山数", "山数(N)", "",
     UnitFamily::None, UnitCode::Unset},
    {Quantity::Deflection, '8', "δ", "delta", "deflection", "たわみ", "たわみ(δ)", "mm",
     UnitFamily::None, UnitCode::Unset},
    {Quantity::Modulus, '9', "E", "E", "Young's modulus", "ヤング率", "ヤング率(E)", "",
     UnitFamily::Stress, UnitCode::Newton},
}};

// Zero-based position of a quantity in kQuantities and in per-quantity arrays.
constexpr int IndexOf(Quantity q) {
    return static_cast<int>(q) - 1;
}

constexpr Quantity QuantityAt(int index) {
    return static_cast<Quantity>(index + 1);
}

constexpr const QuantityInfo& Info(Quantity q) {
    return kQuantities[static_cast<std::size_t>(IndexOf(q))];
}

// A small set of quantities, e.g. the inputs that read as zero in a failed
// calculation, or the digits of an arithmetic code.
class QuantitySet {
  public:
    constexpr void Insert(Quantity q) { bits_ = static_cast<std::uint16_t>(bits_ | Bit(q)); }
    constexpr void Remove(Quantity q) { bits_ = static_cast<std::uint16_t>(bits_ & ~Bit(q)); }
    constexpr bool Contains(Quantity q) const { return (bits_ & Bit(q)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool operator==(const QuantitySet&) const = default;

    // The digits of an arithmetic code ("134" -> {P, p, t}); other characters are ignored.
    static constexpr QuantitySet FromCode(std::string_view code) {
        QuantitySet set;
        for (const char c : code) {
            if (c >= '1' && c <= '9') {
                set.Insert(static_cast<Quantity>(c - '0'));
            }
        }
        return set;
    }

  private:
    static constexpr std::uint16_t Bit(Quantity q) {
        return static_cast<std::uint16_t>(1U << static_cast<unsigned>(q));
    }
    std::uint16_t bits_ = 0;
};

}  // namespace velmora
