/*
 * Synthesises the sound effects, the voice clips and the music loops as float samples and hands
 * them to Output::Wav. A clip starts as a Silence buffer of fixed length, Note and NoiseBurst add
 * sound into it, and Finish sets the level last, since anything added later would upset the peak.
 * Helpers such as Arp, Rub, Drop and Music bundle these steps, and GenerateSounds calls them or
 * mixes one-off clips in place. The noise comes from seeded generators, so the result depends only
 * on the code and its tables.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Groups.h"
#include "tables/ArtCatalog.h"

using namespace TuvoCore;

namespace Art {

using namespace ArtCatalog;

namespace {

// The Wav calls below leave the rate at its default of 44100, so this value must match that
// default or pitch and length would shift.
constexpr int kRate = 44100;
constexpr float kTau = 6.2831853f;
using Buffer = std::vector<float>;

// Deterministic noise so that every build makes the same files.
struct Noise {
    // The bare state lets callers seed a generator by brace initialisation, as Rub and Drop do.
    uint32_t state = 0x1234567u;
    float Next() {
        // The unsigned multiplication wraps at 32 bits, which the generator relies on.
        state = state * 1664525u + 1013904223u;
        // Dropping eight bits leaves 24, which a float holds exactly. Dividing by 2 to the 23rd
        // gives 0 up to just under 2, so the result runs from -1 to just under 1.
        return float(state >> 8) / float(1u << 23) - 1.0f;
    }
};

Buffer Silence(float secs) { return Buffer(size_t(secs * kRate), 0.0f); }

// Adds a note: sine partials with an attack and an exponential decay; `wrap` keeps loops seamless.
void Note(Buffer& b, float start, float freq, float dur, float amp, float decay, const std::vector<float>& partials,
          bool wrap = false, float sweep = 0.0f, float fm = 0.0f) {
    const size_t n = size_t(dur * kRate), s0 = size_t(start * kRate);
    float phase = 0, mphase = 0;
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        // sweep is the relative change in pitch reached at the end of the note: -0.4 ends at 60%
        // of freq, 1.2 at 220%.
        const float f = freq * (1.0f + sweep * t / dur);
        // The phase is summed sample by sample because the pitch may move; computing it as
        // frequency times time would sweep further than asked.
        phase += kTau * f / kRate;
        mphase += kTau * f * 2.0f / kRate;
        // Three factors shape the loudness: a 6 ms rise, the exponential decay and a straight fall
        // over the last 10 ms. Both ends therefore sit near zero and the note does not click.
        const float env = std::min(1.0f, t / 0.006f) * std::exp(-t * decay) * std::min(1.0f, (dur - t) / 0.01f);
        float v = 0;
        for (size_t p = 0; p < partials.size(); ++p)
            v += partials[p] * std::sin(phase * float(p + 1) + fm * std::sin(mphase));
        size_t at = s0 + i;
        // With wrap, a tail that runs past the end is added to the start of the loop, so b must
        // not be empty. Without it the test below drops those samples.
        if (wrap) at %= b.size();
        if (at < b.size()) b[at] += amp * env * v;
    }
}

void NoiseBurst(Buffer& b, float start, float dur, float amp, float decay, float lowpass, Noise& rng) {
    const size_t n = size_t(dur * kRate), s0 = size_t(start * kRate);
    float lp = 0;
    // A burst that runs past the buffer stops there, which also means it draws fewer numbers from
    // the shared generator.
    for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
        const float t = float(i) / kRate;
        // A one-pole low-pass filter: each sample moves by the fraction lowpass towards the new
        // noise value. Near 1 the hiss stays bright, while 0.05 leaves a dull rumble.
        lp += lowpass * (rng.Next() - lp);
        const float env = std::min(1.0f, t / 0.004f) * std::exp(-t * decay) * std::min(1.0f, (dur - t) / 0.01f);
        b[s0 + i] += amp * env * lp;
    }
}

// Peak to -2 dB, with short fades so the clip starts and ends at rest.
Buffer Finish(Buffer b, bool fades = true) {
    // The tiny starting peak keeps a silent buffer from dividing by zero. Otherwise a peak of 1.58
    // gives a factor of 0.5.
    float peak = 1e-6f;
    for (float v : b) peak = std::max(peak, std::fabs(v));
    const float k = 0.79f / peak;
    for (float& v : b) v *= k;
    if (fades) {
        // The fades last 3 and 12 ms, 132 and 529 samples, but at most a quarter of the clip, so
        // they cannot overlap in a very short one. An empty buffer makes both zero and the loops
        // do not run.
        const size_t in = std::min(b.size() / 4, size_t(0.003f * kRate)),
                     out = std::min(b.size() / 4, size_t(0.012f * kRate));
        for (size_t i = 0; i < in; ++i) b[i] *= float(i) / float(in);
        for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= float(i) / float(out);
    }
    return b;
}

// Note 69 is 440 Hz and twelve steps double the frequency, so 81 gives 880 Hz. Fractions are fine,
// and Giggle uses them.
float Midi(float m) { return 440.0f * std::pow(2.0f, (m - 69.0f) / 12.0f); }
const std::vector<float> kPluck = {1.0f, 0.35f, 0.12f};
// The position in the list is the harmonic, so the zeros leave this tone with the first, third and
// fifth.
const std::vector<float> kBell = {1.0f, 0.0f, 0.3f, 0.0f, 0.15f};
const std::vector<float> kPure = {1.0f};

Buffer Arp(const std::vector<float>& midi, float step, float dur, float decay, const std::vector<float>& partials) {
    // The last note starts at step times one less than the count, so the buffer is one step longer
    // than needed. Three notes at 0.08 s lasting 0.25 s end at 0.41 s in a 0.49 s clip.
    Buffer b = Silence(step * float(midi.size()) + dur);
    for (size_t i = 0; i < midi.size(); ++i) Note(b, step * float(i), Midi(midi[i]), dur, 0.5f, decay, partials);
    return Finish(b);
}

// variant picks the noise seed and quickens the decay, base is the filter strength, and rate is
// the number of loudness swells per second.
Buffer Rub(int variant, float base, float rate) {
    Noise rng{uint32_t(77 + variant)};
    Buffer b = Silence(0.45f);
    // Strokes start every 0.14 s and last 0.16 s, so they overlap slightly; the third ends at 0.44
    // s, just inside the buffer.
    for (int i = 0; i < 3; ++i) NoiseBurst(b, i * 0.14f, 0.16f, 0.6f, 10 + variant * 3.0f, base, rng);
    // The gain swings between 0.2 and 1, so the rub pulses without falling silent.
    for (size_t i = 0; i < b.size(); ++i) b[i] *= 0.6f + 0.4f * std::sin(kTau * rate * float(i) / kRate);
    return Finish(b);
}

Buffer Sparkle(int seed) {
    Buffer b = Silence(0.7f);
    // Multiplying by 7 modulo 12 gives seven different notes within one octave: seed 1 plays 89,
    // 84, 91, 86, 93, 88, 95. The last note runs 0.02 s past the buffer and is cut, and the fade
    // in Finish brings the end to rest.
    for (int i = 0; i < 7; ++i)
        Note(b, i * 0.07f, Midi(84 + float((seed * 5 + i * 7) % 12)), 0.3f, 0.3f, 12, kBell, false, 0, 0.6f);
    return Finish(b);
}

Buffer Drop(float freq, float noiseAmt, int seed) {
    Noise rng{uint32_t(seed)};
    Buffer b = Silence(0.35f);
    Note(b, 0, freq, 0.3f, 0.8f, 14, kPluck, false, -0.4f);
    NoiseBurst(b, 0, 0.12f, noiseAmt, 30, 0.2f, rng);
    return Finish(b);
}

Buffer Voice() {
    // A friendly "tu-vo!" made of two vowel-like tones with a small pitch lift.
    Buffer b = Silence(0.9f);
    // Each triple is start, note and duration; the second tone is five semitones higher and begins
    // 0.02 s after the first ends.
    for (auto [t, m, d] : {std::tuple{0.0f, 67.0f, 0.28f}, {0.3f, 72.0f, 0.5f}}) {
        Note(b, t, Midi(m), d, 0.6f, 3, {1.0f, 0.6f, 0.45f, 0.2f, 0.1f}, false, 0.06f, 0.4f);
    }
    Note(b, 0.55f, Midi(84), 0.3f, 0.15f, 8, kBell);
    return Finish(b);
}

// Her giggle: short bright "hee" syllables stepping down, with a little vibrato.
Buffer Giggle(float top, int syllables, float gap) {
    Buffer b = Silence(gap * float(syllables) + 0.25f);
    const std::vector<float> vowel = {1.0f, 0.5f, 0.55f, 0.25f, 0.12f};
    // Each syllable is 1.5 semitones lower and fills 85% of the gap, which leaves a short breath
    // before the next. From 84, four syllables run 84, 82.5, 81, 79.5.
    for (int i = 0; i < syllables; ++i)
        Note(b, gap * float(i), Midi(top - 1.5f * float(i)), gap * 0.85f, 0.6f, 9, vowel, false, -0.08f, 0.5f);
    return Finish(b);
}

// An admiring "ooh": one round vowel that lifts and falls.
Buffer Ooh() {
    Buffer b = Silence(0.75f);
    Note(b, 0, Midi(70), 0.36f, 0.6f, 2, {1.0f, 0.35f, 0.1f}, false, 0.12f, 0.25f);
    // Starts 0.02 s before the first tone ends, so the two blend into one vowel.
    Note(b, 0.34f, Midi(72), 0.38f, 0.6f, 4, {1.0f, 0.35f, 0.1f}, false, -0.2f, 0.25f);
    return Finish(b);
}

// chords needs at least four entries, one root note per bar. melody holds one entry per half beat,
// with a negative number for a rest, so 32 entries fill the loop and 16 leave its second half to
// the accompaniment.
Buffer Music(const std::vector<int>& chords, const std::vector<int>& melody, float bpm, float brightness) {
    const float beat = 60.0f / bpm;
    Buffer b = Silence(beat * 16);  // four bars of four beats
    for (int bar = 0; bar < 4; ++bar) {
        const float root = float(chords[size_t(bar)]);
        Note(b, bar * 4 * beat, Midi(root - 12), beat * 3.8f, 0.45f, 1.2f, kPure, true);
        for (int i = 0; i < 8; ++i) {  // gentle arpeggio
            // Plays the root, third, fifth and octave of a major chord, twice per bar: root 60
            // gives 60, 64, 67, 72.
            const float m = root + float((i % 4 == 0) ? 0 : (i % 4 == 1) ? 4 : (i % 4 == 2) ? 7 : 12);
            Note(b, (bar * 4 + i * 0.5f) * beat, Midi(m), beat * 0.9f, 0.16f, 5, kPluck, true);
        }
    }
    for (size_t i = 0; i < melody.size(); ++i) {
        if (melody[i] < 0) continue;
        Note(b, float(i) * beat * 0.5f, Midi(float(melody[i])), beat * 0.8f, 0.28f * brightness, 4, kBell, true, 0,
             0.3f);
    }
    // No fades here, because they would leave a dip where the loop joins.
    return Finish(b, false);
}

}  // namespace

void GenerateSounds(Output& out, const Context&) {
    const std::string core = std::string(kCoreSoundFolder) + "/";
    const std::string game = std::string(kGameSoundFolder) + "/";
    // The one-off clips below share this generator in call order, so adding or moving a burst
    // changes the noise of the later ones. Rub and Drop seed their own.
    Noise rng;
    // Company splash.
    {
        Buffer b = Silence(0.8f);
        for (int i = 0; i < 4; ++i) {
            Note(b, i * 0.14f, Midi(60 + i * 5.0f), 0.2f, 0.6f, 18, {1.0f, 0.5f, 0.3f});
            NoiseBurst(b, i * 0.14f, 0.05f, 0.4f, 60, 0.5f, rng);
        }
        out.Wav(core + "01_Cubes", Finish(b));
    }
    {
        Buffer b = Silence(0.7f);
        Note(b, 0, Midi(76), 0.6f, 0.8f, 2.5f, {1.0f, 0.5f, 0.35f, 0.2f}, false, -0.3f, 0.8f);
        out.Wav(core + "02_Meow", Finish(b));
    }
    out.Wav(core + "02_LogoMusic",
            Music({60, 65, 67, 60}, {72, 76, 79, -1, 77, 76, 74, -1, 72, 74, 76, 79, 84, -1, -1, -1}, 160, 1.0f));
    out.Wav(core + "03_Blink", Arp({88, 93}, 0.05f, 0.15f, 20, kBell));
    {
        Buffer b = Silence(0.5f);
        Note(b, 0, Midi(60), 0.45f, 0.7f, 4, kPluck, false, 1.2f);
        NoiseBurst(b, 0, 0.3f, 0.2f, 8, 0.05f, rng);
        out.Wav(core + "04_Leap", Finish(b));
    }
    out.Wav(core + "05_KittenPeeks", Arp({79, 84, 88}, 0.08f, 0.25f, 10, kPluck));
    out.Wav(core + "06_LogoBells", Arp({84, 88, 91, 96}, 0.1f, 0.8f, 4, kBell));
    out.Wav(core + "TUVO_Voice_8", Voice());
    // The game's effects.
    out.Wav(game + Sounds::kTap, Arp({79}, 0.0f, 0.12f, 30, kPluck));
    out.Wav(game + Sounds::kCharacterPick, Arp({72, 76, 79, 84}, 0.06f, 0.3f, 9, kBell));
    out.Wav(game + Sounds::kThumbAppear, Arp({76, 83}, 0.05f, 0.18f, 18, kPluck));
    out.Wav(game + Sounds::kItemPickUp, Arp({83, 76}, 0.05f, 0.16f, 18, kPluck));
    {
        Buffer b = Silence(0.4f);
        NoiseBurst(b, 0, 0.38f, 0.8f, 6, 0.08f, rng);
        out.Wav(game + Sounds::kCategoryChange, Finish(b));
    }
    out.Wav(game + Sounds::kWindowOpen, Arp({67, 71, 74, 79}, 0.04f, 0.25f, 10, kPluck));
    out.Wav(game + Sounds::kWindowClose, Arp({79, 74, 71, 67}, 0.04f, 0.25f, 10, kPluck));
    out.Wav(game + Sounds::kGatePopUp, Arp({72, 79}, 0.08f, 0.3f, 8, kBell));
    out.Wav(game + Sounds::kGateHide, Arp({79, 72}, 0.08f, 0.3f, 8, kBell));
    {
        Buffer b = Silence(0.35f);
        NoiseBurst(b, 0, 0.06f, 0.9f, 40, 0.7f, rng);
        NoiseBurst(b, 0.12f, 0.1f, 0.7f, 30, 0.5f, rng);
        out.Wav(game + Sounds::kCameraShutter, Finish(b));
    }
    out.Wav(game + Sounds::kTick, Arp({84, 91}, 0.07f, 0.4f, 7, kBell));
    {
        Buffer b = Silence(0.35f);
        Note(b, 0, Midi(67), 0.33f, 0.5f, 5, kPure, false, 0.8f);
        out.Wav(game + Sounds::kZoom, Finish(b));
    }
    // The offsets 0, 5, 9 and 13 in these four loops give each tool its own run of variants, hence
    // its own seeds and decay. A tool that outgrows its run would share them with the next.
    for (size_t i = 0; i < Sounds::kBrushRub.size(); ++i)
        out.Wav(game + Sounds::kBrushRub[i], Rub(int(i), 0.05f + 0.02f * float(i), 7));
    for (size_t i = 0; i < Sounds::kLipstickRub.size(); ++i)
        out.Wav(game + Sounds::kLipstickRub[i], Rub(int(i) + 5, 0.12f, 11));
    for (size_t i = 0; i < Sounds::kMascaraRub.size(); ++i)
        out.Wav(game + Sounds::kMascaraRub[i], Rub(int(i) + 9, 0.25f, 16));
    for (size_t i = 0; i < Sounds::kSpongeRub.size(); ++i)
        out.Wav(game + Sounds::kSpongeRub[i], Rub(int(i) + 13, 0.03f, 5));
    // Each variant sits three semitones above the one before and has its own noise seed, so
    // repeated drops differ.
    for (size_t i = 0; i < Sounds::kClothDrop.size(); ++i)
        out.Wav(game + Sounds::kClothDrop[i], Drop(Midi(55 + 3.0f * float(i)), 0.6f, 20 + int(i)));
    for (size_t i = 0; i < Sounds::kAccessoryDrop.size(); ++i)
        out.Wav(game + Sounds::kAccessoryDrop[i], Arp({88 + 3.0f * float(i), 95}, 0.05f, 0.35f, 10, kBell));
    out.Wav(game + Sounds::kHairDrop[0], Drop(Midi(64), 0.4f, 31));
    for (size_t i = 0; i < Sounds::kSparkle.size(); ++i) out.Wav(game + Sounds::kSparkle[i], Sparkle(int(i)));
    out.Wav(game + Sounds::kCelebrate[0], Arp({72, 76, 79, 84, 88, 91, 96}, 0.08f, 0.6f, 4, kBell));
    out.Wav(game + Sounds::kCelebrate[1], Arp({67, 72, 76, 72, 76, 79, 84}, 0.1f, 0.5f, 5, kPluck));
    out.Wav(game + Sounds::kCelebrate[2], Arp({79, 84, 88, 91, 88, 91, 96, 100}, 0.07f, 0.5f, 5, kBell));
    out.Wav(game + Sounds::kGirlHappy[0], Giggle(84, 4, 0.11f));
    out.Wav(game + Sounds::kGirlHappy[1], Giggle(86, 3, 0.13f));
    out.Wav(game + Sounds::kGirlHappy[2], Ooh());
    // Music loops, one per scene.
    out.Wav(kMusic[0].clipPath,
            Music({60, 65, 67, 65}, {72, -1, 76, 74, 72, -1, 67, -1, 69, 72, 74, -1, 72, -1, -1, -1,
                                     76, -1, 79, 77, 76, -1, 72, -1, 74, 72, 69, -1, 72, -1, -1, -1},
                  112, 1.0f));
    out.Wav(kMusic[1].clipPath,
            Music({62, 67, 69, 67}, {74, 78, 81, -1, 79, 78, 76, -1, 74, 76, 78, -1, 74, -1, -1, -1}, 120, 0.9f));
    // At 100 beats a minute the sixteen beats last 9.6 s, and the 32 melody entries span all of
    // it.
    out.Wav(kMusic[2].clipPath,
            Music({65, 62, 70, 72}, {77, -1, 81, -1, 79, 77, 74, -1, 74, 77, 79, -1, 81, -1, 84, -1,
                                     82, -1, 81, 79, 77, -1, 74, -1, 76, 79, 77, -1, -1, -1, -1, -1},
                  100, 0.8f));
    out.Wav(kMusic[3].clipPath,
            Music({67, 72, 74, 67}, {79, 83, 86, 91, 86, 83, 79, -1, 81, 84, 88, -1, 86, -1, -1, -1}, 132, 1.0f));
}

}  // namespace Art
