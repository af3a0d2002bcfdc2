"""Writes the synth descriptors of the game's sounds and music into content/Audio/."""
import json, os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Audio")
NOTE = {'C':0,'C#':1,'Db':1,'D':2,'D#':3,'Eb':3,'E':4,'F':5,'F#':6,'Gb':6,'G':7,'G#':8,'Ab':8,'A':9,'A#':10,'Bb':10,'B':11}
NAMES = ['C','C#','D','D#','E','F','F#','G','G#','A','A#','B']
def midi(n):
    name, octv = n[:-1], int(n[-1])
    return 12*(octv+1)+NOTE[name]
def name(m):
    return NAMES[m%12]+str(m//12-1)

def write(fname, d):
    text = json.dumps(d, separators=(", ", ": "))
    # one layer per line keeps the files readable
    text = text.replace('[{"waveform"', '[\n    {"waveform"').replace(', {"waveform"', ',\n    {"waveform"')
    with open(os.path.join(OUT, fname + ".json"), "w") as f:
        f.write(text + "\n")

def sfx(fname, layers, rate=22050):
    write(fname, {"sampleRate": rate, "layers": layers})

PLUCK = {"attack": 0.004, "decay": 0.12, "sustain": 0.45, "release": 0.05}
SOFT = {"attack": 0.03, "decay": 0.2, "sustain": 0.7, "release": 0.12}
DRUM = {"attack": 0.002, "decay": 0.09, "sustain": 0.0, "release": 0.01}
HAT = {"attack": 0.001, "decay": 0.035, "sustain": 0.0, "release": 0.005}

QUAL = {'maj': [0,4,7], 'min': [0,3,7], 'dim': [0,3,6], 'sus': [0,5,7], 'min7': [0,3,7,10], 'maj7': [0,4,7,11], 'dom7': [0,4,7,10]}
def tones(chord):
    root, q = chord
    r = midi(root)
    iv = QUAL[q]
    return [r + 12*(i//len(iv)) + iv[i%len(iv)] for i in range(12)]

def melody(prog, motifs, octave_shift):
    notes = []
    for bar, chord in enumerate(prog):
        t = tones(chord)
        for idx, dur in motifs[bar % len(motifs)]:
            if idx is None:
                notes.append(["rest", dur])
            else:
                notes.append([name(t[idx] + 12*octave_shift), dur])
    return notes

def bass(prog, pattern, octave_shift):
    notes = []
    for chord in prog:
        t = tones(chord)
        for idx, dur in pattern:
            notes.append(["rest", dur] if idx is None else [name(t[idx] + 12*octave_shift), dur])
    return notes

def pad(prog, idx, octave_shift):
    return [[name(tones(c)[idx] + 12*octave_shift), 4] for c in prog]

def drums(bars, kick, snare, hat):
    # each pattern: 16 sixteenth steps per bar, 1 = hit
    def lane(p, hz):
        notes = []
        for _ in range(bars):
            for s in p:
                notes.append([hz, 0.25] if s == 'x' else ["rest", 0.25])
        return notes
    return lane(kick, 55), lane(snare, 1800), lane(hat, 9000)

def music(fname, tempo, prog, motifs, lead, bass_pattern, bass_wave, kick, snare, hat,
          lead_shift=1, bass_shift=-1, lead_gain=0.16, pad_gain=0.05, pad_wave="sine", extra=None):
    k, s, h = drums(len(prog), kick, snare, hat)
    layers = [
        {"waveform": lead, "duty": 0.25, "tempo": tempo, "notes": melody(prog, motifs, lead_shift),
         "volume": PLUCK, "gain": lead_gain, "vibrato": {"rate": 5, "depth": 0.08}},
        {"waveform": bass_wave, "tempo": tempo, "notes": bass(prog, bass_pattern, bass_shift),
         "volume": {"attack": 0.005, "decay": 0.1, "sustain": 0.6, "release": 0.04}, "gain": 0.22},
        {"waveform": pad_wave, "tempo": tempo, "notes": pad(prog, 1, 0), "volume": SOFT, "gain": pad_gain},
        {"waveform": pad_wave, "tempo": tempo, "notes": pad(prog, 2, 0), "volume": SOFT, "gain": pad_gain},
        {"waveform": "sine", "tempo": tempo, "notes": k, "volume": DRUM, "gain": 0.45},
        {"waveform": "noise", "tempo": tempo, "notes": s, "volume": {"attack": 0.001, "decay": 0.12, "sustain": 0.0, "release": 0.01}, "gain": 0.16},
        {"waveform": "noise", "tempo": tempo, "notes": h, "volume": HAT, "gain": 0.07},
    ]
    if extra:
        layers += extra
    write(fname, {"sampleRate": 22050, "seed": 7, "layers": layers})

R = None
# ---------------- music ----------------
FOUR = "x...x...x...x..."
BACKBEAT = "....x.......x..."
OFF8 = "..x...x...x...x."
EIGHTS = "x.x.x.x.x.x.x.x."
NONE16 = "................"
ROCK_K = "x.....x.x.......".replace(' ', '')
DRIVE_K = "x..x..x.x..x..x."
# home: cheerful C major
music("Music5001", 120, [('C4','maj'),('A3','min'),('F3','maj'),('G3','maj')] * 2,
      [[(2,.5),(4,.5),(6,1),(5,.5),(4,.5),(2,1)],
       [(4,.5),(3,.5),(2,1),(1,1),(2,1)],
       [(3,.5),(4,.5),(5,.5),(4,.5),(3,.5),(2,.5),(3,1)],
       [(1,.5),(2,.5),(3,1),(R,.5),(2,.5),(1,1)]],
      "square", [(0,1),(2,1),(0,1),(2,1)], "triangle", FOUR, BACKBEAT, OFF8, lead_shift=0)
# equipment screen: calmer, A minor
music("Music5002", 100, [('A3','min'),('F3','maj'),('C4','maj'),('G3','maj')] * 2,
      [[(3,1),(4,.5),(3,.5),(2,2)],
       [(2,1),(3,1),(4,2)],
       [(4,.5),(5,.5),(4,.5),(3,.5),(2,2)],
       [(1,1),(2,1),(3,1),(R,1)]],
      "triangle", [(0,.5),(R,.5),(0,.5),(2,.5),(0,.5),(R,.5),(1,.5),(2,.5)], "square", "x.......x.......",
      BACKBEAT, EIGHTS, lead_gain=0.22)
# lab and role screens: techy arpeggios, D minor
arp = [[(0,.25),(1,.25),(2,.25),(3,.25)] * 4]
music("Music5003", 112, [('D4','min'),('Bb3','maj'),('F3','maj'),('C4','maj')] * 2,
      arp, "square", [(0,1),(0,1),(0,1),(0,1)], "saw", FOUR, NONE16, OFF8, lead_gain=0.1, pad_gain=0.06,
      extra=[{"waveform": "triangle", "tempo": 112, "volume": SOFT, "gain": 0.14,
              "notes": [["A5", 2], ["F5", 2], ["D5", 2], ["F5", 2], ["G5", 2], ["F5", 2], ["E5", 2], ["G5", 2]] * 2}])
# story cut-scene: slow and mysterious, E minor
music("Music5010", 76, [('E3','min'),('C3','maj'),('A3','min'),('B3','dom7')] * 2,
      [[(2,2),(3,1),(4,1)], [(2,3),(R,1)], [(3,1),(2,1),(1,2)], [(3,2),(2,2)]],
      "sine", [(0,4)], "triangle", "x...............", NONE16, NONE16, lead_gain=0.3, pad_gain=0.08,
      pad_wave="triangle")
# battle levels: driving minor loops, one per chapter
BATTLE = [
    ("Music5011", 140, [('A3','min'),('A3','min'),('F3','maj'),('G3','maj')], "square", "saw"),
    ("Music5012", 146, [('E3','min'),('C3','maj'),('D3','maj'),('B2','min')], "saw", "square"),
    ("Music5013", 150, [('D3','min'),('Bb2','maj'),('C3','maj'),('A2','min')], "square", "saw"),
    ("Music5014", 144, [('G3','min'),('Eb3','maj'),('F3','maj'),('D3','min')], "triangle", "saw"),
    ("Music5015", 156, [('C3','min'),('Ab2','maj'),('Bb2','maj'),('G2','min')], "square", "saw"),
]
BATTLE_MOTIFS = [
    [[(3,.5),(3,.5),(4,.5),(3,.5),(5,1),(4,1)], [(2,.5),(3,.5),(4,1),(3,.5),(2,.5),(1,1)]],
    [[(4,.75),(3,.25),(2,.5),(3,.5),(4,1),(R,1)], [(5,.5),(4,.5),(3,.5),(2,.5),(3,2)]],
    [[(3,.25),(4,.25),(5,.5),(4,.5),(3,.5),(2,1),(3,1)], [(2,.5),(2,.5),(3,.5),(4,.5),(5,2)]],
    [[(3,1),(5,.5),(4,.5),(3,1),(2,1)], [(4,.5),(3,.5),(2,.5),(1,.5),(2,2)]],
    [[(5,.5),(4,.5),(3,.5),(4,.5),(5,.5),(6,.5),(5,1)], [(3,.5),(2,.5),(1,.5),(2,.5),(3,2)]],
]
for i, (f, tempo, prog, lead, bw) in enumerate(BATTLE):
    music(f, tempo, prog * 2, BATTLE_MOTIFS[i], lead,
          [(0,.5),(0,.5),(3,.5),(0,.5),(0,.5),(2,.5),(0,.5),(1,.5)], bw, DRIVE_K, BACKBEAT, EIGHTS,
          bass_shift=-1)
# role / weapon unlock fanfare, played once
sfx("Music5128", [
    {"waveform": "square", "duty": 0.5, "gain": 0.22, "volume": PLUCK,
     "notes": [["G4", .12], ["C5", .12], ["E5", .12], ["G5", .3], ["E5", .12], ["G5", .6]]},
    {"waveform": "square", "duty": 0.25, "gain": 0.12, "volume": PLUCK,
     "notes": [["E4", .12], ["G4", .12], ["C5", .12], ["E5", .3], ["C5", .12], ["E5", .6]]},
    {"waveform": "triangle", "gain": 0.35, "volume": PLUCK,
     "notes": [["C3", .36], ["G3", .3], ["C3", .12], ["C4", .6]]},
    {"waveform": "sine", "delay": 0.78, "length": 0.6, "pitch": 2093, "gain": 0.12,
     "tremolo": {"rate": 14, "depth": 0.6}, "volume": {"attack": 0.01, "decay": 0.2, "sustain": 0.5, "release": 0.3}},
    {"waveform": "noise", "length": 0.25, "pitch": 7000, "gain": 0.08, "volume": DRUM},
])
# settlement: bright results loop, F major
music("Music5157", 118, [('F3','maj'),('C4','maj'),('D3','min'),('Bb3','maj')] * 2,
      [[(2,.5),(3,.5),(4,1),(3,.5),(4,.5),(5,1)], [(4,1),(3,.5),(2,.5),(3,2)],
       [(3,.5),(4,.5),(5,.5),(4,.5),(3,1),(2,1)], [(2,.5),(3,.5),(4,1.5),(R,1.5)]],
      "square", [(0,1),(2,.5),(0,.5),(1,1),(2,1)], "triangle", FOUR, BACKBEAT, EIGHTS)
# boss: fast and dark, chromatic bass
music("Music5160", 168, [('C3','min'),('C3','min'),('Db3','maj'),('B2','dim')] * 2,
      [[(3,.5),(3,.5),(4,.5),(3,.5),(5,.5),(4,.5),(3,1)], [(6,1),(5,.5),(4,.5),(3,1),(R,1)],
       [(3,.5),(4,.5),(5,.5),(6,.5),(5,1),(4,1)], [(4,.5),(3,.5),(2,.5),(3,.5),(4,2)]],
      "saw", [(0,.25),(0,.25),(0,.25),(0,.25)] * 4, "square", "x.x.x.x.x.x.x.x.", "....x.......x.x.", "xxxxxxxxxxxxxxxx",
      lead_gain=0.13, pad_wave="saw", pad_gain=0.04)
# store: light and jazzy, G major sevenths
music("Music5185", 108, [('G3','maj7'),('E3','min7'),('A3','min7'),('D3','dom7')] * 2,
      [[(4,.75),(5,.25),(6,1),(5,.5),(4,.5),(3,1)], [(3,.5),(4,.5),(5,1),(4,2)],
       [(5,.75),(4,.25),(3,.5),(4,.5),(5,1),(6,1)], [(7,.5),(6,.5),(5,.5),(4,.5),(3,2)]],
      "triangle", [(0,1),(2,1),(3,1),(2,1)], "sine", "x.....x.........", "....x.......x...", "x.xxx.xxx.xxx.x.",
      lead_gain=0.24, bass_shift=-1, lead_shift=0)

# ---------------- UI sounds ----------------
CLICK = {"attack": 0.001, "decay": 0.03, "sustain": 0.4, "release": 0.02}
sfx("Sound5054", [  # confirm / go button: a rising blip
    {"waveform": "square", "duty": 0.25, "length": 0.09, "pitch": {"start": 660, "end": 990, "curve": "exp"},
     "volume": CLICK, "gain": 0.6}])
sfx("Sound5055", [  # arrow and advert buttons: two quick notes
    {"waveform": "triangle", "notes": [["E6", 0.05], ["A6", 0.08]], "volume": CLICK, "gain": 0.7}])
sfx("Sound5056", [  # OK: a bright rising fifth
    {"waveform": "square", "duty": 0.3, "notes": [["C6", 0.07], ["G6", 0.13]], "volume": CLICK, "gain": 0.4},
    {"waveform": "sine", "notes": [["C5", 0.07], ["G5", 0.13]], "volume": CLICK, "gain": 0.3}])
sfx("Sound5057", [  # close / cancel: a falling blip
    {"waveform": "triangle", "length": 0.13, "pitch": {"start": 880, "end": 330, "curve": "exp"},
     "volume": CLICK, "gain": 0.7}])
sfx("Sound5058", [  # swap a weapon in its slot: a mechanical clunk
    {"waveform": "noise", "length": 0.06, "pitch": {"start": 3000, "end": 500}, "volume": DRUM, "gain": 0.35},
    {"waveform": "square", "length": 0.14, "pitch": {"start": 330, "end": 150, "curve": "exp"},
     "volume": {"attack": 0.002, "decay": 0.08, "sustain": 0.3, "release": 0.04}, "gain": 0.35},
    {"waveform": "square", "delay": 0.09, "length": 0.05, "pitch": 1200, "volume": CLICK, "gain": 0.15}])
sfx("Sound5061", [  # pause and small buttons: a soft tick
    {"waveform": "sine", "length": 0.06, "pitch": {"start": 1400, "end": 700, "curve": "exp"}, "volume": CLICK, "gain": 0.7},
    {"waveform": "noise", "length": 0.015, "pitch": 8000, "volume": HAT, "gain": 0.2}])
sfx("Sound5064", [  # daily reward: a sparkling arpeggio
    {"waveform": "sine", "notes": [["C6", 0.09], ["E6", 0.09], ["G6", 0.09], ["C7", 0.45]], "volume": PLUCK, "gain": 0.45},
    {"waveform": "triangle", "notes": [["C5", 0.09], ["E5", 0.09], ["G5", 0.09], ["C6", 0.45]], "volume": PLUCK, "gain": 0.25},
    {"waveform": "sine", "delay": 0.27, "length": 0.45, "pitch": 4186, "tremolo": {"rate": 16, "depth": 0.7},
     "volume": {"attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.25}, "gain": 0.1}])
sfx("Sound5065", [  # buy a heart: a warm swell and a chime
    {"waveform": "sine", "length": 0.28, "pitch": {"start": 392, "end": 784, "curve": "exp"},
     "vibrato": {"rate": 9, "depth": 0.4}, "volume": {"attack": 0.02, "decay": 0.1, "sustain": 0.7, "release": 0.08}, "gain": 0.5},
    {"waveform": "triangle", "delay": 0.18, "notes": [["G5", 0.08], ["C6", 0.08], ["E6", 0.25]], "volume": PLUCK, "gain": 0.45}])
sfx("Sound5073", [  # exchange dialog opens: a whoosh
    {"waveform": "noise", "length": 0.32, "pitch": {"start": 300, "end": 3000, "curve": "exp"},
     "volume": {"attack": 0.16, "decay": 0.05, "sustain": 0.8, "release": 0.1}, "gain": 0.35},
    {"waveform": "sine", "length": 0.3, "pitch": {"start": 500, "end": 1000, "curve": "exp"},
     "volume": {"attack": 0.12, "decay": 0.05, "sustain": 0.7, "release": 0.1}, "gain": 0.2}])
sfx("Sound5074", [  # plain button: a short click
    {"waveform": "square", "duty": 0.5, "length": 0.045, "pitch": {"start": 1200, "end": 900},
     "volume": {"attack": 0.001, "decay": 0.02, "sustain": 0.3, "release": 0.015}, "gain": 0.4},
    {"waveform": "noise", "length": 0.01, "pitch": 9000, "volume": HAT, "gain": 0.2}])
sfx("Sound5082", [  # store: the coin chime
    {"waveform": "square", "duty": 0.5, "notes": [["B5", 0.07], ["E6", 0.32]],
     "volume": {"attack": 0.002, "decay": 0.15, "sustain": 0.35, "release": 0.12}, "gain": 0.55}])
sfx("Sound5091", [  # place a new weapon: a pop and a ping
    {"waveform": "sine", "length": 0.1, "pitch": {"start": 200, "end": 900, "curve": "exp"}, "volume": CLICK, "gain": 0.7},
    {"waveform": "square", "duty": 0.25, "delay": 0.08, "notes": [["A5", 0.05], ["E6", 0.12]], "volume": PLUCK, "gain": 0.22}])
sfx("Sound5103", [  # equipment / start: a quick major run
    {"waveform": "square", "duty": 0.5, "notes": [["C5", 0.06], ["E5", 0.06], ["G5", 0.06], ["C6", 0.22]], "volume": PLUCK, "gain": 0.3},
    {"waveform": "triangle", "length": 0.4, "pitch": 130.8, "volume": PLUCK, "gain": 0.4}])
sfx("Sound5104", [  # weapon lab: a sci-fi bleep
    {"waveform": "sine", "length": 0.25, "pitch": 900, "vibrato": {"rate": 18, "depth": 2},
     "volume": {"attack": 0.005, "decay": 0.05, "sustain": 0.7, "release": 0.06}, "gain": 0.5},
    {"waveform": "square", "delay": 0.05, "length": 0.1, "pitch": {"start": 1800, "end": 2400}, "volume": CLICK, "gain": 0.1}])
sfx("Sound5105", [  # roles: a swish into two notes
    {"waveform": "saw", "length": 0.15, "pitch": {"start": 220, "end": 440, "curve": "exp"}, "volume": CLICK, "gain": 0.2},
    {"waveform": "triangle", "delay": 0.05, "notes": [["E5", 0.08], ["B5", 0.16]], "volume": PLUCK, "gain": 0.55}])
sfx("Sound5155", [  # defeat: a sad falling line
    {"waveform": "saw", "notes": [["G4", 0.35], ["F#4", 0.35], ["F4", 0.35], ["E4", 1.0]],
     "vibrato": {"rate": 5, "depth": 0.25}, "volume": {"attack": 0.02, "decay": 0.1, "sustain": 0.8, "release": 0.12}, "gain": 0.28},
    {"waveform": "triangle", "notes": [["G3", 0.35], ["F#3", 0.35], ["F3", 0.35], ["E3", 1.0]],
     "volume": {"attack": 0.02, "decay": 0.1, "sustain": 0.8, "release": 0.12}, "gain": 0.35}])
sfx("Sound5161", [  # rewards counted up: a run of coins
    {"waveform": "square", "duty": 0.5, "volume": {"attack": 0.002, "decay": 0.06, "sustain": 0.3, "release": 0.03}, "gain": 0.55,
     "notes": [["B5", 0.05], ["E6", 0.1], ["rest", 0.03]] * 4 + [["B5", 0.05], ["E6", 0.3]]}])

# ---------------- battle sounds ----------------
sfx("Sound5021", [  # building badly damaged: a cracking groan
    {"waveform": "noise", "length": 0.35, "pitch": {"start": 1500, "end": 200, "curve": "exp"},
     "volume": {"attack": 0.002, "decay": 0.15, "sustain": 0.3, "release": 0.1}, "gain": 0.45},
    {"waveform": "square", "length": 0.32, "pitch": {"start": 160, "end": 70, "curve": "exp"},
     "volume": {"attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.1}, "gain": 0.3},
    {"waveform": "saw", "length": 0.3, "pitch": 90, "tremolo": {"rate": 22, "depth": 0.8},
     "volume": {"attack": 0.02, "decay": 0.1, "sustain": 0.5, "release": 0.1}, "gain": 0.2}])
sfx("Sound5028", [  # building hit: a short thud
    {"waveform": "noise", "length": 0.1, "pitch": {"start": 2500, "end": 400, "curve": "exp"}, "volume": DRUM, "gain": 0.4},
    {"waveform": "sine", "length": 0.13, "pitch": {"start": 180, "end": 60, "curve": "exp"},
     "volume": {"attack": 0.002, "decay": 0.1, "sustain": 0.0, "release": 0.02}, "gain": 0.6}])
sfx("Sound5049", [  # boss warning: a two-tone siren
    {"waveform": "square", "duty": 0.5, "notes": [["A5", 0.3], ["E5", 0.3]] * 4,
     "volume": {"attack": 0.01, "decay": 0.05, "sustain": 0.8, "release": 0.03}, "gain": 0.4},
    {"waveform": "saw", "notes": [["A4", 0.3], ["E4", 0.3]] * 4,
     "volume": {"attack": 0.01, "decay": 0.05, "sustain": 0.8, "release": 0.03}, "gain": 0.2}])
sfx("Sound5156", [  # building collapses: an explosion and falling debris
    {"waveform": "noise", "length": 1.4, "pitch": {"start": 1200, "end": 40, "curve": "exp"},
     "volume": {"attack": 0.003, "decay": 0.3, "sustain": 0.5, "release": 0.8}, "gain": 0.6},
    {"waveform": "sine", "length": 1.0, "pitch": {"start": 90, "end": 25, "curve": "exp"},
     "volume": {"attack": 0.003, "decay": 0.4, "sustain": 0.3, "release": 0.4}, "gain": 0.5},
    {"waveform": "noise", "delay": 0.25, "length": 0.9, "pitch": {"start": 600, "end": 60, "curve": "exp"},
     "tremolo": {"rate": 11, "depth": 0.7}, "volume": {"attack": 0.05, "decay": 0.2, "sustain": 0.5, "release": 0.4}, "gain": 0.35}])

# shots, hits, explosions and deaths: short, and quiet enough to pile up without clipping
def hit_env(length, attack=0.002):
    return {"attack": attack, "decay": length, "sustain": 0.0, "release": 0.01}
def sweep(start, end):
    return {"start": start, "end": end, "curve": "exp"}
sfx("Sound5300", [  # player shot: a light pew
    {"waveform": "square", "duty": 0.25, "length": 0.07, "pitch": sweep(1400, 700), "volume": hit_env(0.07), "gain": 0.25},
    {"waveform": "noise", "length": 0.02, "pitch": 8000, "volume": HAT, "gain": 0.08}])
sfx("Sound5301", [  # player heavy shot: a snapping crack with a low kick
    {"waveform": "saw", "length": 0.14, "pitch": sweep(900, 220), "volume": hit_env(0.14), "gain": 0.3},
    {"waveform": "noise", "length": 0.08, "pitch": sweep(1800, 400), "volume": hit_env(0.08), "gain": 0.2},
    {"waveform": "sine", "length": 0.12, "pitch": sweep(160, 60), "volume": hit_env(0.12), "gain": 0.3}])
sfx("Sound5302", [  # rocket launch: a rising hiss
    {"waveform": "noise", "length": 0.3, "pitch": sweep(400, 2500),
     "volume": {"attack": 0.02, "decay": 0.25, "sustain": 0.2, "release": 0.05}, "gain": 0.3},
    {"waveform": "square", "duty": 0.5, "length": 0.25, "pitch": sweep(200, 600), "volume": hit_env(0.25), "gain": 0.12}])
sfx("Sound5303", [  # enemy shot: a lower, rounder blip than the player's
    {"waveform": "triangle", "length": 0.1, "pitch": sweep(600, 250), "volume": hit_env(0.1), "gain": 0.4},
    {"waveform": "square", "duty": 0.5, "length": 0.06, "pitch": sweep(300, 150), "volume": hit_env(0.06), "gain": 0.15}])
sfx("Sound5304", [  # boss cannon: a deep boom
    {"waveform": "sine", "length": 0.35, "pitch": sweep(120, 40), "volume": hit_env(0.35), "gain": 0.5},
    {"waveform": "noise", "length": 0.25, "pitch": sweep(2000, 200), "volume": hit_env(0.25), "gain": 0.35}])
sfx("Sound5305", [  # player skill: a power-up swell and a bright chord
    {"waveform": "saw", "length": 0.35, "pitch": sweep(200, 800), "volume": {"attack": 0.05, "decay": 0.3, "sustain": 0.0, "release": 0.02}, "gain": 0.2},
    {"waveform": "sine", "length": 0.4, "pitch": sweep(400, 1600), "volume": {"attack": 0.05, "decay": 0.35, "sustain": 0.0, "release": 0.02}, "gain": 0.25},
    {"waveform": "triangle", "delay": 0.2, "notes": [["C6", 0.06], ["E6", 0.06], ["G6", 0.16]], "volume": PLUCK, "gain": 0.25}])
sfx("Sound5310", [  # a player shot lands: a tiny tick
    {"waveform": "noise", "length": 0.04, "pitch": sweep(6000, 2000), "volume": hit_env(0.04), "gain": 0.25},
    {"waveform": "square", "duty": 0.5, "length": 0.05, "pitch": sweep(900, 500), "volume": hit_env(0.05), "gain": 0.12}])
sfx("Sound5311", [  # a heavy player shot lands: a thud
    {"waveform": "noise", "length": 0.08, "pitch": sweep(3000, 600), "volume": hit_env(0.08), "gain": 0.35},
    {"waveform": "sine", "length": 0.1, "pitch": sweep(220, 90), "volume": hit_env(0.1), "gain": 0.35}])
sfx("Sound5312", [  # the player is hit: a harsh drop
    {"waveform": "square", "duty": 0.5, "length": 0.22, "pitch": sweep(440, 180), "volume": hit_env(0.22), "gain": 0.3},
    {"waveform": "noise", "length": 0.12, "pitch": sweep(2500, 500), "volume": hit_env(0.12), "gain": 0.3},
    {"waveform": "sine", "length": 0.2, "pitch": sweep(150, 60), "volume": hit_env(0.2), "gain": 0.25}])
sfx("Sound5313", [  # electric zap
    {"waveform": "saw", "length": 0.12, "pitch": sweep(1800, 900), "vibrato": {"rate": 60, "depth": 3},
     "volume": hit_env(0.12), "gain": 0.22},
    {"waveform": "noise", "length": 0.1, "pitch": 8000, "tremolo": {"rate": 40, "depth": 0.8}, "volume": hit_env(0.1), "gain": 0.12}])
sfx("Sound5314", [  # bubble pop
    {"waveform": "sine", "length": 0.08, "pitch": sweep(300, 1200), "volume": hit_env(0.08), "gain": 0.45},
    {"waveform": "noise", "length": 0.02, "pitch": 7000, "volume": HAT, "gain": 0.1}])
sfx("Sound5315", [  # frost hit: a glassy ting
    {"waveform": "sine", "length": 0.12, "pitch": sweep(2600, 1800), "tremolo": {"rate": 30, "depth": 0.5},
     "volume": hit_env(0.12), "gain": 0.2},
    {"waveform": "triangle", "length": 0.1, "pitch": 1300, "volume": hit_env(0.1), "gain": 0.2},
    {"waveform": "noise", "length": 0.05, "pitch": 9000, "volume": hit_env(0.05), "gain": 0.1}])
sfx("Sound5320", [  # small explosion
    {"waveform": "noise", "length": 0.35, "pitch": sweep(2500, 150), "volume": hit_env(0.33), "gain": 0.45},
    {"waveform": "sine", "length": 0.25, "pitch": sweep(110, 40), "volume": hit_env(0.25), "gain": 0.4}])
sfx("Sound5321", [  # big explosion
    {"waveform": "noise", "length": 0.7, "pitch": sweep(1800, 60),
     "volume": {"attack": 0.003, "decay": 0.25, "sustain": 0.4, "release": 0.4}, "gain": 0.5},
    {"waveform": "sine", "length": 0.5, "pitch": sweep(90, 30), "volume": hit_env(0.5), "gain": 0.4}])
sfx("Sound5330", [  # a small enemy bursts
    {"waveform": "square", "duty": 0.5, "length": 0.12, "pitch": sweep(700, 200), "volume": hit_env(0.12), "gain": 0.2},
    {"waveform": "noise", "length": 0.18, "pitch": sweep(3000, 300), "volume": hit_env(0.18), "gain": 0.35},
    {"waveform": "sine", "length": 0.15, "pitch": sweep(200, 70), "volume": hit_env(0.15), "gain": 0.3}])
sfx("Sound5331", [  # a large enemy blows up
    {"waveform": "noise", "length": 0.45, "pitch": sweep(2200, 120), "volume": hit_env(0.42), "gain": 0.45},
    {"waveform": "sine", "length": 0.35, "pitch": sweep(140, 45), "volume": hit_env(0.35), "gain": 0.35},
    {"waveform": "square", "duty": 0.5, "delay": 0.05, "length": 0.2, "pitch": sweep(300, 90), "volume": hit_env(0.2), "gain": 0.1}])
sfx("Sound5332", [  # a boss goes down: a long rumbling blast
    {"waveform": "noise", "length": 1.6, "pitch": sweep(1500, 40), "tremolo": {"rate": 9, "depth": 0.5},
     "volume": {"attack": 0.003, "decay": 0.4, "sustain": 0.5, "release": 0.9}, "gain": 0.45},
    {"waveform": "sine", "length": 1.2, "pitch": sweep(80, 25),
     "volume": {"attack": 0.003, "decay": 0.5, "sustain": 0.3, "release": 0.5}, "gain": 0.35},
    {"waveform": "noise", "delay": 0.3, "length": 1.0, "pitch": sweep(700, 60),
     "volume": {"attack": 0.05, "decay": 0.3, "sustain": 0.4, "release": 0.5}, "gain": 0.1}])
sfx("Sound5333", [  # a med pack is picked up: a quick rising chime
    {"waveform": "sine", "notes": [["C6", 0.07], ["E6", 0.07], ["G6", 0.07], ["C7", 0.2]], "volume": PLUCK, "gain": 0.35},
    {"waveform": "triangle", "notes": [["C5", 0.07], ["E5", 0.07], ["G5", 0.07], ["C6", 0.2]], "volume": PLUCK, "gain": 0.25}])
sfx("Sound5440", [  # the winged boss dashes: a rising buzz that tears past
    {"waveform": "saw", "length": 0.45, "pitch": sweep(90, 260), "tremolo": {"rate": 38, "depth": 0.6},
     "volume": {"attack": 0.03, "decay": 0.2, "sustain": 0.6, "release": 0.15}, "gain": 0.3},
    {"waveform": "noise", "length": 0.4, "pitch": sweep(800, 4000),
     "volume": {"attack": 0.05, "decay": 0.2, "sustain": 0.4, "release": 0.12}, "gain": 0.2}])
sfx("Sound5441", [  # the winged boss opens its pods: two wet chirps
    {"waveform": "square", "duty": 0.3, "notes": [["E5", 0.08], ["rest", 0.06], ["A5", 0.1]], "volume": PLUCK, "gain": 0.22},
    {"waveform": "sine", "length": 0.3, "pitch": sweep(300, 120), "volume": hit_env(0.3), "gain": 0.25}])
sfx("Sound5410", [  # a twin snaps its jaws: a dry clack with a low thud
    {"waveform": "noise", "length": 0.09, "pitch": sweep(5000, 1500), "volume": hit_env(0.09), "gain": 0.3},
    {"waveform": "square", "duty": 0.4, "length": 0.12, "pitch": sweep(420, 160), "volume": hit_env(0.12), "gain": 0.18},
    {"waveform": "sine", "length": 0.14, "pitch": sweep(150, 60), "volume": hit_env(0.14), "gain": 0.3}])
sfx("Sound5411", [  # a twin spits fire: a wet pop that falls away
    {"waveform": "saw", "length": 0.16, "pitch": sweep(700, 240), "volume": hit_env(0.16), "gain": 0.2},
    {"waveform": "noise", "length": 0.12, "pitch": sweep(2400, 600), "volume": hit_env(0.12), "gain": 0.22}])
sfx("Sound5412", [  # the head rams its brother: a heavy crunch
    {"waveform": "noise", "length": 0.5, "pitch": sweep(2000, 100), "volume": hit_env(0.45), "gain": 0.45},
    {"waveform": "sine", "length": 0.4, "pitch": sweep(110, 35), "volume": hit_env(0.4), "gain": 0.4},
    {"waveform": "square", "duty": 0.5, "delay": 0.06, "length": 0.18, "pitch": sweep(260, 80), "volume": hit_env(0.18), "gain": 0.12}])
sfx("Sound5413", [  # the twins merge: a swelling two-voice roar
    {"waveform": "saw", "length": 1.8, "pitch": sweep(70, 140), "tremolo": {"rate": 12, "depth": 0.5},
     "volume": {"attack": 0.4, "decay": 0.5, "sustain": 0.6, "release": 0.6}, "gain": 0.28},
    {"waveform": "square", "duty": 0.3, "length": 1.8, "pitch": sweep(105, 210), "tremolo": {"rate": 9, "depth": 0.4},
     "volume": {"attack": 0.4, "decay": 0.5, "sustain": 0.5, "release": 0.6}, "gain": 0.14},
    {"waveform": "noise", "delay": 1.2, "length": 0.7, "pitch": sweep(3000, 200), "volume": hit_env(0.7), "gain": 0.2}])
sfx("Sound5420", [  # the glutton's fist lands: a meaty thump with a slap on top
    {"waveform": "sine", "length": 0.22, "pitch": sweep(160, 45), "volume": hit_env(0.22), "gain": 0.45},
    {"waveform": "noise", "length": 0.08, "pitch": sweep(3500, 800), "volume": hit_env(0.08), "gain": 0.25},
    {"waveform": "square", "duty": 0.5, "length": 0.1, "pitch": sweep(240, 90), "volume": hit_env(0.1), "gain": 0.12}])
sfx("Sound5421", [  # the glutton calls the food: a wobbly dinner-bell ding-dong
    {"waveform": "triangle", "notes": [["G5", 0.14], ["E5", 0.22]], "tremolo": {"rate": 7, "depth": 0.3}, "volume": PLUCK, "gain": 0.3},
    {"waveform": "sine", "notes": [["G6", 0.14], ["E6", 0.22]], "volume": PLUCK, "gain": 0.15}])
sfx("Sound5422", [  # the fridge blasts: a cold hiss with a low hum under it
    {"waveform": "noise", "length": 0.6, "pitch": sweep(6000, 1500),
     "volume": {"attack": 0.02, "decay": 0.2, "sustain": 0.5, "release": 0.3}, "gain": 0.3},
    {"waveform": "saw", "length": 0.5, "pitch": sweep(110, 70), "tremolo": {"rate": 20, "depth": 0.5},
     "volume": {"attack": 0.02, "decay": 0.2, "sustain": 0.5, "release": 0.2}, "gain": 0.15}])
sfx("Sound5500", [  # the mother ship launches drones: a hangar whoosh with a clunk
    {"waveform": "noise", "length": 0.5, "pitch": sweep(600, 3000), "volume": {"attack": 0.05, "decay": 0.3, "sustain": 0.3, "release": 0.15}, "gain": 0.25},
    {"waveform": "square", "duty": 0.4, "length": 0.12, "pitch": sweep(180, 80), "volume": hit_env(0.12), "gain": 0.18}])
sfx("Sound5501", [  # the mother ship lets its swarm go: three rising chirps over a hum
    {"waveform": "square", "duty": 0.3, "notes": [["C5", 0.08], ["rest", 0.05], ["E5", 0.08], ["rest", 0.05], ["G5", 0.12]], "volume": PLUCK, "gain": 0.2},
    {"waveform": "saw", "length": 0.5, "pitch": sweep(70, 110), "volume": {"attack": 0.05, "decay": 0.2, "sustain": 0.5, "release": 0.15}, "gain": 0.15}])
sfx("Sound5502", [  # the armour opens: a hiss and a heavy clank
    {"waveform": "noise", "length": 0.35, "pitch": sweep(5000, 1200), "volume": hit_env(0.35), "gain": 0.25},
    {"waveform": "square", "duty": 0.5, "delay": 0.3, "length": 0.15, "pitch": sweep(220, 70), "volume": hit_env(0.15), "gain": 0.22},
    {"waveform": "sine", "delay": 0.3, "length": 0.2, "pitch": sweep(120, 45), "volume": hit_env(0.2), "gain": 0.35}])
sfx("Sound5503", [  # the mother ship arrives: a low horn
    {"waveform": "saw", "length": 1.0, "pitch": sweep(55, 70), "tremolo": {"rate": 5, "depth": 0.3},
     "volume": {"attack": 0.15, "decay": 0.3, "sustain": 0.6, "release": 0.4}, "gain": 0.3},
    {"waveform": "square", "duty": 0.5, "length": 1.0, "pitch": sweep(82, 105), "volume": {"attack": 0.15, "decay": 0.3, "sustain": 0.5, "release": 0.4}, "gain": 0.12}])
sfx("Sound5504", [  # the burning wind arrives: a rushing roar of fire
    {"waveform": "noise", "length": 1.2, "pitch": sweep(300, 1800), "tremolo": {"rate": 14, "depth": 0.5},
     "volume": {"attack": 0.2, "decay": 0.4, "sustain": 0.5, "release": 0.5}, "gain": 0.35},
    {"waveform": "saw", "length": 1.0, "pitch": sweep(60, 120), "volume": {"attack": 0.2, "decay": 0.3, "sustain": 0.4, "release": 0.4}, "gain": 0.15}])
sfx("Sound5505", [  # the mother ship breaks up: crackling blasts
    {"waveform": "noise", "length": 1.2, "pitch": sweep(2000, 60), "tremolo": {"rate": 12, "depth": 0.6},
     "volume": {"attack": 0.003, "decay": 0.4, "sustain": 0.4, "release": 0.6}, "gain": 0.4},
    {"waveform": "sine", "length": 0.9, "pitch": sweep(90, 28), "volume": hit_env(0.9), "gain": 0.35}])
sfx("Sound5506", [  # the burning wind spits embers: a soft fiery puff
    {"waveform": "noise", "length": 0.14, "pitch": sweep(1500, 500), "volume": hit_env(0.14), "gain": 0.25},
    {"waveform": "triangle", "length": 0.1, "pitch": sweep(500, 220), "volume": hit_env(0.1), "gain": 0.2}])
sfx("Sound5507", [  # the burning wind fans out shards: a wide whoosh
    {"waveform": "noise", "length": 0.4, "pitch": sweep(800, 4000), "volume": hit_env(0.4, 0.05), "gain": 0.28},
    {"waveform": "saw", "length": 0.2, "pitch": sweep(400, 160), "volume": hit_env(0.2), "gain": 0.12}])
sfx("Sound5508", [  # the burning wind looses its wisps: an eerie rising wail
    {"waveform": "sine", "length": 0.6, "pitch": sweep(300, 900), "vibrato": {"rate": 7, "depth": 4},
     "volume": {"attack": 0.05, "decay": 0.3, "sustain": 0.4, "release": 0.2}, "gain": 0.25},
    {"waveform": "noise", "length": 0.5, "pitch": sweep(1000, 3000), "volume": hit_env(0.5, 0.05), "gain": 0.15}])
sfx("Sound5509", [  # the burning wind whirls up: a spinning gale
    {"waveform": "noise", "length": 1.0, "pitch": sweep(400, 2400), "tremolo": {"rate": 9, "depth": 0.7},
     "volume": {"attack": 0.1, "decay": 0.4, "sustain": 0.4, "release": 0.3}, "gain": 0.3}])
sfx("Sound5510", [  # the burning wind dies out: a long falling hiss
    {"waveform": "noise", "length": 1.6, "pitch": sweep(4000, 200),
     "volume": {"attack": 0.01, "decay": 0.6, "sustain": 0.3, "release": 0.7}, "gain": 0.35},
    {"waveform": "sine", "length": 1.0, "pitch": sweep(140, 35), "volume": hit_env(1.0), "gain": 0.3}])
sfx("Sound5460", [  # the dasher charges: blades whirring up to a shriek
    {"waveform": "saw", "length": 0.7, "pitch": sweep(120, 420), "tremolo": {"rate": 26, "depth": 0.6},
     "volume": {"attack": 0.05, "decay": 0.3, "sustain": 0.6, "release": 0.2}, "gain": 0.26},
    {"waveform": "noise", "length": 0.6, "pitch": sweep(1500, 6000),
     "volume": {"attack": 0.08, "decay": 0.3, "sustain": 0.4, "release": 0.15}, "gain": 0.16}])
sfx("Sound5461", [  # the dasher dashes: a hard rush with a low roar under it
    {"waveform": "noise", "length": 0.5, "pitch": sweep(900, 5000),
     "volume": {"attack": 0.02, "decay": 0.25, "sustain": 0.5, "release": 0.15}, "gain": 0.3},
    {"waveform": "square", "duty": 0.4, "length": 0.45, "pitch": sweep(70, 180), "volume": hit_env(0.45), "gain": 0.16}])
sfx("Sound5462", [  # the dasher spits spines: three dry ticks
    {"waveform": "square", "duty": 0.3, "notes": [["A5", 0.05], ["rest", 0.1], ["A5", 0.05], ["rest", 0.1], ["C6", 0.06]],
     "volume": PLUCK, "gain": 0.2},
    {"waveform": "noise", "length": 0.08, "pitch": sweep(4000, 1200), "volume": hit_env(0.08), "gain": 0.18}])
sfx("Sound5463", [  # the dasher flings flares: a hot burst that falls away
    {"waveform": "saw", "length": 0.35, "pitch": sweep(600, 150), "volume": hit_env(0.35), "gain": 0.22},
    {"waveform": "noise", "length": 0.3, "pitch": sweep(3000, 400), "volume": hit_env(0.3), "gain": 0.22}])
sfx("Sound5464", [  # the dasher arrives: a grinding snarl of blades
    {"waveform": "saw", "length": 1.1, "pitch": sweep(60, 110), "tremolo": {"rate": 14, "depth": 0.5},
     "volume": {"attack": 0.15, "decay": 0.4, "sustain": 0.6, "release": 0.4}, "gain": 0.28},
    {"waveform": "noise", "delay": 0.2, "length": 0.8, "pitch": sweep(2500, 700), "tremolo": {"rate": 20, "depth": 0.6},
     "volume": {"attack": 0.1, "decay": 0.3, "sustain": 0.4, "release": 0.3}, "gain": 0.14}])
sfx("Sound5450", [  # the saucer fires: a wobbling zap that drops away
    {"waveform": "square", "duty": 0.35, "length": 0.22, "pitch": sweep(1300, 380), "tremolo": {"rate": 30, "depth": 0.5}, "volume": hit_env(0.22), "gain": 0.22},
    {"waveform": "sine", "length": 0.18, "pitch": sweep(900, 200), "volume": hit_env(0.18), "gain": 0.2}])
sfx("Sound5451", [  # the saucer's alarm: a two-tone siren that warbles
    {"waveform": "triangle", "notes": [["A5", 0.16], ["E5", 0.16], ["A5", 0.16], ["E5", 0.16]], "tremolo": {"rate": 16, "depth": 0.4}, "volume": SOFT, "gain": 0.26},
    {"waveform": "square", "duty": 0.2, "notes": [["A4", 0.16], ["E4", 0.16], ["A4", 0.16], ["E4", 0.16]], "volume": SOFT, "gain": 0.08}])
sfx("Sound5452", [  # the saucer slams down: a heavy thud with grit
    {"waveform": "sine", "length": 0.35, "pitch": sweep(140, 35), "volume": hit_env(0.35), "gain": 0.45},
    {"waveform": "noise", "length": 0.25, "pitch": sweep(2500, 200), "volume": hit_env(0.25), "gain": 0.25}])
sfx("Sound5453", [  # the tank's gun: a deep boom with a metal ring
    {"waveform": "noise", "length": 0.3, "pitch": sweep(1800, 150), "volume": hit_env(0.3), "gain": 0.35},
    {"waveform": "sine", "length": 0.3, "pitch": sweep(110, 45), "volume": hit_env(0.3), "gain": 0.35},
    {"waveform": "triangle", "length": 0.25, "pitch": sweep(620, 540), "volume": hit_env(0.25), "gain": 0.08}])
sfx("Sound5470", [  # the kicker crouches: a low growl that tightens
    {"waveform": "saw", "length": 1.1, "pitch": sweep(55, 95), "tremolo": {"rate": 11, "depth": 0.5},
     "volume": {"attack": 0.2, "decay": 0.4, "sustain": 0.6, "release": 0.3}, "gain": 0.22},
    {"waveform": "noise", "length": 0.9, "pitch": sweep(400, 900), "volume": SOFT, "gain": 0.06}])
sfx("Sound5471", [  # the kicker's foot lands on the player: a heavy smack
    {"waveform": "noise", "length": 0.18, "pitch": sweep(3500, 500), "volume": hit_env(0.18), "gain": 0.32},
    {"waveform": "sine", "length": 0.22, "pitch": sweep(180, 50), "volume": hit_env(0.22), "gain": 0.4}])
sfx("Sound5472", [  # the kicker leaps: a springy whoosh upward
    {"waveform": "noise", "length": 0.45, "pitch": sweep(600, 3200),
     "volume": {"attack": 0.02, "decay": 0.2, "sustain": 0.4, "release": 0.15}, "gain": 0.22},
    {"waveform": "triangle", "length": 0.3, "pitch": sweep(160, 480), "volume": hit_env(0.3), "gain": 0.18}])
sfx("Sound5473", [  # the kicker lands: a ground-shaking thump with grit
    {"waveform": "sine", "length": 0.5, "pitch": sweep(120, 30), "volume": hit_env(0.5), "gain": 0.5},
    {"waveform": "noise", "length": 0.35, "pitch": sweep(2000, 150), "volume": hit_env(0.35), "gain": 0.28}])
sfx("Sound5474", [  # the kicker calls down its shells: a rolling drum of thuds
    {"waveform": "sine", "notes": [["A1", 0.12], ["rest", 0.06], ["A1", 0.12], ["rest", 0.06], ["C2", 0.2]],
     "volume": PLUCK, "gain": 0.4},
    {"waveform": "noise", "length": 0.6, "pitch": sweep(300, 1200), "tremolo": {"rate": 8, "depth": 0.6},
     "volume": SOFT, "gain": 0.1}])
sfx("Sound5475", [  # a shell bursts: a short crackling pop
    {"waveform": "noise", "length": 0.2, "pitch": sweep(4000, 700), "volume": hit_env(0.2), "gain": 0.28},
    {"waveform": "square", "duty": 0.4, "length": 0.12, "pitch": sweep(500, 180), "volume": hit_env(0.12), "gain": 0.14}])
sfx("Sound5476", [  # the kicker roars: a wide bellow that swells and drops
    {"waveform": "saw", "length": 1.0, "pitch": sweep(140, 80), "tremolo": {"rate": 16, "depth": 0.45},
     "volume": {"attack": 0.08, "decay": 0.3, "sustain": 0.7, "release": 0.35}, "gain": 0.3},
    {"waveform": "square", "duty": 0.3, "length": 0.9, "pitch": sweep(70, 45),
     "volume": {"attack": 0.1, "decay": 0.3, "sustain": 0.5, "release": 0.3}, "gain": 0.12}])
sfx("Sound5480", [  # the warden sets a pad down: a heavy clank with a thud under it
    {"waveform": "square", "duty": 0.35, "length": 0.18, "pitch": sweep(520, 180), "volume": hit_env(0.18), "gain": 0.22},
    {"waveform": "sine", "length": 0.3, "pitch": sweep(110, 40), "volume": hit_env(0.3), "gain": 0.4},
    {"waveform": "noise", "length": 0.1, "pitch": sweep(5000, 1500), "volume": hit_env(0.1), "gain": 0.12}])
sfx("Sound5481", [  # the warden's cannon barks: three hard pops
    {"waveform": "square", "duty": 0.4, "notes": [["E4", 0.07], ["rest", 0.18], ["E4", 0.07], ["rest", 0.18], ["G4", 0.08]],
     "volume": PLUCK, "gain": 0.2},
    {"waveform": "noise", "length": 0.12, "pitch": sweep(3000, 600), "volume": hit_env(0.12), "gain": 0.2}])
sfx("Sound5482", [  # the warden opens its hatches: bubbling chirps rising
    {"waveform": "triangle", "notes": [["C5", 0.08], ["E5", 0.08], ["G5", 0.08], ["rest", 0.1], ["C5", 0.08], ["E5", 0.08], ["A5", 0.1]],
     "volume": PLUCK, "gain": 0.22},
    {"waveform": "noise", "length": 0.6, "pitch": sweep(600, 2400), "tremolo": {"rate": 18, "depth": 0.7},
     "volume": {"attack": 0.05, "decay": 0.3, "sustain": 0.3, "release": 0.2}, "gain": 0.1}])
sfx("Sound5483", [  # the warden arrives: a deep grinding bellow
    {"waveform": "saw", "length": 1.2, "pitch": sweep(75, 120), "tremolo": {"rate": 10, "depth": 0.4},
     "volume": {"attack": 0.12, "decay": 0.4, "sustain": 0.6, "release": 0.4}, "gain": 0.3},
    {"waveform": "square", "duty": 0.3, "delay": 0.2, "length": 0.9, "pitch": sweep(50, 38),
     "volume": {"attack": 0.1, "decay": 0.3, "sustain": 0.5, "release": 0.3}, "gain": 0.12}])
sfx("Sound5484", [  # the warden falls apart: a long crash sinking away
    {"waveform": "noise", "length": 1.4, "pitch": sweep(3500, 250),
     "volume": {"attack": 0.01, "decay": 0.6, "sustain": 0.3, "release": 0.6}, "gain": 0.32},
    {"waveform": "sine", "length": 1.1, "pitch": sweep(120, 30), "volume": hit_env(1.1), "gain": 0.32}])
sfx("Sound5485", [  # a pad fires its shell: a short hollow thoomp
    {"waveform": "sine", "length": 0.16, "pitch": sweep(320, 120), "volume": hit_env(0.16), "gain": 0.3},
    {"waveform": "noise", "length": 0.06, "pitch": sweep(2500, 900), "volume": hit_env(0.06), "gain": 0.1}])
sfx("Sound5490", [  # the crab charges: claws clattering into a heavy scuttle
    {"waveform": "noise", "length": 0.35, "pitch": sweep(900, 3200), "tremolo": {"rate": 30, "depth": 0.7},
     "volume": {"attack": 0.02, "decay": 0.2, "sustain": 0.5, "release": 0.1}, "gain": 0.28},
    {"waveform": "square", "duty": 0.4, "length": 0.3, "pitch": sweep(90, 190), "volume": hit_env(0.3), "gain": 0.16}])
sfx("Sound5491", [  # the crab blows bubbles: soft rising blips
    {"waveform": "sine", "notes": [["G4", 0.06], ["rest", 0.03], ["C5", 0.06], ["rest", 0.03], ["E5", 0.08]],
     "volume": PLUCK, "gain": 0.28},
    {"waveform": "sine", "length": 0.2, "pitch": sweep(220, 520), "volume": hit_env(0.2), "gain": 0.18}])
sfx("Sound5492", [  # the crab goes wild: a frantic clacking rattle
    {"waveform": "noise", "length": 0.9, "pitch": sweep(2500, 5000), "tremolo": {"rate": 22, "depth": 0.9},
     "volume": {"attack": 0.02, "decay": 0.3, "sustain": 0.5, "release": 0.3}, "gain": 0.25},
    {"waveform": "square", "duty": 0.3, "length": 0.8, "pitch": sweep(160, 320), "tremolo": {"rate": 11, "depth": 0.6},
     "volume": {"attack": 0.02, "decay": 0.3, "sustain": 0.4, "release": 0.3}, "gain": 0.12}])
sfx("Sound5493", [  # the crab arrives: a bubbling growl and two claw snaps
    {"waveform": "saw", "length": 0.9, "pitch": sweep(70, 120), "tremolo": {"rate": 16, "depth": 0.5},
     "volume": {"attack": 0.1, "decay": 0.3, "sustain": 0.5, "release": 0.3}, "gain": 0.26},
    {"waveform": "noise", "delay": 0.5, "length": 0.08, "pitch": sweep(5000, 1500), "volume": hit_env(0.08), "gain": 0.3},
    {"waveform": "noise", "delay": 0.75, "length": 0.08, "pitch": sweep(5000, 1500), "volume": hit_env(0.08), "gain": 0.3}])
sfx("Sound5494", [  # the crab gets angrier: a falling snarl over a thud
    {"waveform": "saw", "length": 0.6, "pitch": sweep(260, 90), "tremolo": {"rate": 18, "depth": 0.5},
     "volume": {"attack": 0.02, "decay": 0.3, "sustain": 0.4, "release": 0.2}, "gain": 0.24},
    {"waveform": "sine", "length": 0.3, "pitch": sweep(120, 45), "volume": hit_env(0.3), "gain": 0.35}])
sfx("Sound5495", [  # the crab's ram lands: a hard shell crunch
    {"waveform": "noise", "length": 0.3, "pitch": sweep(3000, 300), "volume": hit_env(0.3), "gain": 0.4},
    {"waveform": "sine", "length": 0.25, "pitch": sweep(140, 40), "volume": hit_env(0.25), "gain": 0.4}])
sfx("Sound5496", [  # a bubble pops on the craft: a wet little pop
    {"waveform": "sine", "length": 0.09, "pitch": sweep(900, 300), "volume": hit_env(0.09), "gain": 0.3},
    {"waveform": "noise", "length": 0.05, "pitch": sweep(4000, 1500), "volume": hit_env(0.05), "gain": 0.12}])

# the normal enemies of chapters 2-10 burst with their chapter's own colour over the common
# bursts (5330 small, 5331 large): small ones 5520.., large ones 5530..
CHAPTER_BURST = [
    (2, {"waveform": "square", "duty": 0.25, "length": 0.12, "pitch": sweep(1600, 400), "vibrato": {"rate": 50, "depth": 2},
         "volume": hit_env(0.12), "gain": 0.14}),  # neon: an electric chirp
    (3, {"waveform": "noise", "length": 0.3, "pitch": sweep(1500, 200), "volume": hit_env(0.28), "gain": 0.2}),  # dune: a sandy hiss
    (4, {"waveform": "sine", "length": 0.16, "pitch": sweep(2600, 1800), "tremolo": {"rate": 30, "depth": 0.5},
         "volume": hit_env(0.16), "gain": 0.16}),  # frost: a glassy ting
    (5, {"waveform": "noise", "length": 0.22, "pitch": 6000, "tremolo": {"rate": 40, "depth": 0.9},
         "volume": hit_env(0.22), "gain": 0.16}),  # thunder: a crackle
    (6, {"waveform": "triangle", "notes": [["E5", 0.04], ["B5", 0.09]], "volume": PLUCK, "gain": 0.18}),  # scrap: a clank
    (7, {"waveform": "sine", "length": 0.1, "pitch": sweep(300, 1200), "volume": hit_env(0.1), "gain": 0.22}),  # coral: a bubble pop
    (8, {"waveform": "noise", "length": 0.25, "pitch": sweep(1200, 400),
         "volume": {"attack": 0.02, "decay": 0.22, "sustain": 0.0, "release": 0.02}, "gain": 0.16}),  # cloud: a soft puff
    (9, {"waveform": "noise", "length": 0.3, "pitch": sweep(600, 3000),
         "volume": {"attack": 0.02, "decay": 0.27, "sustain": 0.0, "release": 0.02}, "gain": 0.2}),  # blaze: a fiery whoosh
    (10, {"waveform": "saw", "length": 0.25, "pitch": sweep(420, 150), "vibrato": {"rate": 24, "depth": 2},
          "volume": hit_env(0.25), "gain": 0.12}),  # armada: a metal ring
]
for chapter, flavour in CHAPTER_BURST:
    sfx("Sound%d" % (5518 + chapter), [
        {"waveform": "square", "duty": 0.5, "length": 0.12, "pitch": sweep(700, 200), "volume": hit_env(0.12), "gain": 0.16},
        {"waveform": "noise", "length": 0.18, "pitch": sweep(3000, 300), "volume": hit_env(0.18), "gain": 0.28},
        {"waveform": "sine", "length": 0.15, "pitch": sweep(200, 70), "volume": hit_env(0.15), "gain": 0.26},
        flavour])
    sfx("Sound%d" % (5528 + chapter), [
        {"waveform": "noise", "length": 0.45, "pitch": sweep(2200, 120), "volume": hit_env(0.42), "gain": 0.4},
        {"waveform": "sine", "length": 0.35, "pitch": sweep(140, 45), "volume": hit_env(0.35), "gain": 0.32},
        dict(flavour, delay=0.05)])
