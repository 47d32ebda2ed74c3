"""The two loops. They share a scale, C major and A minor, with each other and with the jingles played over them."""

from sound.arranger import Groove, Section, arrange
from sound.instruments import bell, brass, chip, flute, guitar, marimba, steel_drum
from sound.mastering import music


@music("RetroSpace.mp3")
def summer_games():
    """The hub and fever. Fever cuts in at the first bar, so there is no introduction."""
    skip = Groove(bass="1 - - 1 . . 5 - 1 - - 1 . . 8 5",
                  instrument=guitar, figure=". . 135 . . . 135 . . . 135 . . 135 . .",
                  drums="kh . h . kc . o . kh . h . kc . o h",
                  fill="kh . h . kc . o . k . s s T T t t")
    sway = Groove(bass="1 - - - - - 5 - 8 - - - 5 - 3 -",
                  instrument=marimba, figure="1 . 5 8 . 5 3 . 1 . 5 8 . 5 8 5",
                  drums="kh . h . sh . h k h . kh . sh . h h",
                  fill="kh . h . sh . h k s . s s cs . cs s", strings=0.13)

    theme = """E5 - G5 C6 - G5 E5 G5 | D5 - G5 B5 - G5 D5 . | C5 - E5 A5 - G5 E5 G5 | A5 - - G5 F5 - . . |
               E5 - G5 C6 - G5 C6 D6 | E6 - D6 B5 - G5 A5 B5 |"""
    theme_chords = "C - | G - | Am - | F - | C - | G - |"
    bridge = "A5 - - - - G5 A5 C6 | B5 - - G5 - - D5 - | G5 - - - - E5 G5 B5 | A5 - - E5 - - C5 - |"
    bridge_chords = "F - | G - | Em - | Am - |"

    return arrange(135, [
        Section(theme + "C6 - A5 F5 - A5 G5 F5 | D5 - - - . G4 C5 D5",
                theme_chords + "F - | G -", {steel_drum: 0.4, chip: 0.12}, skip),
        Section(theme + "A5 - C6 A5 B5 - D6 B5 | C6 - - - - . E5 G5",
                theme_chords + "F G | C -", {chip: 0.36, bell: 0.14}, skip),
        Section(bridge + "F5 - - - - E5 F5 A5 | G5 - - B5 - - D6 - | E6 - - D6 C6 - G5 - | E5 - - - . C5 E5 G5",
                bridge_chords + "Dm - | G - | C - | C -", {flute: 0.42}, sway),
        Section(bridge + "F5 - A5 D6 - A5 F5 - | G5 - B5 E6 - B5 G5 - | A5 - C6 F6 - E6 D6 C6 | D6 - B5 - G5 - F5 D5",
                bridge_chords + "Dm - | Em - | F - | G -", {flute: 0.28, steel_drum: 0.28}, sway),
    ])


@music("hotshots.mp3")
def final_lap():
    """A round: a low, urgent riff that opens out into a chorus."""
    chase = Groove(bass="1 - 1 - 8 - 1 1 1 - 1 - 8 - 5 -",
                   instrument=guitar, figure="15 . . 15 . . 15 . . . 15 . 15 . . .",
                   drums="kh . h h sh . h k kh . h h sh . o .",
                   fill="kh . h h sh . h k s s T T t t s s", strings=0.05)
    sprint = Groove(bass="1 - 8 - 1 - 8 - 1 - 8 - 1 - 8 5",
                    instrument=guitar, figure="1 5 8 5 3 5 8 5 1 5 8 5 3 5 8 5",
                    drums="kh h o . ksc h o . kh h o . ksc h o h",
                    fill="kh h o . ksc h o . ks s s s T T t t", strings=0.12)

    riff = """A4 . A4 C5 - A4 E5 - | D5 C5 D5 E5 - C5 A4 . | F4 . A4 C5 - A4 F5 - | E5 D5 B4 D5 - B4 G4 . |
              A4 . A4 C5 - E5 A5 - | G5 E5 G5 A5 - E5 C5 . |"""
    riff_chords = "Am - | Am - | F - | G - | Am - | Am - |"
    chorus = """A5 - - - - - G5 F5 | G5 - - D5 - - G5 - | E5 - - G5 - - C6 - | B5 - A5 - E5 - - . |
                F5 - - A5 - - D6 - | C6 - A5 - F5 - A5 - |"""
    chorus_chords = "F - | G - | C - | Am - | Dm - | F - |"

    return arrange(150, [
        Section(riff + "F5 - E5 C5 - A4 C5 D5 | E5 - - B4 - - G#4 -",
                riff_chords + "F - | E -", {chip: 0.42, marimba: 0.15}, chase),
        Section(riff + "F5 - E5 C5 D5 - B4 G4 | A4 - - - . C5 E5 G5",
                riff_chords + "F G | Am -", {brass: 0.45, guitar: 0.3}, chase),
        Section(chorus + "B5 - - G5 - - D5 - | G5 - - - . D5 E5 G5",
                chorus_chords + "G - | G -", {brass: 0.55}, sprint),
        Section(chorus + "B5 - - - G#5 - - - | E5 - D5 - B4 - G#4 -",
                chorus_chords + "E - | E -", {chip: 0.38, bell: 0.16}, sprint),
    ])
