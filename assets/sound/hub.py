"""Menus, shops and results."""

from sound.foley import clink, fanfare, knock, sparkle
from sound.instruments import air, bell, chip, click, cymbal, drum_roll, flute, guitar, marimba, steel_drum, thump
from sound.mastering import effect
from sound.notation import pitch_of, play
from sound.synth import after, glide, mix, reverb, sequence, sine, struck, swell, triangle


@effect("select.mp3", level=-2)
def button():
    return mix(struck(sine(0.09, glide(0.09, 520, 1050, 1050))), after(0.035, 0.6 * marimba(0, pitch_of("G6"))))


@effect("gameselect.mp3", level=-2)
def page_turn():
    return mix(swell(air(0.13, 1200, 4200), crest=0.7), after(0.1, knock(pitch_of("G5"))))


@effect("slot.mp3", level=-4)
def panel_slide():
    return mix(swell(air(0.3, 450, 1900, 900), crest=0.45), after(0.25, 0.4 * knock(pitch_of("C4"))))


@effect("SE_slot.wav", level=-2)
def prize_wheel():
    ticks = sequence((0.035 * peg + 0.003 * peg**2, knock(1100 - 25 * peg, 0.04)) for peg in range(10))
    return mix(ticks, after(0.66, 0.6 * bell(0.1, pitch_of("C7"))))


@effect("start.mp3")
def start():
    return reverb(mix(play(chip, 0.07, "G4 C5 E5 G5+C6 - - -"), after(0.21, 0.4 * cymbal(0.6))))


@effect("usemoney.mp3")
def cash_register():
    drawer = mix(knock(240), after(0.06, knock(330)), swell(air(0.12, 2500, 4000)))
    coins = sequence([(0.16, clink(3900)), (0.23, clink(4400)), (0.28, clink(3500))])
    return reverb(mix(drawer, after(0.12, 0.7 * play(bell, 0.3, "C7+E7")), 0.4 * coins))


@effect("useheart.mp3")
def heart_spent():
    beat = mix(thump(0.16, 240, 110), after(0.13, thump(0.2, 300, 130)))
    return reverb(mix(beat, after(0.26, 0.4 * play(bell, 0.08, "E6 A6 -"))))


@effect("se_useheart01.mp3")
def heart_pop():
    return reverb(mix(struck(sine(0.12, glide(0.12, 260, 900))), after(0.09, 0.5 * play(flute, 0.08, "A5 E6 -"))))


@effect("se_applyitem.mp3")
def item_equipped():
    return reverb(mix(2 * click(1800), after(0.05, 2 * click(3000)), after(0.06, play(guitar, 0.06, "G5 C6+E6"))))


@effect("se_useitem.mp3")
def item_used():
    bubbles = sequence((0.055 * n, struck(triangle(0.1, glide(0.1, 330, 660) * 1.26**n))) for n in range(5))
    return reverb(mix(bubbles, after(0.26, 0.2 * sparkle(0.2, seed=1))))


@effect("levelup.mp3")
def level_up():
    climb = play(chip, 0.065, "C5 E5 G5 D5 F5 A5 G5 B5 D6")
    arrival = mix(1.5 * fanfare(0.6, "C6", "G5", "E5", "C4"), 0.4 * cymbal(), 0.2 * sparkle(0.6, seed=2))
    return reverb(mix(climb, after(0.6, arrival)), 0.7)


@effect("se_levelup.mp3")
def step_up():
    return reverb(play(steel_drum, 0.075, "G4 C5 E5 G5 . E5 G5+C6 - - -"), 0.6)


@effect("getmedal.mp3")
def medal_ceremony():
    call = fanfare(0.1, "G5 G5 G5 A5 - B5 - C6 - - - - - - -", "E5 E5 E5 F5 - G5 - G5 - - - - - - -",
                   "C4 C4 C4 F4 - D4 - E4 - - - - - - -")
    return reverb(mix(call, 0.2 * drum_roll(0.68), after(0.7, 0.4 * cymbal())), 0.8, 0.2)


@effect("se_takemedal.mp3")
def medal_taken():
    return reverb(mix(clink(2093), after(0.07, 0.7 * play(bell, 0.09, "G5 C6 E6+G6 - - -"))), 0.7)


# The two ticks alternate every 58 ms while a score counts up, so each is over before the next begins.
@effect("scoring1.mp3", level=-8)
def count_low():
    return struck(triangle(0.05, pitch_of("E6")))


@effect("scoring2.mp3", level=-8)
def count_high():
    return struck(triangle(0.05, pitch_of("G6")))
