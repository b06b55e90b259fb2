/*
 * Blends one row of R G B A texels over 0xAARRGGBB pixels, where pixel k takes the texel at
 * columns[k]. PlainRow blends the texels as they are; OverRow first applies a modulation and masks
 * the result with `keep`. With AVX2 at hand and enabled, both work on groups of eight and leave
 * the remainder to Tail, which otherwise does the whole row through PixelBlend. The result says
 * whether the source was opaque throughout, for OverRow also that no alpha modulation applied.
 */
#include "engine/render/VectorBlend.h"

#include <atomic>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TUVO_VECTOR_BLEND 1
#include <immintrin.h>
#endif

namespace Engine {
namespace {
std::atomic<bool> enabled{true};

// The pixels past the last whole group of eight, one at a time. Returns whether all were opaque.
template <typename Blend>
bool Tail(uint32_t* out, const uint8_t* in, const int* columns, int from, int count, Blend blend) {
    // An empty range counts as opaque. One texel below 255 settles the answer, but the loop goes
    // on because the rest must still be drawn.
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

// x / 255 rounded down for products of two bytes, as SoftwareStretch::DivideBy255.
__attribute__((target("avx2"))) inline __m256i Divide255(__m256i x) {
    // 0x8081 / 2^23 is just above 1/255: 254 gives 0, 255 gives 1 and 255 * 255 gives 255. That
    // largest product times 0x8081 is 2139127425, so it still fits a 32-bit lane.
    return _mm256_srli_epi32(_mm256_mullo_epi32(x, _mm256_set1_epi32(0x8081)), 23);
}

// One channel, at bit `shift`, of a source over `d`, of which `left` (255 - alpha) shows through.
template <int shift>
__attribute__((target("avx2"))) inline __m256i Over(__m256i s, __m256i d, __m256i left) {
    const __m256i dc = _mm256_and_si256(_mm256_srli_epi32(d, shift), _mm256_set1_epi32(0xff));
    // `s` is already multiplied by its alpha, so the sum stays within 255 and cannot carry into
    // the next channel. White at alpha 128 over 200: 128 + 127 * 200 / 255 = 128 + 99 = 227.
    return _mm256_slli_epi32(_mm256_add_epi32(s, Divide255(_mm256_mullo_epi32(left, dc))), shift);
}

// Texels columns[0..7] of the row `in` (of `width` texels). A magnified copy's eight steps lie
// within eight neighbouring texels: one load and a shuffle then do what a gather does, faster.
__attribute__((target("avx2"))) inline __m256i Fetch(const uint8_t* in, int width, const int* columns) {
    const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns));
    const int first = columns[0];
    const __m256i offset = _mm256_sub_epi32(index, _mm256_set1_epi32(first));
    // The comparison is unsigned, so a column left of the first wraps to a huge offset and fails
    // it too. Columns 10 10 11 11 12 12 13 13 give offsets 0 0 1 1 2 2 3 3 and pass. The load
    // takes eight whole texels, hence the check against `width` below, without which it could run
    // past the row's end.
    const bool near =
        _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_min_epu32(offset, _mm256_set1_epi32(7)), offset)) == -1;
    if (near && first + 8 <= width)
        return _mm256_permutevar8x32_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + static_cast<size_t>(first) * 4)), offset);
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(in), index, 4);
}

__attribute__((target("avx2"))) bool PlainRowAvx2(uint32_t* out, const uint8_t* in, int width, const int* columns,
                                                  int count) {
    const __m256i byte = _mm256_set1_epi32(0xff), rbMask = _mm256_set1_epi32(0xff00ff);
    const __m256i gMask = _mm256_set1_epi32(0xff00), full = _mm256_set1_epi32(255);
    const __m256i top = _mm256_set1_epi32(static_cast<int>(0xff000000u)), zero = _mm256_setzero_si256();
    __m256i allOpaque = _mm256_set1_epi32(-1);
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        const __m256i t = Fetch(in, width, columns + k);
        const __m256i sa = _mm256_srli_epi32(t, 24);
        const __m256i opaque = _mm256_cmpeq_epi32(sa, full);
        allOpaque = _mm256_and_si256(allOpaque, opaque);
        const __m256i clear = _mm256_cmpeq_epi32(sa, zero);
        // Comes after allOpaque is updated: a skipped group must still make the row count as not
        // opaque.
        if (_mm256_movemask_epi8(clear) == -1) continue;
        // R G B A bytes in memory to 0x00RRGGBB.
        const __m256i src = _mm256_or_si256(
            _mm256_or_si256(_mm256_slli_epi32(_mm256_and_si256(t, byte), 16), _mm256_and_si256(t, gMask)),
            _mm256_and_si256(_mm256_srli_epi32(t, 16), byte));
        auto* at = reinterpret_cast<__m256i*>(out + k);
        const __m256i d = _mm256_loadu_si256(at);
        const __m256i drb = _mm256_and_si256(d, rbMask), dg = _mm256_and_si256(d, gMask);
        // Red and blue share one multiplication because eight free bits lie above each; green goes
        // separately. The mask removes the fractions and whatever spills between channels.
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
        // Shifting by 8 divides by 256, so alpha 255 would turn a source of 200 over 0 into 199.
        // Opaque lanes therefore take the source itself, with alpha set to 255.
        result = _mm256_blendv_epi8(result, _mm256_or_si256(src, top), opaque);
        // Clear lanes get the old pixel back whole: the alpha formula would have lowered a
        // destination alpha of 255 to 254.
        result = _mm256_blendv_epi8(result, d, clear);
        _mm256_storeu_si256(at, result);
    }
    const bool opaque = _mm256_movemask_epi8(allOpaque) == -1;
    const Modulation none;
    // Tail stands left of && on purpose: the other way round, a group that was not opaque would
    // short-circuit it and leave the last pixels undrawn.
    return Tail(out, in, columns, k, count,
                [&](const uint8_t* s, uint32_t d) { return PixelBlend::OverPlain(s, d, none); }) &&
           opaque;
}

__attribute__((target("avx2"))) bool OverRowAvx2(uint32_t* out, const uint8_t* in, int width, const int* columns,
                                                 int count, const Modulation& m, uint32_t keep) {
    const __m256i byte = _mm256_set1_epi32(0xff), full = _mm256_set1_epi32(255), zero = _mm256_setzero_si256();
    const __m256i mr = _mm256_set1_epi32(static_cast<int>(m.r)), mg = _mm256_set1_epi32(static_cast<int>(m.g));
    const __m256i mb = _mm256_set1_epi32(static_cast<int>(m.b)), ma = _mm256_set1_epi32(static_cast<int>(m.a));
    const __m256i kept = _mm256_set1_epi32(static_cast<int>(keep));
    __m256i allOpaque = _mm256_set1_epi32(-1);
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        const __m256i t = Fetch(in, width, columns + k);
        __m256i sa = _mm256_srli_epi32(t, 24);
        // Opacity and clearness are judged on the texel's own alpha, before modulation; the return
        // value accounts for m.alpha separately.
        allOpaque = _mm256_and_si256(allOpaque, _mm256_cmpeq_epi32(sa, full));
        const __m256i clear = _mm256_cmpeq_epi32(sa, zero);
        if (_mm256_movemask_epi8(clear) == -1) continue;
        __m256i sr = _mm256_and_si256(t, byte), sg = _mm256_and_si256(_mm256_srli_epi32(t, 8), byte);
        __m256i sb = _mm256_and_si256(_mm256_srli_epi32(t, 16), byte);
        if (m.colour) {
            sr = Divide255(_mm256_mullo_epi32(sr, mr));
            sg = Divide255(_mm256_mullo_epi32(sg, mg));
            sb = Divide255(_mm256_mullo_epi32(sb, mb));
        }
        // Must precede the colour products below, which need the modulated alpha.
        if (m.alpha) sa = Divide255(_mm256_mullo_epi32(sa, ma));
        // Multiplying by an alpha of 255 and dividing by 255 gives the byte back.
        sr = Divide255(_mm256_mullo_epi32(sr, sa));
        sg = Divide255(_mm256_mullo_epi32(sg, sa));
        sb = Divide255(_mm256_mullo_epi32(sb, sa));
        auto* at = reinterpret_cast<__m256i*>(out + k);
        const __m256i d = _mm256_loadu_si256(at);
        const __m256i left = _mm256_sub_epi32(full, sa);
        __m256i result = _mm256_or_si256(_mm256_or_si256(Over<24>(sa, d, left), Over<16>(sr, d, left)),
                                         _mm256_or_si256(Over<8>(sg, d, left), Over<0>(sb, d, left)));
        // `keep` applies to blended pixels only; lanes with a clear texel keep all bits of the old
        // pixel, as in Tail.
        result = _mm256_and_si256(result, kept);
        _mm256_storeu_si256(at, _mm256_blendv_epi8(result, d, clear));
    }
    const bool opaque = !m.alpha && _mm256_movemask_epi8(allOpaque) == -1;
    return Tail(out, in, columns, k, count,
                [&](const uint8_t* s, uint32_t d) { return PixelBlend::Over(s, d, m) & keep; }) &&
           opaque;
}
#endif
}  // namespace

bool VectorBlend::Available() {
#ifdef TUVO_VECTOR_BLEND
    // The processor check comes first, so SetEnabled(true) cannot lead to AVX2 instructions on a
    // machine without them.
    return HasAvx2() && enabled.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

bool VectorBlend::SetEnabled(bool on) { return enabled.exchange(on); }

bool VectorBlend::PlainRow(uint32_t* out, const uint8_t* in, int width, const int* columns, int count) {
#ifdef TUVO_VECTOR_BLEND
    if (Available()) return PlainRowAvx2(out, in, width, columns, count);
#endif
    const Modulation none;
    return Tail(out, in, columns, 0, count,
                [&](const uint8_t* s, uint32_t d) { return PixelBlend::OverPlain(s, d, none); });
}

bool VectorBlend::OverRow(uint32_t* out, const uint8_t* in, int width, const int* columns, int count,
                          const Modulation& m, uint32_t keep) {
#ifdef TUVO_VECTOR_BLEND
    if (Available()) return OverRowAvx2(out, in, width, columns, count, m, keep);
#endif
    const bool opaque = Tail(out, in, columns, 0, count,
                             [&](const uint8_t* s, uint32_t d) { return PixelBlend::Over(s, d, m) & keep; });
    return opaque && !m.alpha;
}

}  // namespace Engine
