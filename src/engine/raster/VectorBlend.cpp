/*
 * Blends one row of texels, picked by a table of columns, onto 32-bit surface pixels: eight at a
 * time with AVX2, one at a time without. The three row calls choose the path through Available.
 * The vector loops fetch eight texels, skip groups that are wholly clear, blend the rest and leave
 * the last zero to seven pixels to Tail. Tail blends through PixelBlend, so the arithmetic here
 * has to agree with it, or the end of a row would differ from its start. PlainRow and OverRow also
 * report whether the row was opaque.
 */
#include "engine/raster/VectorBlend.h"

#include <atomic>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TUVO_VECTOR_BLEND 1
#include <immintrin.h>
#endif

namespace Engine {
namespace {
// Shared by the whole process and read at the start of a row, so a change takes effect from the
// next row.
std::atomic<bool> enabled{true};

// The pixels past the last whole group of eight, one at a time. Returns whether all were opaque.
template <typename Blend>
bool Tail(uint32_t* out, const uint8_t* in, const int* columns, int from, int count, Blend blend) {
    // An empty run counts as opaque, which lets a row of exact groups of eight keep the answer of
    // its vector loop.
    bool opaque = true;
    for (int k = from; k < count; ++k) {
        const uint8_t* texel = in + columns[k] * 4;
        opaque = opaque && texel[3] == 255;
        if (texel[3] != 0) out[k] = blend(texel, out[k]);
    }
    return opaque;
}

#ifdef TUVO_VECTOR_BLEND
bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// Texels columns[0..7] of the row `in` (of `width` texels). A magnified copy's eight steps lie
// within eight neighbouring texels: one load and a shuffle then do what a gather does, faster.
__attribute__((target("avx2"))) inline __m256i Fetch(const uint8_t* in, int width, const int* columns) {
    const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns));
    const int first = columns[0];
    const __m256i offset = _mm256_sub_epi32(index, _mm256_set1_epi32(first));
    // Unsigned offsets up to 7 pass. Columns 10, 10, 11, 11, 12, 12, 13, 13 give offsets 0 to 3
    // and pass; a mirrored run 10, 9, 8 wraps to 0xffffffff at its second step and goes to the
    // gather.
    const bool near =
        _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_min_epu32(offset, _mm256_set1_epi32(7)), offset)) == -1;
    // The load reads eight whole texels, so it must not start too near the row's end: with a width
    // of 16, `first` may be 8 at most.
    if (near && first + 8 <= width)
        return _mm256_permutevar8x32_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + static_cast<size_t>(first) * 4)), offset);
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(in), index, 4);
}

// Texel bytes red, green, blue, alpha to the surface's blue, green, red, alpha (0xAARRGGBB).
__attribute__((target("avx2"))) inline __m256i ToSurfaceOrder(__m256i t) {
    // The byte shuffle works within 128-bit halves, so the pattern is written twice.
    return _mm256_shuffle_epi8(t, _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6,
                                                   5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15));
}

__attribute__((target("avx2"))) bool PlainRowAvx2(uint32_t* out, const uint8_t* in, int width, const int* columns,
                                                  int count) {
    const __m256i rbMask = _mm256_set1_epi32(0xff00ff), gMask = _mm256_set1_epi32(0xff00);
    const __m256i full = _mm256_set1_epi32(255);
    const __m256i top = _mm256_set1_epi32(static_cast<int>(0xff000000u)), zero = _mm256_setzero_si256();
    __m256i allOpaque = _mm256_set1_epi32(-1);
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        const __m256i t = Fetch(in, width, columns + k);
        const __m256i sa = _mm256_srli_epi32(t, 24);
        const __m256i opaque = _mm256_cmpeq_epi32(sa, full);
        // Noted before the early exits, so a skipped clear group still makes the row not opaque.
        allOpaque = _mm256_and_si256(allOpaque, opaque);
        const __m256i clear = _mm256_cmpeq_epi32(sa, zero);
        if (_mm256_movemask_epi8(clear) == -1) continue;
        const __m256i src = ToSurfaceOrder(t);
        const __m256i asOpaque = _mm256_or_si256(src, top);
        auto* at = reinterpret_cast<__m256i*>(out + k);
        if (_mm256_movemask_epi8(opaque) == -1) {  // what is under them does not matter
            _mm256_storeu_si256(at, asOpaque);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(at);
        const __m256i drb = _mm256_and_si256(d, rbMask), dg = _mm256_and_si256(d, gMask);
        // Red and blue share one multiply. A channel is d + ((s - d) * alpha >> 8): 200 over 100
        // at alpha 128 gives 100 + 50 = 150. A negative difference wraps, and the mask cuts off
        // what spills outside the two channels.
        const __m256i rb = _mm256_and_si256(
            _mm256_add_epi32(drb, _mm256_srli_epi32(
                                      _mm256_mullo_epi32(_mm256_sub_epi32(_mm256_and_si256(src, rbMask), drb), sa), 8)),
            rbMask);
        const __m256i g = _mm256_and_si256(
            _mm256_add_epi32(
                dg, _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(_mm256_and_si256(src, gMask), dg), sa), 8)),
            gMask);
        const __m256i a = _mm256_add_epi32(
            sa, _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(d, 24), _mm256_sub_epi32(full, sa)), 8));
        __m256i result = _mm256_or_si256(_mm256_or_si256(rb, g), _mm256_slli_epi32(a, 24));
        // The shift by eight falls short at both ends: 200 over 100 at alpha 255 would give 199,
        // and a clear texel over alpha 255 would leave 254. So opaque lanes take the texel and
        // clear lanes keep the surface.
        result = _mm256_blendv_epi8(result, asOpaque, opaque);
        result = _mm256_blendv_epi8(result, d, clear);
        _mm256_storeu_si256(at, result);
    }
    const bool opaque = _mm256_movemask_epi8(allOpaque) == -1;
    const Modulation none;
    // Tail stands first in the && because it draws: behind a false `opaque` it would be skipped
    // and the last pixels lost.
    return Tail(out, in, columns, k, count,
                [&](const uint8_t* s, uint32_t d) { return PixelBlend::OverPlain(s, d, none); }) &&
           opaque;
}

// x / 255 rounded down for a product of two bytes, in sixteen-bit lanes: as
// SoftwareStretch::DivideBy255, the high half of x * 0x8081 shifted right by seven.
__attribute__((target("avx2"))) inline __m256i Divide255Words(__m256i x) {
    // The largest product, 65025, gives 32640 in the high half and 255 after the shift. The
    // constant is negative as a short, but this multiply reads its bits as unsigned.
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

// PixelBlend::Over on four pixels whose channels are sixteen-bit lanes in the surface's order
// (blue, green, red, alpha): modulate by `mod`, premultiply by alpha, then add what shows of `d`.
__attribute__((target("avx2"))) inline __m256i OverWords(__m256i s, __m256i d, __m256i mod) {
    const __m256i alphaLane = _mm256_set1_epi64x(static_cast<long long>(0xffff000000000000ull));
    // With no tint, 200 at alpha 128 stays 200 here and becomes 100 when premultiplied; over 50 it
    // gains 127 * 50 / 255 = 24 and ends at 124.
    s = Divide255Words(_mm256_mullo_epi16(s, mod));
    // Each pixel's alpha in all four of its lanes; its alpha lane is multiplied by 255 instead,
    // which the divide gives back unchanged.
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
    s = Divide255Words(_mm256_mullo_epi16(s, _mm256_blendv_epi8(alpha, _mm256_set1_epi16(255), alphaLane)));
    const __m256i left = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    // The first term is at most alpha and the second at most 255 - alpha, so the sum fits a byte.
    return _mm256_add_epi16(s, Divide255Words(_mm256_mullo_epi16(left, d)));
}

__attribute__((target("avx2"))) bool OverRowAvx2(uint32_t* out, const uint8_t* in, int width, const int* columns,
                                                 int count, const Modulation& m, uint32_t keep) {
    const __m256i full = _mm256_set1_epi32(255), zero = _mm256_setzero_si256();
    const short ma = static_cast<short>(m.alpha ? m.a : 255);
    const __m256i mod = _mm256_setr_epi16(
        static_cast<short>(m.b), static_cast<short>(m.g), static_cast<short>(m.r), ma, static_cast<short>(m.b),
        static_cast<short>(m.g), static_cast<short>(m.r), ma, static_cast<short>(m.b), static_cast<short>(m.g),
        static_cast<short>(m.r), ma, static_cast<short>(m.b), static_cast<short>(m.g), static_cast<short>(m.r), ma);
    const __m256i kept = _mm256_set1_epi32(static_cast<int>(keep));
    __m256i allOpaque = _mm256_set1_epi32(-1);
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        const __m256i t = Fetch(in, width, columns + k);
        const __m256i sa = _mm256_srli_epi32(t, 24);
        allOpaque = _mm256_and_si256(allOpaque, _mm256_cmpeq_epi32(sa, full));
        const __m256i clear = _mm256_cmpeq_epi32(sa, zero);
        if (_mm256_movemask_epi8(clear) == -1) continue;
        const __m256i s = ToSurfaceOrder(t);
        auto* at = reinterpret_cast<__m256i*>(out + k);
        // Alpha modulation can make an opaque texel see-through, so this shortcut needs m.alpha
        // off.
        if (!m.alpha && _mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, full)) == -1) {
            // Opaque: only the tint is left of the blend (alpha 255 comes back from its divide).
            const __m256i low = Divide255Words(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), mod));
            const __m256i high = Divide255Words(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), mod));
            _mm256_storeu_si256(at, _mm256_and_si256(_mm256_packus_epi16(low, high), kept));
            continue;
        }
        const __m256i d = _mm256_loadu_si256(at);
        // The unpacks work within 128-bit halves: low holds pixels 0, 1, 4, 5 and high 2, 3, 6, 7.
        // The pack works the same way, which puts them back in order.
        const __m256i low = OverWords(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), mod);
        const __m256i high = OverWords(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), mod);
        const __m256i result = _mm256_and_si256(_mm256_packus_epi16(low, high), kept);
        // Clear lanes are restored after `keep` is applied, so they hold on to the bits it would
        // remove, as in Tail.
        _mm256_storeu_si256(at, _mm256_blendv_epi8(result, d, clear));
    }
    // With alpha modulation the row is reported as not opaque, whatever its texels hold.
    const bool opaque = !m.alpha && _mm256_movemask_epi8(allOpaque) == -1;
    return Tail(out, in, columns, k, count,
                [&](const uint8_t* s, uint32_t d) { return PixelBlend::Over(s, d, m) & keep; }) &&
           opaque;
}

// PixelBlend::OverSameOrder on four pixels in sixteen-bit lanes: each channel
// (s * weight >> 8) + (d * (255 - alpha) >> 8), where the alpha lane's weight is 255.
__attribute__((target("avx2"))) inline __m256i SameOrderWords(__m256i s, __m256i d) {
    const __m256i alphaLane = _mm256_set1_epi64x(static_cast<long long>(0xffff000000000000ull));
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
    const __m256i weight = _mm256_blendv_epi8(alpha, _mm256_set1_epi16(255), alphaLane);
    const __m256i left = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    // 200 at alpha 128 over 50 gives 100 + 24 = 124. The alpha lane rounds down twice: 128 over
    // 255 gives 127 + 126 = 253.
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, weight), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(d, left), 8));
}

__attribute__((target("avx2"))) void SameOrderRowAvx2(uint32_t* out, const uint8_t* in, int width, const int* columns,
                                                      int count) {
    const __m256i full = _mm256_set1_epi32(255), zero = _mm256_setzero_si256();
    const __m256i top = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        const __m256i t = Fetch(in, width, columns + k);
        const __m256i sa = _mm256_srli_epi32(t, 24);
        const __m256i clear = _mm256_cmpeq_epi32(sa, zero), opaque = _mm256_cmpeq_epi32(sa, full);
        if (_mm256_movemask_epi8(clear) == -1) continue;
        const __m256i s = ToSurfaceOrder(t);
        auto* at = reinterpret_cast<__m256i*>(out + k);
        if (_mm256_movemask_epi8(opaque) == -1) {
            _mm256_storeu_si256(at, _mm256_or_si256(s, top));
            continue;
        }
        const __m256i d = _mm256_loadu_si256(at);
        const __m256i low = SameOrderWords(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
        const __m256i high = SameOrderWords(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
        __m256i result = _mm256_packus_epi16(low, high);
        // At alpha 255 the shift would turn 200 into 199, so opaque lanes take the texel itself.
        result = _mm256_blendv_epi8(result, s, opaque);
        _mm256_storeu_si256(at, _mm256_blendv_epi8(result, d, clear));
    }
    const Modulation none;
    Tail(out, in, columns, k, count,
         [&](const uint8_t* s, uint32_t d) { return PixelBlend::OverSameOrder(s, d, none); });
}
#endif
}  // namespace

bool VectorBlend::Available() {
#ifdef TUVO_VECTOR_BLEND
    // The switch cannot turn on what the processor lacks. Relaxed order is enough, as no other
    // data is passed along with the flag.
    return HasAvx2() && enabled.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

// Returns the previous setting, so a caller can put it back afterwards.
bool VectorBlend::SetEnabled(bool on) { return enabled.exchange(on); }

bool VectorBlend::PlainRow(uint32_t* out, const uint8_t* in, int width, const int* columns, int count) {
#ifdef TUVO_VECTOR_BLEND
    if (Available()) return PlainRowAvx2(out, in, width, columns, count);
#endif
    const Modulation none;
    // Starting at 0 sends the whole row through the scalar blend.
    return Tail(out, in, columns, 0, count,
                [&](const uint8_t* s, uint32_t d) { return PixelBlend::OverPlain(s, d, none); });
}

void VectorBlend::SameOrderRow(uint32_t* out, const uint8_t* in, int width, const int* columns, int count) {
#ifdef TUVO_VECTOR_BLEND
    if (Available()) return SameOrderRowAvx2(out, in, width, columns, count);
#endif
    const Modulation none;
    Tail(out, in, columns, 0, count,
         [&](const uint8_t* s, uint32_t d) { return PixelBlend::OverSameOrder(s, d, none); });
}

bool VectorBlend::OverRow(uint32_t* out, const uint8_t* in, int width, const int* columns, int count,
                          const Modulation& m, uint32_t keep) {
#ifdef TUVO_VECTOR_BLEND
    if (Available()) return OverRowAvx2(out, in, width, columns, count, m, keep);
#endif
    const bool opaque = Tail(out, in, columns, 0, count,
                             [&](const uint8_t* s, uint32_t d) { return PixelBlend::Over(s, d, m) & keep; });
    // Tail has drawn the row by now; m.alpha changes the answer, not the pixels.
    return opaque && !m.alpha;
}

}  // namespace Engine
