#!/usr/bin/env python3
"""Writes the game's sample sounds as 16-bit mono WAV files, on the standard library alone.

  assets/sound/SE/se_tap.wav                      a short beep (the tap sound)
  assets/sound/SE/se_ok_button.wav                a rising two-note beep (the confirm sound)
  assets/sound/SE/se_level_up.wav                 a rising four-note chime (a fighter levels up)
  assets/sound/SE/se_damage_normal_bend_back.wav  a hit: a noise burst over a low thump
  assets/sound/SE/se_item_coin.wav                two quick high bell notes (coins picked up)
  assets/sound/SE/se_item_heart.wav               a soft rising sweep (a heart picked up)
  assets/sound/SE/se_hit_spin_attack.wav        a leathery thud (the flying spin's blows)
  assets/sound/SE/se_hit_splash_spin.wav        a water slosh
  assets/sound/SE/se_hit_denjiyudo_spin.wav     a small electric shock
  assets/sound/SE/se_hit_ballerina_spin.wav     a crunching step in snow
  assets/sound/SE/se_hit_absorption.wav         a whacking blow
  assets/sound/SE/se_hit_motor_senpukyaku.wav   a tiny shock (the whirlwind kick's blows)
  assets/sound/BGM/bgm_title.wav                  a four-second melody that loops seamlessly
  assets/sound/BGM/bgm_<track>.wav                the other music tracks, short loops of the same
                                                  kind, one tune each: before_fight (tense),
                                                  after_fight (calm), menu, world (walking),
                                                  theme (the fight's) and fight_win (a fanfare)

Every sound is synthesised here (sine and triangle tones, seeded noise); running it again
gives the same bytes.

Usage: generate_sample_sounds.py [--assets DIR]   (default: the assets/ folder of the repo)
"""
import argparse
import math
import os
import random
import struct
import wave

SE_RATE = 22050
BGM_RATE = 11025


def write_wav(path, rate, samples):
    """Writes samples (floats in -1..1) as a 16-bit mono WAV file, through a temporary file in
    the same folder that replaces the old one only once complete."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767))) for s in samples)
    temporary = path + ".tmp"
    try:
        with wave.open(temporary, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(frames)
        os.replace(temporary, path)
    except BaseException:
        if os.path.exists(temporary):
            os.remove(temporary)
        raise


def envelope(i, n, attack, release):
    """A linear fade in over `attack` samples and out over the last `release` samples."""
    gain = 1.0
    if attack > 0 and i < attack:
        gain = i / attack
    if release > 0 and i >= n - release:
        gain = min(gain, (n - 1 - i) / release)
    return max(0.0, gain)


def tone(freq, seconds, rate, volume, shape="sine"):
    n = int(seconds * rate)
    out = []
    for i in range(n):
        phase = (freq * i / rate) % 1.0
        if shape == "triangle":
            wave_value = 4.0 * abs(phase - 0.5) - 1.0
        else:
            wave_value = math.sin(2.0 * math.pi * phase)
        out.append(volume * wave_value * envelope(i, n, int(0.004 * rate), int(0.03 * rate)))
    return out


def beep():
    return tone(1320.0, 0.07, SE_RATE, 0.5)


def ok_chime():
    return tone(880.0, 0.07, SE_RATE, 0.45) + tone(1320.0, 0.11, SE_RATE, 0.45)


def coin_chime():
    return tone(midi_hz(88), 0.05, SE_RATE, 0.35) + tone(midi_hz(93), 0.14, SE_RATE, 0.35)


def heart_sweep():
    """A sine gliding up an octave from A4, fading in and out."""
    n = int(0.25 * SE_RATE)
    out, phase = [], 0.0
    for i in range(n):
        freq = 440.0 * (2.0 ** (i / n))
        phase = (phase + freq / SE_RATE) % 1.0
        out.append(0.35 * math.sin(2.0 * math.pi * phase) * envelope(i, n, int(0.03 * SE_RATE), int(0.08 * SE_RATE)))
    return out


def level_up_chime():
    """C, E, G and the high C, each ringing on under the next, the last held longest."""
    notes = [72, 76, 79, 84]
    step = int(0.08 * SE_RATE)
    last = tone(midi_hz(notes[-1]), 0.3, SE_RATE, 0.3, "triangle")
    out = [0.0] * (step * (len(notes) - 1) + len(last))
    for k, note in enumerate(notes):
        ring = last if k == len(notes) - 1 else tone(midi_hz(note), 0.16, SE_RATE, 0.3, "triangle")
        for i, s in enumerate(ring):
            out[k * step + i] += s
    return out


def hit():
    rng = random.Random(20240607)
    n = int(0.2 * SE_RATE)
    out = []
    low = 0.0
    for i in range(n):
        t = i / SE_RATE
        # Noise through a one-pole low-pass, fading fast, over a falling thump.
        low += 0.35 * (rng.uniform(-1.0, 1.0) - low)
        noise = low * math.exp(-t * 28.0)
        thump = math.sin(2.0 * math.pi * (140.0 - 220.0 * t) * t) * math.exp(-t * 18.0)
        out.append(0.55 * noise + 0.5 * thump)
    return out


def shaped_hit(seed, seconds, noise_pole, noise_decay, thump_hz, thump_fall, thump_decay, buzz_hz=0.0):
    """A blow: filtered noise fading at noise_decay over a falling thump, with an optional buzz."""
    rng = random.Random(seed)
    n = int(seconds * SE_RATE)
    out = []
    low = 0.0
    for i in range(n):
        t = i / SE_RATE
        low += noise_pole * (rng.uniform(-1.0, 1.0) - low)
        noise = low * math.exp(-t * noise_decay)
        thump = math.sin(2.0 * math.pi * (thump_hz - thump_fall * t) * t) * math.exp(-t * thump_decay)
        buzz = 0.0
        if buzz_hz:
            buzz = (1.0 if math.sin(2.0 * math.pi * buzz_hz * t) > 0 else -1.0) * 0.25 * math.exp(-t * 20.0)
        out.append(max(-1.0, min(1.0, 0.5 * noise + 0.45 * thump + buzz)))
    return out


SKILL_HITS = {
    "se_hit_spin_attack.wav": (20261201, 0.18, 0.2, 35.0, 110.0, 150.0, 22.0),
    "se_hit_splash_spin.wav": (20261202, 0.30, 0.6, 9.0, 220.0, 300.0, 14.0),
    "se_hit_denjiyudo_spin.wav": (20261203, 0.22, 0.9, 18.0, 180.0, 0.0, 30.0, 90.0),
    "se_hit_ballerina_spin.wav": (20261204, 0.20, 0.8, 25.0, 90.0, 60.0, 40.0),
    "se_hit_absorption.wav": (20261205, 0.20, 0.4, 30.0, 160.0, 260.0, 16.0),
    "se_hit_motor_senpukyaku.wav": (20261206, 0.12, 0.9, 40.0, 240.0, 0.0, 45.0, 140.0),
}


# A-minor pentatonic, as MIDI note numbers; None is a rest.
MELODY = [69, 72, 74, 76, 74, 72, 69, None, 67, 69, 72, 74, 72, 69, 67, None]
BASS = [45, 45, 48, 48, 43, 43, 45, 45]
STEP_SECONDS = 0.25


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def melody_loop(melody=MELODY, bass=BASS, step_seconds=STEP_SECONDS):
    step = int(step_seconds * BGM_RATE)
    total = step * len(melody)
    out = [0.0] * total
    for k, note in enumerate(melody):
        if note is None:
            continue
        for i, s in enumerate(tone(midi_hz(note), step_seconds * 0.9, BGM_RATE, 0.35, "triangle")):
            out[k * step + i] += s
    bass_step = total // len(bass)
    for k, note in enumerate(bass):
        for i, s in enumerate(tone(midi_hz(note), bass_step / BGM_RATE, BGM_RATE, 0.25)):
            out[k * bass_step + i] += s
    # Every note ends silent inside its own step, so the loop point does not click.
    return out


# The other tracks: (melody, bass, seconds a step), each of 16 steps.
MUSIC = {
    "bgm_before_fight": ([64, 67, 69, 67, 64, 62, 64, None, 64, 67, 71, 69, 67, 64, 62, None],
                         [40, 40, 43, 43, 45, 45, 43, 43], 0.18),
    "bgm_after_fight": ([72, None, 69, 67, 64, None, 67, 69, 67, None, 64, 62, 60, None, None, None],
                        [48, 48, 45, 45, 43, 43, 48, 48], 0.3),
    "bgm_menu": ([67, 69, 72, 69, 67, 64, 67, None, 69, 72, 74, 72, 69, 67, 64, None],
                 [43, 43, 48, 48, 45, 45, 43, 43], 0.22),
    "bgm_world": ([60, 62, 64, 67, 64, 62, 60, None, 62, 64, 67, 69, 67, 64, 62, None],
                  [36, 43, 36, 43, 41, 48, 43, 38], 0.26),
    "bgm_theme": ([69, 72, 76, 74, 72, 69, 72, 74, 76, 79, 76, 74, 72, 74, 76, None],
                  [45, 45, 41, 41, 43, 43, 45, 45], 0.2),
    "bgm_fight_win": ([60, 64, 67, 72, None, 67, 72, None, 74, 76, 79, 76, 84, None, None, None],
                      [48, 48, 43, 43, 48, 48, 36, 36], 0.16),
}


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Writes the sample sounds.")
    parser.add_argument("--assets", default=os.path.join(repo, "assets"), help="the asset folder")
    args = parser.parse_args()
    se = os.path.join(args.assets, "sound", "SE")
    write_wav(os.path.join(se, "se_tap.wav"), SE_RATE, beep())
    write_wav(os.path.join(se, "se_ok_button.wav"), SE_RATE, ok_chime())
    write_wav(os.path.join(se, "se_level_up.wav"), SE_RATE, level_up_chime())
    write_wav(os.path.join(se, "se_damage_normal_bend_back.wav"), SE_RATE, hit())
    write_wav(os.path.join(se, "se_item_coin.wav"), SE_RATE, coin_chime())
    write_wav(os.path.join(se, "se_item_heart.wav"), SE_RATE, heart_sweep())
    for name, shape in SKILL_HITS.items():
        write_wav(os.path.join(se, name), SE_RATE, shaped_hit(*shape))
    write_wav(os.path.join(args.assets, "sound", "BGM", "bgm_title.wav"), BGM_RATE, melody_loop())
    for name, tune in MUSIC.items():
        write_wav(os.path.join(args.assets, "sound", "BGM", name + ".wav"), BGM_RATE, melody_loop(*tune))
    print("generate_sample_sounds: wrote %s" % os.path.join(args.assets, "sound"))


if __name__ == "__main__":
    main()
