#pragma once
#include <cstdint>

namespace eng {

// Physics layers are the numbers 0..31 carried by GameObject::layer(); a mask
// is a set of layers, one bit per layer (bit n stands for layer n).
struct LayerMask {
    static constexpr uint32_t all = 0xffffffffu;
    static constexpr uint32_t none = 0u;

    static constexpr uint32_t of(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
    template <class... More>
    static constexpr uint32_t of(int layer, More... more) {
        return of(layer) | of(more...);
    }
    static constexpr bool contains(uint32_t mask, int layer) { return (mask & of(layer)) != 0; }
};

} // namespace eng
