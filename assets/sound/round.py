"""What every event has: the start, the clock, fever, coins, praise and misses."""

from functools import partial

from sound.foley import applause, crowd, fanfare, knock, sparkle, whistle
from sound.instruments import (air, bell, brass, chip, cymbal, drum_roll, flute, guitar, kick, marimba, resonator,
                               steel_drum)
from sound.mastering import effect
from sound.notation import pitch_of, play
from sound.synth import (after, fade, glide, lowpass, mix, pulse, reverb, saw, sequence, sine, sweep, swell, tremolo,
                         triangle)

GO_TIME = 1.0  # When the "GO" picture replaces "READY".
AH, OH, EH = (800, 1250, 2800), (480, 850, 2600), (600, 1800, 2700)

# From mild to ecstatic: the instruments, the seconds a step, the tune, and how long it sparkles afterwards.
PRAISE = [
    ([marimba], 0.09, "E5 G5", 0),
    ([guitar], 0.075, "G4 C5 E5", 0),
    ([flute, marimba], 0.07, "E5 G5 A5 -", 0),
    ([steel_drum], 0.07, "G5 E5 G5 C6", 0),
    ([chip], 0.06, "C5 E5 G5 C6 D6 -", 0.1),
    ([bell, guitar], 0.055, "E5 G5 A5 C6 D6 E6", 0.15),
    ([brass], 0.07, "E5+G5 E5+G5 . G5+C6 G5+E6 - -", 0.25),
    ([brass, bell], 0.05, "C5 E5 G5 C6 G5 C6 E6 C6+E6+G6 - - - -", 0.4),
]


@effect("readygo.mp3", level=1)
def ready_go():
    ready = mix(fanfare(0.12, "G4 - G4 - -", "D4 - D4 - -"), after(0.4, 0.25 * drum_roll(0.55)))
    go = mix(1.8 * fanfare(0.42, "C6", "G5", "E5", "C5"), 0.6 * kick(), 0.4 * cymbal(0.9))
    return reverb(mix(ready, after(GO_TIME, go)))


@effect("hurryup.mp3")
def alarm_clock():
    gongs = [resonator(0.2, pitch_of(note), [(1, 1, 1), (2.4, 0.5, 0.6), (4.1, 0.2, 0.4)]) for note in ("E6", "G6")]
    ring = sequence((0.036 * hit, gongs[hit % 2]) for hit in range(8))
    return reverb(sequence((0.42 * n, ring) for n in range(3)))


@effect("se_timewarning.mp3", level=-1)
def warning_beeps():
    return play(chip, 0.07, "A5 . A5 . . . A5 . A5")


@effect("bonustime.mp3")
def clock_wound_back():
    ticks = sequence((0.07 * n, knock((900, 1200)[n % 2], 0.06)) for n in range(6))
    return reverb(mix(ticks, after(0.42, 0.5 * play(bell, 0.13, "E6 C6 G6 - -"))), 0.6)


@effect("timeover.mp3")
def final_whistle():
    blasts = sequence([(0, whistle(0.13)), (0.2, whistle(0.13)), (0.4, whistle(0.55))])
    cadence = fanfare(0.13, "G5 - F5 D5 - C5 - - - -", "B4 - A4 B4 - E4 - - - -", "G3 - - G3 - C3 - - - -")
    return reverb(mix(0.25 * blasts, after(1.05, cadence)), 0.7)


@effect("se_timeover.mp3")
def buzzer():
    return reverb(fade(lowpass(saw(0.8, 220) + pulse(0.8, 223, 0.3) + saw(0.8, 330), 2400), 0.01, 0.08), 0.6)


@effect("fever.mp3", level=1)
def fever_begins():
    riser = fade(0.4 * air(0.42, 400, 6000) + 0.2 * saw(0.42, glide(0.42, 196, 784)), 0.3, 0.03)
    stabs = fanfare(0.11, "C6 . C6 E6 - - -", "G5 . G5 C6 - - -", "E5 . E5 G5 - - -")
    return reverb(mix(riser, after(0.4, mix(1.3 * stabs, 0.6 * kick(), 0.4 * cymbal(), 0.12 * sparkle(0.8)))), 0.6)


@effect("exitzero.mp3", level=-1)
def fever_ends():
    power = tremolo(lowpass(pulse(0.7, glide(0.7, 1047, 520, 130)), 2500), 16, 0.6)
    return reverb(swell(0.5 * power + 0.5 * air(0.7, 4000, 300), crest=0.06))


@effect("se_endzero.mp3", level=-1)
def fever_fades():
    return reverb(play(steel_drum, 0.07, "E6 C6 A5 E5 C5 A4 - -"), 0.6)


@effect("se_takegold01.mp3", level=-3)
def coin():
    return mix(fade(triangle(0.05, pitch_of("G6")), release=0.01), after(0.045, bell(0, pitch_of("C7"))))


@effect("shield.mp3")
def shield():
    clang = resonator(0.7, pitch_of("A4"), [(1, 1, 1), (1.5, 0.7, 0.9), (2.76, 0.7, 0.6), (6.9, 0.4, 0.3)])
    field = sum(sine(0.8, glide(0.8, 0.75, 1, 1, 1) * pitch_of(note)) for note in ("A5", "E6", "A6"))
    return reverb(mix(clang, 0.3 * swell(tremolo(field, 18, 0.7), crest=0.25)), 0.6)


@effect("uhuh.mp3", level=-1)
def miss():
    """A muted trombone's "uh-oh"."""
    uh = fade(sweep(saw(0.13, pitch_of("E4")), 600, 1400, 900), 0.012, 0.04)
    oh = fade(sweep(saw(0.34, pitch_of("C4") * glide(0.34, 1, 1, 0.89)), 550, 1200, 700, 400), 0.02, 0.12)
    return reverb(mix(uh, after(0.17, oh)), 0.3, 0.1)


@effect("shout.mp3")
def shout():
    whoop = swell(sine(0.4, glide(0.4, 1500, 2500, 2700, 1900)), crest=0.3)
    return reverb(mix(crowd(0.9, EH, (0.85, 1.3, 1.35, 1.1), seed=1), after(0.08, 0.1 * whoop)), 0.5, 0.3)


@effect("se_crowd01.mp3", level=-2)
def cheer():
    return reverb(mix(crowd(2.2, AH, (0.9, 1.2, 1.15, 0.95), seed=2), 0.12 * applause(2.2)), 0.8, 0.4)


@effect("se_crowd02.mp3", level=-2)
def ovation():
    return reverb(mix(0.6 * crowd(1.2, OH, (0.8, 1.2, 0.8), seed=3), after(0.2, 0.4 * applause(1.8, seed=1))), 0.8, 0.4)


def praise(instruments, step, tune, glitter):
    jingle = mix(*(play(instrument, step, tune) for instrument in instruments))
    if glitter:
        jingle = mix(jingle, after(step * (len(tune.split()) - 2), 0.25 * sparkle(glitter, seed=len(tune))))
    return reverb(jingle)


for rank, recipe in enumerate(PRAISE):
    effect(f"p{rank}.mp3", level=rank / 4 - 2)(partial(praise, *recipe))
